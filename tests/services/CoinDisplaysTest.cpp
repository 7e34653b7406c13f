// The coin labels: the counting label's steps toward the stored coins, and both labels following
// the shop's event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"
#include "services/PlayerData.h"
#include "services/ShopManager.h"

namespace {

using platform::GameObject;

// Checks the coin labels frame by frame, comparing the count on screen with the coins stored in
// PlayerData. A test first lets a label settle on a starting amount, then changes the stored coins
// and triggers the label directly or through the shop's event. Changing the stored coins alone
// starts no count in these tests, so the trigger must come after the change. The player record is
// created before any label, and the shared ShopManager is destroyed after each test so its
// listeners do not carry over.
class CoinDisplays : public platform::testing::EngineTest {
protected:
    CoinDisplays() {
        player = GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        runner.RunFrame();
    }
    ~CoinDisplays() override { ShopManager::Instance()->Destroy(); }

    // The text and the stored coins are set before the frame runs, so the label starts out showing
    // this amount and a later count begins there.
    UserGold* MakeUserGold(int shown) {
        GameObject* object = GameObject::Create("Label");
        auto* label = object->AddComponent<UserGold>();
        label->UserGoldText = object->AddComponent<platform::Text>();
        player->Gold(shown);
        runner.RunFrame();
        return label;
    }

    // The counts shown from the start of a count until it ends (at most maxFrames frames).
    std::vector<int> Follow(UserGold& label, int maxFrames = 200) {
        std::vector<int> shown{label.MyGold};
        // The limit keeps a count that never ends from hanging the test; callers check IsCounting
        // or the last value to notice it.
        for (int i = 0; i < maxFrames && label.IsCounting(); ++i) {
            runner.RunFrame();
            shown.push_back(label.MyGold);
        }
        return shown;
    }

    platform::testing::ScopedPrefs prefs;
    PlayerData* player = nullptr;
};

struct CountCase {
    const char* what;
    int shown;
    int stored;
    int step;  // each frame's step before the last
};

TEST_F(CoinDisplays, TheLabelCountsInEqualStepsAndSnapsToTheStoredCoinsAtTheEnd) {
    // At 60 frames per second, 0.8 s is 48 frames: 1000 / 48 is 20.8, which fits a step of 20, and
    // 500 / 48 is 10.4, which fits 10. For 10 coins the quotient is below 1, yet the label must
    // still move by 1.
    const CountCase cases[] = {
        {"adding 1000 coins at 60 frames per second", 0, 1000, 20},
        {"spending 500 coins", 1000, 500, -10},
        {"a difference of 10 coins", 5, 15, 1},
    };
    for (const CountCase& c : cases) {
        UserGold* label = MakeUserGold(c.shown);
        player->Gold(c.stored);
        label->Goldsynchronization();
        const std::vector<int> shown = Follow(*label);

        ASSERT_FALSE(label->IsCounting()) << c.what;
        EXPECT_EQ(shown.back(), c.stored) << c.what;
        EXPECT_EQ(label->UserGoldText->text, std::to_string(c.stored)) << c.what;
        EXPECT_EQ(shown.front(), c.shown + c.step) << c.what << ": the first step comes at once";
        // Leaves out the last step, which snaps to the stored coins and may differ in size.
        for (std::size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], c.step) << c.what;
        // The count takes about 0.8 s of frames.
        EXPECT_NEAR(static_cast<double>(shown.size()), (c.stored - c.shown) / static_cast<double>(c.step), 2.0)
            << c.what;
        // Removes the label so that it does not react to the next case's coins.
        platform::Destroy(&label->gameObject());
    }
}

TEST_F(CoinDisplays, WithNoDifferenceTheLabelShowsTheStoredCoinsAndTheCountEnds) {
    UserGold* label = MakeUserGold(300);
    label->Goldsynchronization();
    runner.RunFrame();
    EXPECT_FALSE(label->IsCounting());
    EXPECT_EQ(label->MyGold, 300);
    EXPECT_EQ(label->UserGoldText->text, "300");
}

TEST_F(CoinDisplays, ASecondChangeDuringACountStartsOverFromTheCountNowShown) {
    UserGold* label = MakeUserGold(0);
    player->Gold(1000);
    label->Goldsynchronization();
    runner.RunFrames(10);
    // The first step of 20 comes at once and ten frames add 200, so the label shows 220, well
    // short of 1000.
    const int shownThen = label->MyGold;
    player->Gold(shownThen);  // spent again: the new count aims at the shown value
    label->Goldsynchronization();
    const std::vector<int> shown = Follow(*label);
    EXPECT_EQ(shown.back(), shownThen);
    // The new difference is 0, so the count must end almost at once; a longer list would mean the
    // old count toward 1000 was still running.
    EXPECT_LE(shown.size(), 3u);
}

TEST_F(CoinDisplays, AnInactiveLabelIgnoresCountsUntilToldToSnap) {
    UserGold* label = MakeUserGold(100);
    label->gameObject().SetActive(false);
    player->Gold(900);
    label->Goldsynchronization();
    EXPECT_FALSE(label->IsCounting());
    EXPECT_EQ(label->MyGold, 100);
    // Writes the stored coins straight to the text, which works while the object is inactive.
    label->GoldFixed();
    EXPECT_EQ(label->UserGoldText->text, "900");
}

TEST_F(CoinDisplays, TheRewardShowsFewerCoinsWithoutTouchingTheStoredOnes) {
    UserGold* label = MakeUserGold(500);
    label->GetRewardGold(200);
    EXPECT_EQ(label->UserGoldText->text, "300");
    // Only the text drops, 500 - 200 = 300; the record must keep its 500 coins.
    EXPECT_EQ(player->Gold(), 500);
}

TEST_F(CoinDisplays, TheShopEventLetsUserGoldCountAndMyGoldSnap) {
    UserGold* counting = MakeUserGold(0);
    GameObject* plainObject = GameObject::Create("Plain");
    auto* plain = plainObject->AddComponent<MyGold>();
    plain->myGold = plainObject->AddComponent<platform::Text>();
    runner.RunFrame();
    EXPECT_EQ(plain->myGold->text, "0");

    player->Gold(480);
    ShopManager::Instance()->ActiveItemBuyEvent();
    EXPECT_EQ(plain->myGold->text, "480");
    EXPECT_TRUE(counting->IsCounting());
    // The first step is already taken, but the label must still be on its way, unlike the plain
    // one.
    EXPECT_LT(counting->MyGold, 480);
}

TEST_F(CoinDisplays, TheShopEventWithNoLabelOnScreenDoesNothing) {
    UserGold* label = MakeUserGold(0);
    platform::Destroy(&label->gameObject());
    // Gives the destroyed label a frame to go away and take its listener off the event.
    runner.RunFrame();
    player->Gold(10);
    ShopManager::Instance()->ActiveItemBuyEvent();
    // A listener left behind would be called for a label that no longer exists.
    EXPECT_EQ(ShopManager::Instance()->BuyItem.listenerCount(), 0u);
}

}  // namespace
