// The world map's coin sources on a set calendar clock: the coins for an advertisement and their
// cool-down, the two link buttons' coins once a calendar day, and the daily gift.
#include <vector>

#include "ingame/popup/GetCoinPopup.h"
#include "meta/BonusFixture.h"
#include "meta/BonusRewards.h"
#include "meta/DailyBonusPopup.h"
#include "meta/WorldMapReward.h"
#include "services/PlayerData.h"

namespace {

using namespace bonus_testing;

// Builds each button by hand, without a map scene. The fields are filled in right after the
// component is added, and one frame then lets it start with them in place, so a test can look at
// the result as soon as the helper returns.
class MapRewards : public BonusTest {
protected:
    MapRewards() { StartAds(); }

    WorldMapReward* AddRewardButton(float coolTime) {
        GameObject* object = GameObject::Create("AdCoin");
        auto* reward = object->AddComponent<WorldMapReward>();
        reward->popupManager = hub;
        reward->CoolTime = coolTime;
        reward->RewardedCoin = 100;
        reward->enableRewardButton = GameObject::Create("Enabled", object);
        reward->disableRewardButton = GameObject::Create("Disabled", object);
        reward->timeText = reward->disableRewardButton->AddComponent<platform::Text>();
        runner.RunFrame();
        return reward;
    }
    // Serves both link buttons, as they share the PopupManager and CoinImage fields. Each call
    // makes a new button that does its own starting check, which is how the tests look at a badge
    // again on another day.
    template <class Link>
    Link* AddLink() {
        GameObject* object = GameObject::Create("Link");
        auto* link = object->AddComponent<Link>();
        link->PopupManager = &hub->gameObject();
        link->CoinImage = GameObject::Create("Badge", object);
        runner.RunFrame();
        return link;
    }
    static bool Usable(const WorldMapReward& r) { return r.enableRewardButton->activeSelf(); }
};

TEST_F(MapRewards, TheAdButtonIsUsableAtFirstThenPaysOnceAndCountsItsCoolDownToTheFrame) {
    WorldMapReward* reward = AddRewardButton(65.f);
    EXPECT_TRUE(Usable(*reward));
    const int gold = player->Gold();
    reward->ShowAd();
    RunPastShowing();
    EXPECT_EQ(player->Gold(), gold + 100);
    EXPECT_EQ(Shows(ERewardedKind::WORLDMAPCOIN), 1);
    EXPECT_TRUE(IsOpen(templates::kGetCoinTemplate));
    // The countdown starts where the reward came: let the clock read that moment from now on.
    ASSERT_FALSE(Usable(*reward));
    ASSERT_TRUE(reward->disableRewardButton->activeSelf());
    std::vector<std::string> texts;
    // 65 seconds at 60 frames each, plus five frames of slack. The text is read before each frame
    // runs, so the last entry is what the button showed just before it became usable. The checks
    // above guarantee at least one entry.
    for (int frame = 0; frame < 65 * 60 + 5 && !Usable(*reward); ++frame) {
        texts.push_back(reward->timeText->text);
        runner.RunFrame();
    }
    ASSERT_TRUE(Usable(*reward));
    // The reward's frame already counted one frame's time, and the time the ad showed is not
    // counted twice: the clock did not move while the ad played.
    EXPECT_EQ(texts.front(), "1:04");
    // 65 s less one frame is about 64.98 s, shown in whole seconds as 1:04. In the same way the
    // last part of a second reads 0:00 while the button is still locked.
    EXPECT_EQ(texts.back(), "0:00");
}

TEST_F(MapRewards, AnAdClosedEarlyPaysNothingAndLeavesTheButtonUsable) {
    // With 600 seconds a cool-down started by mistake would still be running at the check below.
    WorldMapReward* reward = AddRewardButton(600.f);
    network->QueueRewardedSkip(true);
    const int gold = player->Gold();
    reward->ShowAd();
    RunPastShowing();
    EXPECT_EQ(player->Gold(), gold);
    EXPECT_TRUE(Usable(*reward));
}

TEST_F(MapRewards, AStampAheadOfTheClockLengthensTheCountdown) {
    bonus::SetWorldMapStamp(*player, Calendar::Now());
    clock -= 100;  // the clock was set back after the reward
    // The button has to be added after the stamp and the clock are set. The stamp lies 100 s
    // ahead, so 60 + 100 = 160 s remain, and the first frame brings that just under 160, shown as
    // 2:39.
    WorldMapReward* reward = AddRewardButton(60.f);
    EXPECT_FALSE(Usable(*reward));
    EXPECT_EQ(reward->timeText->text, "2:39");
}


TEST_F(MapRewards, TheMoreGamesButtonPaysOnceADayAndItsBadgeComesBackTheNextDay) {
    auto* link = AddLink<MoreGameCoin>();
    ASSERT_TRUE(link->CoinImage->activeSelf());
    const int gold = player->Gold();
    // The list of opened pages is static, so it is emptied before the presses are counted.
    platform::Application::ClearOpenedURLs();
    link->OnClickMoreGameButton();
    // The second press comes in the same frame as the first, the third 12 frames later; neither
    // may pay again.
    link->OnClickMoreGameButton();
    RunSeconds(0.2f);
    link->OnClickMoreGameButton();
    RunSeconds(0.2f);
    EXPECT_EQ(player->Gold(), gold + MoreGameCoin::DailyCoins);
    EXPECT_EQ(platform::Application::OpenedURLs().size(), 3u) << "every press opens the page";
    EXPECT_FALSE(link->CoinImage->activeSelf());
    // The check runs when the button starts, not at midnight.
    SetDay(1);
    runner.RunFrame();
    EXPECT_FALSE(link->CoinImage->activeSelf());
    auto* again = AddLink<MoreGameCoin>();
    EXPECT_TRUE(again->CoinImage->activeSelf());
    // The clock set back before the stored day keeps the badge hidden.
    again->OnClickMoreGameButton();
    RunSeconds(0.2f);
    // The stored day is now 11 March and the clock reads 10 March again.
    SetDay(0);
    EXPECT_FALSE(AddLink<MoreGameCoin>()->CoinImage->activeSelf());
    EXPECT_EQ(player->Gold(), gold + 2 * MoreGameCoin::DailyCoins);
}

TEST_F(MapRewards, TheVideoChannelButtonPaysTwoHundredAndItsBadgeGoes) {
    auto* link = AddLink<FaceBookCoin>();
    const int gold = player->Gold();
    link->OnClickFaceBookButton();
    // The coins are checked as soon as the popup is there, so they must be paid by the time it
    // opens.
    ASSERT_TRUE(RunUntil([] { return IsOpen(templates::kGetCoinTemplate); }, 30));
    EXPECT_EQ(player->Gold(), gold + 200);
    EXPECT_EQ(GameObject::Find(templates::kGetCoinTemplate)->GetComponent<GetCoinPopup>()->goldText->text, "200");
    EXPECT_FALSE(link->CoinImage->activeSelf());
    EXPECT_EQ(player->FaceBookDay(), kDay.day);
}

class DailyGift : public MapRewards {
protected:
    // Null means that the button hid itself on its first frame, as it does once the gift is taken,
    // or that no popup appeared. Each call makes a new button, and the member points to the
    // latest.
    DailyBonusPopup* Open() {
        GameObject* object = GameObject::Create("GiftButton");
        button = object->AddComponent<DailyBonusButton>();
        runner.RunFrame();
        if (!object->activeSelf()) return nullptr;
        button->OnClick();
        runner.RunFrame();
        GameObject* popup = GameObject::Find(templates::kDailyBonusTemplate);
        return popup ? popup->GetComponent<DailyBonusPopup>() : nullptr;
    }
    DailyBonusButton* button = nullptr;
};

TEST_F(DailyGift, TheBackKeyTakesTwoHundredAndTheRewardButtonAfterwardsAddsNothing) {
    DailyBonusPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gold = player->Gold();
    popup->PressedBackKey();
    // No frame has run since the back key, so the popup object is still there to receive both
    // calls.
    popup->OnCilckRewardDailyBonus();
    popup->GetCoinTwice();
    // Gives an ad, had one been started, the time to finish and pay.
    RunPastShowing();
    EXPECT_EQ(player->Gold(), gold + 200);
    EXPECT_FALSE(IsOpen(templates::kDailyBonusTemplate));
    EXPECT_FALSE(button->gameObject().activeSelf()) << "taken for today";
}

TEST_F(DailyGift, TheRewardButtonTakesFourHundredAfterTheAdAndTheBackKeyAfterwardsAddsNothing) {
    DailyBonusPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gold = player->Gold();
    Click("RewardButton");
    // Stops on the first frame that changes the coins, while the popup is still closing; the back
    // key below depends on that.
    ASSERT_TRUE(RunUntil([&] { return player->Gold() != gold; }, 600)) << "the ad never paid";
    EXPECT_EQ(player->Gold(), gold + 400);
    EXPECT_EQ(Shows(ERewardedKind::GETITEM), 1);
    // The popup is closing: the back key still reaches it and takes nothing more.
    ASSERT_EQ(hub->Top(), &popup->gameObject());
    hub->OnBackKey();
    RunSeconds(0.5f);
    EXPECT_EQ(player->Gold(), gold + 400);
    EXPECT_FALSE(IsOpen(templates::kDailyBonusTemplate));
}

TEST_F(DailyGift, TheGiftWaitsOnceEachCalendarDayAndNotAfterTheClockIsSetBack) {
    DailyBonusPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickDailyBonus();
    RunSeconds(0.5f);
    EXPECT_EQ(Open(), nullptr) << "the same day";
    SetDay(-3);
    EXPECT_EQ(Open(), nullptr) << "the clock set back";
    // Midnight of 11 March is only 14 hours after the gift was taken at 10:00, so the calendar day
    // decides and not a span of 24 hours.
    SetDay(1, 0);
    EXPECT_NE(Open(), nullptr) << "the next day";
}

}  // namespace
