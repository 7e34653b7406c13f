// The calls the board's cells and refill make into the registry: the player's swapped pair and
// the drop cool-downs of the two falling relic kinds.
#include "engine/BlockManager.h"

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
