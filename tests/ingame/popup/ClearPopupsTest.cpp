// The clear popup's awards and the star chest: what a clear pays into the player record, that it
// pays once, and that the chest's random rewards reach every slot with its weight, once per fill.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "app/templates/PopupTemplates.h"
#include "board/StageManager.h"
#include "ingame/popup/ClearPopups.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StarChest.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "services/PlayerData.h"
#include "services/RewardItem.h"

namespace {

template <class T>
int CountOnHub(const PopupManager& hub) {
    int count = 0;
    for (const auto& child : hub.gameObject().children())
        if (!child->IsMarkedForDestroy() && child->GetComponent<T>()) ++count;
    return count;
}

class ClearPopupTest : public ::testing::Test {
protected:
    ClearPopupTest() {
        platform::Log::SetQuiet(true);
        platform::Random::InitState(3);
        templates::RegisterPopupTemplates(engine);
        hub = templates::BuildPopupHub();
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        runner.RunFrame();
    }
    ~ClearPopupTest() override {
        StageManager::StageNumber = savedStage_;
        platform::Log::SetQuiet(false);
    }

    // The hub opens the clear popup for the stage, as the stage progress does at a clear.
    MissionClearPopup* OpenClearPopup(int stage, int stars) {
        StageManager::StageNumber = stage;
        hub->_isFirst = player->PresentLevel() + 1 == stage;
        hub->OnMissionClear(stars, 0.f);
        for (const auto& child : hub->gameObject().children())
            if (auto* popup = child->GetComponent<MissionClearPopup>()) return popup;
        return nullptr;
    }

