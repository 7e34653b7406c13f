// The ad facade works the same over each back end the setting picks, all over the local
// simulated ad network.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "platform/sdk/analytics/LocalAnalytics.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"

namespace {

// Plays one ad scenario through ADManager for each value of the FIZZLE_ADS setting, with time
// moved on by frames. The fixture puts the simulated network and the local analytics on the runner
// before it creates the player record and the manager, and detaches both global services at the
// end. Tests ask the manager for ads, run enough frames for the simulated delays, then check what
// the network displayed and which rewards ran. The two derived fixtures reuse this setup for
// behaviour that belongs to a single setting.
class AdBackEndTest : public platform::testing::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    AdBackEndTest() : setting_("FIZZLE_ADS", std::string(GetParam())) {
        platform::Log::SetQuiet(true);
        platform::sdk::SimulatedAdSettings s;
        s.initDelay = 0.2;
        s.loadDelay = 0.5;
        s.showDuration = 2.0;
        network = platform::sdk::SimulatedAdNetwork::InstallOn(runner, s);
        analytics = platform::sdk::LocalAnalytics::InstallOn(runner, "");
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        ads = platform::GameObject::Create("ADManager")->AddComponent<ADManager>();
        // Counts interstitials that really reached the screen, not requests. The listener holds a
        // raw pointer to this fixture, so it must not fire after the fixture is gone.
        network->Events(platform::sdk::AdFormat::Interstitial).OnDisplayed.Add([this](const auto&) { ++interstitials; });
    }
    ~AdBackEndTest() override {
        platform::sdk::Ads::SetNetwork(nullptr);
        platform::sdk::Analytics::Install(nullptr, nullptr);
    }
    // Counts 60 frames to a second, and the extra frame makes sure a delay of exactly that length
    // has run out: Seconds(2) runs 121 frames.
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }
    bool BannerDrawn() const {
        // The unit name depends on the back end, so all three are tried; a renamed PLAY banner
        // unit must be changed here too.
        for (const char* unit : {"local-mediation-banner", "local-banner-PLAY", "local-network-banner-PLAY"})
            if (network->IsBannerDrawn(unit)) return true;
        return false;
    }

    // Declared first, so the setting is in place before the constructor body creates the manager.
    platform::testing::ScopedEnv setting_;
    platform::testing::ScopedPrefs prefs;
    std::shared_ptr<platform::sdk::SimulatedAdNetwork> network;
    std::shared_ptr<platform::sdk::LocalAnalytics> analytics;
    PlayerData* player = nullptr;
    ADManager* ads = nullptr;
    int interstitials = 0;
};

TEST_P(AdBackEndTest, TheFacadeShowsTheSameWayOverEachBackEnd) {
    // Before the SDK is ready: nothing shows, and that is routine, not an error.
    int granted = 0;
    // One frame is far shorter than the 0.2 s start delay, so the requests below come too early.
    runner.RunFrame();
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
    ads->ShowBanner(EBannerKind::PLAY);
    EXPECT_TRUE(platform::Log::RecentlyLogged("GETITEM 보상형 광고 표시 실패 : 광고가 로드되지 않음."));
    // Covers the start (0.2 s) and the load (0.5 s). The early reward must not be granted later,
    // once ads are ready.
    Seconds(2);
    EXPECT_EQ(granted, 0);

    ASSERT_TRUE(ads->IsinterstitialAdLoad(EInterstitialKind::WORLDMAP));
    ads->ShowBanner(EBannerKind::PLAY);
    Seconds(0.1);
    EXPECT_TRUE(BannerDrawn());
    ads->ShowInterstitial(EInterstitialKind::WORLDMAP);
    // Leaves room for the 2.0 s show and a 0.5 s load before the next request.
    Seconds(3);
    EXPECT_EQ(interstitials, 1);

    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
    Seconds(3);
    EXPECT_EQ(granted, 1) << "the reward runs once";

    player->IsAdsFree(true);
    ads->ShowInterstitial(EInterstitialKind::GAMECONTINUE);
    Seconds(3);
    EXPECT_EQ(interstitials, 1) << "no interstitial for an ad-free player";
    ads->ShowReward(ERewardedKind::GETITEM, [&] { ++granted; });
    Seconds(3);
    EXPECT_EQ(granted, 2) << "rewarded ads are still offered";
    // Also covers the refused requests at the start: their message must be logged below error
    // level.
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
}

INSTANTIATE_TEST_SUITE_P(Settings, AdBackEndTest, ::testing::Values("mediation", "network", "local"),
                         [](const auto& info) { return std::string(info.param); });

// A separate suite name lets these tests run with "mediation" alone, not with all three settings.
class MediationTest : public AdBackEndTest {};

// One load of the shared unit marks every placement of its format, and each paid impression
// reaches the attribution service in US dollars.
TEST_P(MediationTest, SharesOneUnitPerFormatAndReportsRevenue) {
    Seconds(2);
    for (EInterstitialKind kind : kAllInterstitialKinds) EXPECT_TRUE(ads->IsinterstitialAdLoad(kind));
    // Checked before anything is shown, since a show may lead to another load.
    EXPECT_EQ(network->LoadCount(platform::sdk::AdFormat::Interstitial, "local-mediation-interstitial"), 1);
    ads->ShowInterstitial(EInterstitialKind::NEXTSTAGE);
    Seconds(0.1);
    int revenue = 0;
    for (const auto& e : analytics->events())
        if (e.event == "ad_revenue") {
            ++revenue;
            // Reads the currency by position, so the order of the event's parameters matters here.
            EXPECT_EQ(e.params[1].second, "USD");
        }
    EXPECT_EQ(revenue, 1);
}

INSTANTIATE_TEST_SUITE_P(Mediation, MediationTest, ::testing::Values("mediation"));

class SecondNetworkTest : public AdBackEndTest {};

// A hidden banner is destroyed: the next show finds it not loaded and asks for a new one.
TEST_P(SecondNetworkTest, AHiddenBannerIsMadeAgainForItsNextShow) {
    Seconds(2);
    ads->ShowBanner(EBannerKind::PLAY);
    ads->HideBanner(EBannerKind::PLAY);
    // No frame runs between hiding and showing, so a replacement banner cannot have loaded yet.
    ads->ShowBanner(EBannerKind::PLAY);
    EXPECT_TRUE(platform::Log::RecentlyLogged("PLAY 배너 광고 표시 실패 : 광고가 로드되지 않음."));
    EXPECT_FALSE(BannerDrawn());
    // Longer than the 0.5 s load delay, so the new banner is ready for the next request.
    Seconds(1);
    ads->ShowBanner(EBannerKind::PLAY);
    Seconds(0.1);
    EXPECT_TRUE(BannerDrawn());
}

INSTANTIATE_TEST_SUITE_P(SecondNetwork, SecondNetworkTest, ::testing::Values("network"));

}  // namespace
