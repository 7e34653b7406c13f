/*
 * Turns rewards into changes of the player record and weights into a slot choice. AddReward reads
 * the matching count, lets Plus add the amount and hands the sum back through the record's setter,
 * while PickWeighted works on its argument alone.
 */
#include "services/RewardItem.h"

#include <limits>

#include "platform/random/Random.h"
#include "services/PlayerData.h"

namespace bonus {

namespace {
int Plus(int have, int amount) {
    if (amount <= 0) return have;
    // The room left is compared before adding, because signed overflow is undefined. With have
    // 2147483640 and amount 10, have is above 2147483637, so the result stays at 2147483647.
    return have > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : have + amount;
}
}  // namespace

void AddReward(PlayerData& player, const RewardItem& reward) {
    const int amount = reward.intValue;
    switch (reward.useItem) {
        case EUseItem::NONE:
            player.Gold(Plus(player.Gold(), amount));
            break;
        case EUseItem::HAMMER:
            player.ItemHammer(Plus(player.ItemHammer(), amount));
            break;
        case EUseItem::CROSS:
            player.ItemCross(Plus(player.ItemCross(), amount));
            break;
        case EUseItem::BOMB:
            player.ItemBomb(Plus(player.ItemBomb(), amount));
            break;
        case EUseItem::COLOR:
            player.ItemColor(Plus(player.ItemColor(), amount));
            break;
    }
}

int PickWeighted(const std::vector<int>& weights) {
    long long sum = 0;
    for (int w : weights)
        if (w > 0) sum += w;
    // The weights are template values; a table beyond one draw's range is refused, not wrapped.
    if (sum <= 0 || sum > std::numeric_limits<int>::max()) return -1;
    const int r = platform::Random::Range(0, static_cast<int>(sum));
    long long below = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        below += weights[i];
        // With weights {2, 0, 3}, an r of 0 or 1 picks slot 0, and 2 to 4 picks slot 2.
        if (r < below) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace bonus