    platform::testing::ScopedPrefs prefs;
    platform::Engine engine;
    platform::Runner runner{engine};
    PopupManager* hub = nullptr;
    PlayerData* player = nullptr;

private:
    int savedStage_ = StageManager::StageNumber;
};

struct AwardCase {
    const char* name;
    int stage;
    int presentLevel;  // the highest stage cleared before (the clear itself raises it first)
    int storedStars;
    int newStars;
    int coins;  // coins of the clear, the special reward aside
    int expectedStars;
    bool special;
};

FB_PRINT_CASES_BY(AwardCase, name)

class ClearPopupAwardTest : public ClearPopupTest, public ::testing::WithParamInterface<AwardCase> {};

// The award runs once however often the hub hands the stars over; the stored stars never go down.
TEST_P(ClearPopupAwardTest, TheClearPaysItsCoinsOnceAndKeepsTheBestStars) {
    const AwardCase& c = GetParam();
    player->PresentLevel(c.presentLevel);
    if (c.storedStars > 0) player->SetLevelStartCount(c.stage, c.storedStars);
    const int gold = player->Gold();
    const int boosters = player->ItemHammer() + player->ItemCross() + player->ItemBomb() + player->ItemColor();

    MissionClearPopup* popup = OpenClearPopup(c.stage, c.newStars);
    ASSERT_NE(popup, nullptr);
    popup->GetStars(c.newStars, popup->_isFirst);
    runner.RunFrames(5);

    EXPECT_EQ(player->GetLevelStartCount(c.stage), c.expectedStars);
    EXPECT_EQ(popup->rewardText.Get()->text, "+" + std::to_string(c.coins));
    EXPECT_EQ(popup->rewardStage, c.special);
    int special = 0;
    if (c.special) {
        ASSERT_GE(popup->specialRewardIndex, 0);
        const RewardItem& item = popup->_ClearRewardItem[static_cast<std::size_t>(popup->specialRewardIndex)].item;
        EXPECT_EQ(popup->SpecialrewardText.Get()->text, "+" + std::to_string(item.intValue));
        if (item.useItem == EUseItem::NONE) {
            special = item.intValue;
        } else {
            EXPECT_EQ(player->ItemHammer() + player->ItemCross() + player->ItemBomb() + player->ItemColor(),
                      boosters + item.intValue);
        }
    }
    EXPECT_EQ(player->Gold(), gold + c.coins + special);
}

INSTANTIATE_TEST_SUITE_P(
    Clears, ClearPopupAwardTest,
    ::testing::Values(AwardCase{"FirstClearOfStage3", 3, 2, 0, 2, 20, 2, false},
                      AwardCase{"ReplayWithFewerStarsKeepsTheOld", 3, 7, 3, 1, 1, 3, false},
                      AwardCase{"ReplayWithMoreStarsRaisesThem", 3, 7, 1, 3, 1, 3, false},
                      AwardCase{"FirstClearOfStage15GivesTheSpecialReward", 15, 14, 0, 3, 20, 3, true},
                      AwardCase{"ReplayOfStage30GivesNoSpecialReward", 30, 40, 2, 2, 1, 2, false}),
    casenames::ByPrint{});

// Next raises the stage once and changes scene through the loading overlay; a later press of any
// leave button does nothing more.
TEST_F(ClearPopupTest, NextRaisesTheStageOnceAndLaterPressesLeaveNothingMore) {
    player->PresentLevel(3);
    MissionClearPopup* popup = OpenClearPopup(4, 1);
    ASSERT_NE(popup, nullptr);
    runner.RunFrame();
    popup->OnClickNextStage();
    popup->OnClickGoMain();
    popup->OnClickRePlay();
    EXPECT_EQ(StageManager::StageNumber, 5);
    EXPECT_TRUE(popup->GetButton);
    int overlays = 0;
    for (const auto& child : hub->gameObject().children())
        if (child->GetComponent<ILoadingOverlay>()) ++overlays;
    EXPECT_EQ(overlays, 1);
}

// ---- weighted draws ----

struct WeightCase {
    const char* name;
    std::vector<int> weights;
};

FB_PRINT_CASES_BY(WeightCase, name)

class WeightedDrawTest : public ::testing::TestWithParam<WeightCase> {};

// Every slot comes with its weight over the sum, the first and the last alike; a slot of weight 0
// never comes.
TEST_P(WeightedDrawTest, EachSlotComesWithItsWeight) {
    const std::vector<int>& weights = GetParam().weights;
    platform::Random::InitState(12);
    constexpr int kDraws = 40000;
    std::vector<int> seen(weights.size(), 0);
    int sum = 0;
    for (int w : weights) sum += w;
    for (int i = 0; i < kDraws; ++i) {
        const int slot = bonus::PickWeighted(weights);
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, static_cast<int>(weights.size()));
        ++seen[static_cast<std::size_t>(slot)];
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double expected = static_cast<double>(weights[i]) / sum;
        EXPECT_NEAR(static_cast<double>(seen[i]) / kDraws, expected, 0.01) << "slot " << i;
        if (weights[i] == 0) {
            EXPECT_EQ(seen[i], 0) << "slot " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WeightedDrawTest,
                         ::testing::Values(WeightCase{"TwoEvenSlots", {1, 1}}, WeightCase{"ChestCoins", {3, 2, 1}},
                                           WeightCase{"ChestBoosters", {3, 2, 2, 1}},
                                           WeightCase{"LastSlotOfWeightOne", {5, 4, 1}},
                                           WeightCase{"EmptySlotBetween", {2, 0, 2}},
                                           WeightCase{"ClearRewards", {40, 20, 20, 10, 10}}),
                         casenames::ByPrint{});

TEST(WeightedDraw, ATableWithoutWeightsDrawsNothing) {
    EXPECT_EQ(bonus::PickWeighted({}), -1);
    EXPECT_EQ(bonus::PickWeighted({0, -3}), -1);
}

// ---- the star chest ----

// Three stars fill the gauge: the chest popup opens once; the popup's chest button and a second
// press of the chest's open button open and pay nothing more.
TEST_F(ClearPopupTest, AFullGaugeOpensOneStarChestThatPaysOnce) {
    player->PresentLevel(10);
    MissionClearPopup* popup = OpenClearPopup(4, 3);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return CountOnHub<StarChestPopup>(*hub) == 1; }, 240));
    popup->OnClickStarChest();
    runner.RunFrames(30);
    EXPECT_EQ(CountOnHub<StarChestPopup>(*hub), 1);
    EXPECT_FALSE(popup->starChest.Get()->IsChestReady());

    StarChestScript* chest = platform::FindObjectOfType<StarChestScript>();
    ASSERT_NE(chest, nullptr);
    const int gold = player->Gold();
    const std::array<int, 4> before{player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    chest->StartAnim();
    chest->StartAnim();
    ASSERT_TRUE(runner.RunUntil([&] { return chest->CloseButton.Get()->activeSelf(); }, 300));
    chest->StartAnim();
    runner.RunFrames(120);

    EXPECT_EQ(player->Gold(), gold + chest->grantedGold);
    EXPECT_TRUE(chest->grantedGold == chest->Gold[0] || chest->grantedGold == chest->Gold[1] ||
                chest->grantedGold == chest->Gold[2]);
    const std::array<int, 4> after{player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    int added = 0;
    for (std::size_t i = 0; i < 4; ++i) added += after[i] - before[i];
    EXPECT_EQ(added, 1);
    ASSERT_GE(chest->grantedItem, 0);
    EXPECT_EQ(after[static_cast<std::size_t>(chest->grantedItem)], before[static_cast<std::size_t>(chest->grantedItem)] + 1);
}

// Two stars leave the gauge short: no chest opens, and the chest button opens none either.
TEST_F(ClearPopupTest, AGaugeThatIsNotFullOpensNoChest) {
    MissionClearPopup* popup = OpenClearPopup(4, 2);
    ASSERT_NE(popup, nullptr);
    runner.RunFrames(180);
    popup->OnClickStarChest();
    runner.RunFrames(10);
    EXPECT_EQ(CountOnHub<StarChestPopup>(*hub), 0);
    EXPECT_EQ(popup->starChest.Get()->StarText.Get()->text, "2 / 3");
}

}  // namespace
