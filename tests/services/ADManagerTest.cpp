/*
 * Checks when ads load, show, pay out and count time, by calling the ad manager and then reading
 * the simulated network's counts, the log and the manager's own timer. StartAds brings the first
 * loads to completion, and RunPastShowing lets a showing end and the load after it finish, so it
 * stands between two showings of one placement. Show counts run on through a test, which is why
 * looped cases compare with a value taken beforehand. Pass moves the clock behind the next-stage
 * interstitial, whose time is held while isInterstitialTimer is false and added once it is true
 * again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"
#include "services/AdsFixture.h"

namespace {

using ads_testing::AdsTest;
using Outcome = platform::sdk::SimulatedAdNetwork::LoadOutcome;

class ADManagerTest : public AdsTest {};

TEST_F(ADManagerTest, EveryPlacementLoadsOnceTheSdkIsReadyIncludingTheOnesNeverShown) {
    // Nothing is loaded before the start, so the true values below come from finished loads. No
    // show call is made: loading does not wait for a placement to be used.
    EXPECT_FALSE(ads->IsinterstitialAdLoad(EInterstitialKind::STAGERESTART));
    StartAds();
    for (EInterstitialKind kind : kAllInterstitialKinds)
        EXPECT_TRUE(ads->IsinterstitialAdLoad(kind)) << AdKindName(kind);
    for (ERewardedKind kind : kAllRewardedKinds) EXPECT_TRUE(ads->adBase->IsRewardAdLoaded(kind)) << AdKindName(kind);
}

// Banners and interstitials are kept from an ad-free player; rewarded ads are offered to all.
TEST_F(ADManagerTest, AnAdFreePlayerSeesNoBannerAndNoInterstitialButStillGetsRewardedAds) {
    for (bool adsFree : {false, true}) {
        SCOPED_TRACE(adsFree ? "ad-free" : "with ads");
        StartAds();
        player->IsAdsFree(adsFree);
        const int interstitialsBefore = Shows(EInterstitialKind::WORLDMAP);
        const int rewardedBefore = Shows(ERewardedKind::GETITEM);

        ads->ShowBanner(EBannerKind::PLAY);
        ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
        runner.RunFrame();
        EXPECT_EQ(BannerDrawn(), !adsFree);
        EXPECT_EQ(Shows(EInterstitialKind::WORLDMAP) - interstitialsBefore, adsFree ? 0 : 1);
        RunPastShowing();

        int granted = 0;
        ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
        RunPastShowing();
        EXPECT_EQ(Shows(ERewardedKind::GETITEM) - rewardedBefore, 1);
        EXPECT_EQ(granted, 1);

        // The flag goes off before the hide, because HideBanner leaves a drawn banner up for an
        // ad-free player and the last check would fail.
        player->IsAdsFree(false);
        ads->HideBanner(EBannerKind::PLAY);
        runner.RunFrame();
        EXPECT_FALSE(BannerDrawn());
    }
}

TEST_F(ADManagerTest, TheBannerStaysWhenAPlayerWhoTurnedAdFreeHidesIt) {
    StartAds();
    ads->ShowBanner(EBannerKind::PLAY);
    // The banner is already drawn when the flag changes, and a hide call made while the flag is
    // set has no effect on it.
    player->IsAdsFree(true);
    ads->HideBanner(EBannerKind::PLAY);
    runner.RunFrame();
    EXPECT_TRUE(BannerDrawn());
}

TEST_F(ADManagerTest, TheLoadedCheckAndTheUngatedInterstitialIgnoreTheAdFreeFlag) {
    StartAds();
    player->IsAdsFree(true);
    EXPECT_TRUE(ads->IsinterstitialAdLoad(EInterstitialKind::WORLDMAP));
    ads->ShowInterstitialWithReward(EInterstitialKind::WORLDMAP);
    EXPECT_EQ(Shows(EInterstitialKind::WORLDMAP), 1);
}

TEST_F(ADManagerTest, WithoutAPlayerRecordAdsAreShown) {
    // With no record to ask, the player counts as not ad-free.
    platform::Destroy(&player->gameObject());
    StartAds();
    ads->ShowInterstitial(EInterstitialKind::GAMECONTINUE);
    EXPECT_EQ(Shows(EInterstitialKind::GAMECONTINUE), 1);
}

// The simulated player watches to the end or closes early.
TEST_F(ADManagerTest, TheRewardActionRunsExactlyOnceAndOnlyWhenTheRewardIsReported) {
    for (bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "skipped" : "watched");
        StartAds();
        network->QueueRewardedSkip(skips);
        int granted = 0;
        ads->ShowReward(ERewardedKind::WORLDMAPCOIN, [&] { ++granted; });
        // Stops ten frames short of the end at 60 frames a second, so a reward paid at the start
        // of the showing would be caught. The second wait below catches a repeated one.
        runner.RunFrames(static_cast<int>(kShowDuration * 60) - 10);
        EXPECT_EQ(granted, 0) << "not before the reward";
        RunPastShowing();
        RunPastShowing();
        EXPECT_EQ(granted, skips ? 0 : 1);
    }
}

TEST_F(ADManagerTest, ARewardForAPlacementNotLoadedNeverRunsAndStartsANewLoad) {
    // Queued before the start, so it meets the placement's first load. It is used up there, and
    // the load that ShowReward starts later succeeds.
    network->QueueLoadOutcome(LocalAdContainer::UnitId(ERewardedKind::GETITEM), Outcome::NoFill);
    StartAds();
    EXPECT_FALSE(ads->adBase->IsRewardAdLoaded(ERewardedKind::GETITEM));
    EXPECT_TRUE(platform::Log::RecentlyLogged("GETITEM 보상형 광고 로드 실패 : No fill"));
    const int loads =
        network->LoadCount(platform::sdk::AdFormat::Rewarded, LocalAdContainer::UnitId(ERewardedKind::GETITEM));

    int granted = 0;
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
    EXPECT_TRUE(platform::Log::RecentlyLogged("[광고 알림] GETITEM 보상형 광고 표시 실패 : 광고가 로드되지 않음."));
    EXPECT_EQ(network->LoadCount(platform::sdk::AdFormat::Rewarded, LocalAdContainer::UnitId(ERewardedKind::GETITEM)),
              loads + 1);
    // The action is dropped with the refused showing: even once the new load completes, neither an
    // ad nor a reward follows.
    RunPastShowing();
    EXPECT_TRUE(ads->adBase->IsRewardAdLoaded(ERewardedKind::GETITEM));
    EXPECT_EQ(Shows(ERewardedKind::GETITEM), 0);
    EXPECT_EQ(granted, 0);
}

TEST_F(ADManagerTest, AnActionLeftByASkippedAdIsReplacedByTheNextShowing) {
    StartAds();
    network->QueueRewardedSkip(true);
    int first = 0;
    int second = 0;
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++first; });
    RunPastShowing();
    // If the first action were still waiting alongside the new one, this watched showing would run
    // both and first would become 1.
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++second; });
    RunPastShowing();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ADManagerTest, AClosedInterstitialIsLoadedAgainForItsNextShowing) {
    StartAds();
    ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
    runner.RunFrame();
    // One frame into the showing the ad is used up; a fresh one is ready after it has closed.
    EXPECT_FALSE(ads->IsinterstitialAdLoad(EInterstitialKind::WORLDMAP));
    RunPastShowing();
    EXPECT_TRUE(ads->IsinterstitialAdLoad(EInterstitialKind::WORLDMAP));
    ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
    EXPECT_EQ(Shows(EInterstitialKind::WORLDMAP), 2);
}

// Routine outcomes keep their log lines below the error level.
TEST_F(ADManagerTest, AShowBeforeTheLoadHasCompletedShowsNothingAndLogsTheReason) {
    runner.RunFrame();  // started; loads still running
    ads->ShowInterstitial(EInterstitialKind::GAMECONTINUE);
    EXPECT_TRUE(platform::Log::RecentlyLogged("[광고 알림] GAMECONTINUE 전면 광고 표시 실패 : 광고가 로드되지 않음."));
    ads->ShowBanner(EBannerKind::PLAY);
    EXPECT_TRUE(platform::Log::RecentlyLogged("[광고 알림] PLAY 배너 광고 표시 실패 : 광고가 로드되지 않음."));
    // Gives the loads time to finish, which shows that a refused call is not kept for later.
    RunPastShowing();
    EXPECT_EQ(Shows(EInterstitialKind::GAMECONTINUE), 0);
    EXPECT_FALSE(BannerDrawn());
}

TEST_F(ADManagerTest, WithoutAnInstalledNetworkNothingLoadsAndNothingBreaks) {
    ExpectErrors();
    platform::sdk::Ads::SetNetwork(nullptr);  // before the manager starts its back end
    runner.RunFrames(60);
    EXPECT_NE(platform::Log::LastError().find("no ad network"), std::string::npos);
    EXPECT_FALSE(ads->IsinterstitialAdLoad(EInterstitialKind::NEXTSTAGE));
    int granted = 0;
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
    ads->ShowBanner(EBannerKind::PLAY);
    ads->HideBanner(EBannerKind::PLAY);
    runner.RunFrames(300);
    EXPECT_EQ(granted, 0);
}

// --- the timed next-stage interstitial ---

struct CycleCase {
    const char* name;
    double counted;
    int stage;
    bool loaded;
    bool adsFree;
    bool shown;
};

TEST_F(ADManagerTest, TheNextStageInterstitialNeedsMoreThan120sALoadedAdAStageAbove15AndAdsOn) {
    // The refused rows break one condition each and meet the rest, so a failure points at its
    // cause. Both limits are strict: 120.0 seconds is refused where 120.5 passes, and stage 15 is
    // refused where 16 passes.
    const CycleCase cases[] = {
        {"all hold", 120.5, 16, true, false, true},  {"exactly 120 s", 120.0, 16, true, false, false},
        {"stage 15", 500.0, 15, true, false, false}, {"not loaded", 500.0, 16, false, false, false},
        {"ad-free", 500.0, 16, true, true, false},
    };
    ads_testing::FakeStage* stage = AddStage(16);
    StartAds();
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits out the showing or load begun by the previous row, so the placement is loaded
        // again.
        RunPastShowing();
        if (!c.loaded) {
            network->QueueLoadOutcome(LocalAdContainer::UnitId(EInterstitialKind::NEXTSTAGE), Outcome::NoFill);
            ads->ShowInterstitialWithReward(EInterstitialKind::NEXTSTAGE);  // uses the ad; the reload fails
            RunPastShowing();
            ASSERT_FALSE(ads->IsinterstitialAdLoad(EInterstitialKind::NEXTSTAGE));
        }
        stage->number = c.stage;
        player->IsAdsFree(c.adsFree);
        ads->interstitialTimer = c.counted;
        // Taken after the helper showing above, which would otherwise count as this row's.
        const int before = Shows(EInterstitialKind::NEXTSTAGE);

        ads->ShowCycleInterstitial();
        EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE) - before, c.shown ? 1 : 0);
        // A refusal keeps the time counted so far, so a later attempt can still use it.
        EXPECT_DOUBLE_EQ(ads->interstitialTimer, c.shown ? 0.0 : c.counted);

        player->IsAdsFree(false);
        // Without this load the ad-free row that follows would be refused for lack of an ad and
        // prove nothing about the flag.
        if (!c.loaded) ads->ShowInterstitialWithReward(EInterstitialKind::NEXTSTAGE);  // not loaded: starts a load
    }
}

TEST_F(ADManagerTest, TimeCountsOnlyWhileTheClockRunsAndHeldTimeIsAddedWhenItRunsAgain) {
    StartAds();
    ads->isInterstitialTimer = true;
    Pass(30.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 30.0);

    ads->isInterstitialTimer = false;  // a stage-end popup opens
    Pass(600.0);
    Pass(1.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 30.0);

    ads->isInterstitialTimer = true;  // it closes
    // The held time arrives with the first frame after the switch: 30 + 600 + 1 = 631.
    runner.RunFrame();
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 631.0);
}

TEST_F(ADManagerTest, TheNextStageTestSeesOnlyTheTimeCountedBeforeTheClearPopupHeldTheClock) {
    AddStage(16);
    StartAds();
    ads->isInterstitialTimer = true;
    Pass(100.0);
    ads->isInterstitialTimer = false;  // the clear popup opens
    // By now 160 seconds have passed, but 60 of them are held, and the 100 counted are below the
    // limit.
    Pass(60.0);
    ads->ShowCycleInterstitial();
    EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 100.0);
}

TEST_F(ADManagerTest, TenMinutesOnTheMapThenAShortStageIsEnoughForTheNextStageInterstitial) {
    StartAds();
    engine.LoadSceneNow("MainScene");
    EXPECT_FALSE(ads->isInterstitialTimer);
    Pass(600.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 0.0);

    engine.LoadSceneNow("GameScene");
    EXPECT_TRUE(ads->isInterstitialTimer);
    EXPECT_EQ(ADManager::GetInstance(), ads);  // survived both loads
    AddStage(16);
    // The 600 seconds on the map were held, not lost. Now that the game scene has started the
    // clock they join the 30 passed here, 630 in total.
    Pass(30.0);
    ads->isInterstitialTimer = false;  // the clear popup opens
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 630.0);

    ads->ShowCycleInterstitial();
    EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 1);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 0.0);
}

TEST_F(ADManagerTest, AfterAShowingTheCountStartsAgainFromZero) {
    AddStage(20);
    StartAds();
    ads->isInterstitialTimer = true;
    Pass(121.0);
    ads->ShowCycleInterstitial();
    ASSERT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 1);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 0.0);
    RunPastShowing();

    Pass(60.0);
    // The frames of RunPastShowing add nothing to the count, so it holds what Pass added; the
    // tolerance covers rounding.
    EXPECT_NEAR(ads->interstitialTimer, 60.0, 1e-9);
    ads->ShowCycleInterstitial();
    EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 1);
    Pass(61.0);
    ads->ShowCycleInterstitial();
    EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 2);
}

TEST_F(ADManagerTest, OtherInterstitialsLeaveTheCountAlone) {
    StartAds();
    ads->interstitialTimer = 90.0;
    ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
    EXPECT_EQ(Shows(EInterstitialKind::WORLDMAP), 1);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 90.0);
}

TEST_F(ADManagerTest, AClockSetBackAddsNothingUntilItPassesTheLastMarkAgain) {
    StartAds();
    ads->isInterstitialTimer = true;
    Pass(10.0);
    // The last mark stays at 10 while the clock reads -3590 and then 0, so nothing is added and
    // nothing taken off. At 15 the clock has passed the mark by 5, giving 10 + 5 = 15.
    Pass(-3600.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 10.0);
    Pass(3590.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 10.0);
    Pass(15.0);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 15.0);
}

TEST_F(ADManagerTest, TheClockRunsExactlyWhileTheGameSceneIsActive) {
    StartAds();
    // GameScene comes twice to show that the clock starts again after a stop as well as the first
    // time.
    const std::pair<const char*, bool> scenes[] = {{"GameScene", true}, {"MainScene", false}, {"GameScene", true}};
    for (const auto& [scene, running] : scenes) {
        engine.LoadSceneNow(scene);
        EXPECT_EQ(ads->isInterstitialTimer, running) << scene;
    }
}

TEST_F(ADManagerTest, WithoutAStageNumberTheTimedInterstitialIsSkippedWithAnError) {
    ExpectErrors();
    StartAds();
    // The time is long enough and the ad is loaded, so the missing stage number alone causes the
    // refusal.
    ads->interstitialTimer = 500.0;
    ads->ShowCycleInterstitial();
    EXPECT_EQ(Shows(EInterstitialKind::NEXTSTAGE), 0);
    EXPECT_NE(platform::Log::LastError().find("stage number"), std::string::npos);
    EXPECT_DOUBLE_EQ(ads->interstitialTimer, 500.0);
}

}  // namespace
