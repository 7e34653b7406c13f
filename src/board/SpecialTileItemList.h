#pragma once
// What a special START cell creates instead of an ordinary spawned block: per special-tile value
// a list of weighted outcomes. Rows are scene values.
#include <memory>
#include <vector>

#include "common/Records.h"
#include "common/Singleton.h"

struct SpecialItemStatus {
    BlockInfo blockInfo{EID::NONE, EColor::NONE, 1, 0};  // the block to create
    int persent = 0;                                     // its chance in percent
};

struct SpecialItemList {
    std::vector<SpecialItemStatus> specialItemStatuses;
};

class SpecialTileItemList : public Singleton<SpecialTileItemList> {
public:
    std::vector<SpecialItemList> specialItemLists;  // indexed by the special-tile value

    // A copy of the value's outcomes (the caller may change it), or null when the value lies
    // outside the table.
    std::unique_ptr<std::vector<SpecialItemStatus>> GetSpecialItems(int EtcValue) const;
};
