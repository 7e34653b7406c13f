// Board reset and the board-wide queries the turn states and the block registry look up: cells by
// position, running blasts, possible moves, jam spreading, the end-of-phase marks and the tear-down
// between two test plays of the level editor.
#include "board/BoardBigObject.h"
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

void DestroyObject(platform::GameObject* object) {
    if (object) platform::Destroy(object);
}

}  // namespace

platform::Vector3 TileManager::GetTilePosition(MapCell position) const {
    const GameTile* cell = GetTileOrNull(position);
    return cell ? cell->GetPosition() : platform::Vector3::Zero();
}

bool TileManager::IsAbleToMatchWhenSwap() const {
    IBoardRules* rules = IBoardRules::Current();
    return rules && rules->HintCheck().has_value();
}

bool TileManager::IsBombing() const {
    if (CountedCellFlag::Raised() == 0) return false;  // no cell anywhere runs a blast
    const std::size_t count = tileDictionary.size();
    if (bombingHint < count)
        if (const GameTile* cell = tileDictionary[bombingHint].Get(); cell && cell->IsBombing) return true;
    for (std::size_t i = 0; i < count; ++i)
        if (const GameTile* cell = tileDictionary[i].Get(); cell && cell->IsBombing) {
            bombingHint = i;
            return true;
        }
    return false;
}

bool TileManager::IsJamTiles(const std::vector<GameBlock*>& blocks) const {
    for (const GameBlock* block : blocks) {
        const GameTile* cell = block ? block->Tile() : nullptr;
        if (!cell) return false;
        if (cell->IsFreeJam()) return true;
    }
    return false;
}

void TileManager::TileBombEnd() {
    for (const CellRef& ref : tileDictionary)
        if (GameTile* cell = ref.Get()) cell->IsDamagedThisTurn = false;
    for (const auto& entry : bigObjectDictionary)
        if (platform::GameObject* object = entry.first.Get())
            if (IBoardBigObject* big = object->GetComponent<IBoardBigObject>()) big->EndBomb();
}

void TileManager::ClearBombCondition() {
    for (const CellRef& ref : tileDictionary)
        if (GameTile* cell = ref.Get()) cell->IsBombActive = false;
}

void TileManager::EndPopPhaseMarks() {
    for (const CellRef& ref : tileDictionary)
        if (GameTile* cell = ref.Get()) {
            cell->IsDamagedThisTurn = false;
            cell->IsBombActive = false;
        }
    for (const auto& entry : bigObjectDictionary)
        if (platform::GameObject* object = entry.first.Get())
            if (IBoardBigObject* big = object->GetComponent<IBoardBigObject>()) big->EndBomb();
}

void TileManager::SwapReset() {
    for (const CellRef& ref : tileDictionary)
        if (GameTile* cell = ref.Get()) cell->IsSwap = false;
}

void TileManager::Clear() {
    ShuffleOn = false;
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    settingBlockList.clear();
    startTiles.clear();
    endTiles.clear();

    for (auto& [object, parts] : bigObjectDictionary) {
        parts.clear();
        DestroyObject(object.Get());
    }
    bigObjectDictionary.clear();

    // Markers, tunnel ends and barricades under a cell go with it; the blocks standing on it do
    // not (they live under the pool's parent and return with the registry's Clear).
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        if (!cell) continue;
        DestroyObject(&cell->gameObject());
        cell->Clear();
    }
    tileDictionary.clear();
    // Destruction waits for the end of the frame; until then no look-up may find an old cell.
    gridIndex.clear();
    columns = 0;
    rows = 0;

    for (Chain& chain : endToStartTiles) chain.clear();
    endToStartTiles.clear();
    chainOfCell.clear();
    LinksChanged();

    for (const platform::Ref<GameBlock>& link : connections)
        if (GameBlock* block = link.Get()) DestroyObject(&block->gameObject());
    connections.clear();
    connectionUnions.clear();

    for (const auto& [cell, barricade] : barricadesVerticalObjs) DestroyObject(barricade.Get());
    barricadesVerticalObjs.clear();
    for (const auto& [cell, barricade] : barricadesHorizontalObjs) DestroyObject(barricade.Get());
    barricadesHorizontalObjs.clear();

    for (const platform::Ref<Rail>& rail : rails)
        if (Rail* r = rail.Get()) DestroyObject(&r->gameObject());
    rails.clear();
    railUnions.clear();
    for (const PlacedGear& gear : gears) DestroyObject(gear.object.Get());
    gears.clear();

    for (const ObjectRef& marker : etcObjects) DestroyObject(marker.Get());
    etcObjects.clear();
    tunnels.clear();
    tablets.clear();

    preMapNumber = 0;
    StopAllRoutines();
}
