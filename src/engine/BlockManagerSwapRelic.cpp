// The player's swapped pair and the drop cool-downs of the two falling relic kinds: the refill
// reads and resets them, and every obstacle-state visit brings a missing relic's next drop closer.
#include "engine/BlockManager.h"

#include <algorithm>

#include "board/StageManager.h"

void BlockManager::InputSwapBlock(GameBlock* first, GameBlock* second) {
    firstBlock = first;
    secondBlock = second;
}

int BlockManager::GetRelicCoolTime(EID relic) const {
    switch (relic) {
        case EID::DROP_RELIC1:
            return RelicCoolTime1;
        case EID::DROP_RELIC2:
            return RelicCoolTime2;
        default:
            return 0;
    }
}

void BlockManager::SetRelicCoolTime(EID relic, int value) {
    switch (relic) {
        case EID::DROP_RELIC1:
            RelicCoolTime1 = value;
            break;
        case EID::DROP_RELIC2:
            RelicCoolTime2 = value;
            break;
        default:
            break;
    }
}

void BlockManager::RelicCountCheck() {
    const StageManager* stage = StageManager::GetInstance();
    for (const EID relic : {EID::DROP_RELIC1, EID::DROP_RELIC2}) {
        const int coolTime = GetRelicCoolTime(relic);
        if (coolTime <= 0) continue;
        // The last mission entry of the relic says how many are still missing.
        int missing = 0;
        if (stage)
            for (const auto& mission : stage->preMissions)
                if (mission && mission->ID == relic) missing = mission->count;
        const int limit = std::max(1, missing / 2);
        if (static_cast<int>(GetBlocksToUseID(relic).size()) < limit) SetRelicCoolTime(relic, coolTime - 1);
    }
}
