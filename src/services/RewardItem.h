#pragma once
// A reward entry of the bonuses and the clear popup: coins or one of the four boosters.
#include <vector>

#include "common/Enums.h"

class PlayerData;

// useItem NONE stands for coins.
struct RewardItem {
    EUseItem useItem = EUseItem::NONE;
    int intValue = 0;
};

namespace bonus {
// Adds the amount to the coins or to the booster's count (each written at once); a count never
// wraps past the largest number, and an amount below 0 adds nothing.
void AddReward(PlayerData& player, const RewardItem& reward);

// A draw from the rules' random stream over weighted slots: slot i comes with its weight over the
// sum of the weights (a weight of 0 or below never comes). -1 when no weight is above 0.
int PickWeighted(const std::vector<int>& weights);
}  // namespace bonus
