// The tile manager's side of the big objects: routing the hits their cell blocks take, taking
// them off the board, and the questions the turn and the missions ask about them.
#include <algorithm>

#include "board/BoardBigObject.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

// Null both when the reference no longer resolves and when its object carries no IBoardBigObject,
// so callers test one pointer for either case. Tablets are looked up through it too.
IBoardBigObject* BigObjectOf(const platform::Ref<platform::GameObject>& ref) {
    platform::GameObject* object = ref.Get();
    return object ? object->GetComponent<IBoardBigObject>() : nullptr;
}

}  // namespace

void TileManager::BigSidePop(GameBlock* block, EColor color, EDirection direction) {
    // The cell is needed below: its grid position tells the big object which of its parts was hit.
    if (!block || !block->Tile()) return;
    for (const auto& [object, parts] : bigObjectDictionary)
        for (const auto& part : parts)
            if (part.Get() == block) {
                if (IBoardBigObject* big = BigObjectOf(object)) big->SidePop(color, direction, block->Tile()->Matrix());
                // Leaving right after the call matters: if the hit ends in BigClear, the entry is
                // erased and the loops' iterators are no longer valid.
                return;
            }
}

void TileManager::BigBombPop(GameBlock* block) {
    if (!block || !block->Tile()) return;
    for (const auto& [object, parts] : bigObjectDictionary)
        for (const auto& part : parts)
            if (part.Get() == block) {
                if (IBoardBigObject* big = BigObjectOf(object)) big->BombPop(block->Tile()->Matrix());
                return;
            }
}

void TileManager::BigClear(IBoardBigObject* bigObj) {
    // A dead reference also yields null, so without the bigObj test a null argument would match
    // the first entry whose object is gone.
    auto entry = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                              [&](const auto& e) { return bigObj && BigObjectOf(e.first) == bigObj; });
    if (entry == bigObjectDictionary.end()) return;
    // The entry goes first: a block's Clear may ask the board about big objects again.
    const ObjectRef object = entry->first;
    // Moved out because the erase destroys the entry, while the loop below still needs its blocks.
    const std::vector<platform::Ref<GameBlock>> parts = std::move(entry->second);
    bigObjectDictionary.erase(entry);
    for (const auto& ref : parts) {
        GameBlock* part = ref.Get();
        if (!part) continue;
        // The block leaves its cell before it is cleared, while Tile() still leads to that cell.
        if (GameTile* cell = part->Tile()) cell->RemoveBlock(part);
        part->Clear();
    }
    if (platform::GameObject* o = object.Get()) platform::Destroy(o);
}

GameBlock* TileManager::GetLeftTopBlockInBigObjOrNull(const IBoardBigObject* bigObj) const {
    // Relies on the parts being stored with the left-top block first; an entry without parts gives
    // null.
    for (const auto& [object, parts] : bigObjectDictionary)
        if (bigObj && BigObjectOf(object) == bigObj) return parts.empty() ? nullptr : parts.front().Get();
    return nullptr;
}

bool TileManager::CheckEndBigAnim() const {
    // An entry whose object is gone holds nothing up: it counts as ended.
    for (const auto& entry : bigObjectDictionary)
        if (const IBoardBigObject* big = BigObjectOf(entry.first); big && !big->AnimationEnded()) return false;
    return true;
}

bool TileManager::IsBigObjInPreViewTile(EID bigID) const {
    // Only the left-top cell decides, so an object that merely reaches into the window from
    // outside does not count. A position without a cell gives null, which IsPreViewTile answers
    // with false.
    for (const auto& entry : bigObjectDictionary)
        if (const IBoardBigObject* big = BigObjectOf(entry.first);
            big && big->Kind() == bigID && IsPreViewTile(GetTileOrNull(big->LeftTop())))
            return true;
    return false;
}

void TileManager::TabletClear(const IBoardBigObject* tablet) {
    auto it = std::find_if(tablets.begin(), tablets.end(),
                           [&](const ObjectRef& ref) { return tablet && BigObjectOf(ref) == tablet; });
    // Only the list entry goes; unlike BigClear, this does not destroy the object.
    if (it != tablets.end()) tablets.erase(it);
}

bool TileManager::IsTabletInPreViewTile() const {
    for (const ObjectRef& ref : tablets)
        if (const IBoardBigObject* tablet = BigObjectOf(ref); tablet && IsPreViewTile(GetTileOrNull(tablet->LeftTop())))
            return true;
    return false;
}
