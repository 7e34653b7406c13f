/*
 * Looks for tablet floor blocks in the cells a placed tablet covers and collects the tablet when
 * it finds none. Check runs from Update and the first floor block found ends it; otherwise it
 * calls Clear, which reports to the tile manager and the mission.
 */
#include "engine/objects/Tablet.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"

void Tablet::SetSprite(const platform::Sprite& sprite) {
    if (platform::SpriteRenderer* r = bigObjSprite.Get()) r->sprite = sprite;
}

void Tablet::Check() {
    // Before placement the rectangle is still the default 2x2 at cell 0, 0, so floor-free cells
    // there could collect the tablet too early.
    if (!IsPlaced() || collected_) return;
    // A registered floor block always stands in its cell's floor layer, so the covered cells
    // answer without a walk over the whole registry.
    if (const TileManager* tiles = TileManager::GetInstance())
        for (int i = 0; i < size.width; ++i)
            for (int j = 0; j < size.height; ++j)
                if (const GameTile* cell = tiles->GetTileOrNull({leftTopPosition.x + i, leftTopPosition.y + j}))
                    if (const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR);
                        floor && floor->ID() == EID::TABLET_FLOOR)
                        return;
    Clear();
}

int Tablet::FlightPicture(int area) {
    switch (area) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 4:
            return 2;
        case 6:
            return 3;
        case 9:
            return 4;
        default:
            return area;
    }
}

void Tablet::Clear() {
    // Raised first, so a Check during the calls below or on a later frame returns at once. A 2x3
    // tablet covers 6 cells and passes flight picture 3.
    collected_ = true;
    TileManager* tiles = TileManager::GetInstance();
    if (tiles) tiles->TabletClear(this);
    BigObject::Clear();
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::TABLET, EColor::NONE, &transform(), FlightPicture(size.width * size.height));
    if (tiles) tiles->BigClear(this);
}
