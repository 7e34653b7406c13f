/*
 * Looks up spawn outcomes by index; negative values are refused before the cast, which would make
 * them huge indices.
 */
#include "board/SpecialTileItemList.h"

std::unique_ptr<std::vector<SpecialItemStatus>> SpecialTileItemList::GetSpecialItems(int EtcValue) const {
    if (EtcValue < 0 || static_cast<std::size_t>(EtcValue) >= specialItemLists.size()) return nullptr;
    return std::make_unique<std::vector<SpecialItemStatus>>(
        specialItemLists[static_cast<std::size_t>(EtcValue)].specialItemStatuses);
}
