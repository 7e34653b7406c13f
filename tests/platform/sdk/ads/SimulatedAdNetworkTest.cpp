/*
 * Checks a simulated ad network whose clock moves when Advance is called, so delays are tested
 * without waiting. Calls such as ShowInterstitial change the state at once, while the resulting
 * events come out of a later Advance, even one of 0.0. The main fixture writes those events to a
 * journal and revenue to a separate list, and Take hands over the lines since the last look.
 * Settings have to be chosen before Ready, which builds the network from them. The last test
 * drives the network by the runner's frames instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"

namespace {

using platform::sdk::AdError;
using platform::sdk::AdFormat;
using platform::sdk::AdInfo;
using platform::sdk::AdReward;
using platform::sdk::BannerPosition;
using platform::sdk::SimulatedAdNetwork;
using platform::sdk::SimulatedAdSettings;
using Outcome = SimulatedAdNetwork::LoadOutcome;

const std::string kUnit = "unit-a";

// A ready network on explicit settings whose events are written into a journal.
class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // Starting values a test may change before it calls Ready. The delay for loading and the
    // duration of a show differ, so one cannot pass for the other.
    SimulatedAdNetworkTest() {
        settings.initDelay = 0.0;
        settings.loadDelay = 1.0;
        settings.showDuration = 5.0;
    }

    // Can be called again in one test: the old network is replaced by a fresh one with its own
    // handlers, while journal and paid keep their content.
    SimulatedAdNetwork& Ready() {
        network = std::make_unique<SimulatedAdNetwork>(settings);
        network->Initialize("key", [] {});
        // Even with an initDelay of 0 the network becomes ready in an Advance, not inside
        // Initialize.
        network->Advance(0.0);
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            // The handlers copy this string, since it is gone at the end of the loop pass and they
            // run later.
            const std::string f = platform::sdk::AdFormatName(format);
            auto& ev = network->Events(format);
            ev.OnLoaded.Add([this, f](const AdInfo& i) { Note(f + ".Loaded " + i.adUnitId); });
            ev.OnLoadFailed.Add(
                [this, f](const std::string& u, const AdError& e) { Note(f + ".LoadFailed " + u + " " + e.message); });
            ev.OnDisplayed.Add([this, f](const AdInfo& i) { Note(f + ".Displayed " + i.adUnitId); });
            ev.OnDisplayFailed.Add([this, f](const AdInfo& i, const AdError& e) {
                Note(f + ".DisplayFailed " + i.adUnitId + " " + e.message);
            });
            ev.OnClicked.Add([this, f](const AdInfo& i) { Note(f + ".Clicked " + i.adUnitId); });
            ev.OnHidden.Add([this, f](const AdInfo& i) { Note(f + ".Hidden " + i.adUnitId); });
            // Kept out of the journal, so expected event lines need not mention payments.
            ev.OnRevenuePaid.Add([this](const AdInfo& i) { paid.push_back(i); });
            ev.OnRewardReceived.Add([this, f](const AdInfo& i, const AdReward& r) {
                Note(f + ".Reward " + i.adUnitId + " " + r.label + " " + std::to_string(r.amount));
            });
        }
        return *network;
    }

    void Note(const std::string& line) { journal.push_back(line); }
    // Returns the lines and leaves the journal empty, so each check sees what came after the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    SimulatedAdSettings settings;
    std::unique_ptr<SimulatedAdNetwork> network;
    std::vector<std::string> journal;
    std::vector<AdInfo> paid;
};

TEST_F(SimulatedAdNetworkTest, LoadCompletesOnlyOnceTheSetDelayHasPassed) {
    settings.loadDelay = 2.0;
    SimulatedAdNetwork& net = Ready();
    net.LoadInterstitial(kUnit);
    net.Advance(1.9);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(net.IsInterstitialReady(kUnit));
    // Time adds up over calls: 1.9 and 0.1 together reach the delay of 2.0.
    net.Advance(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Interstitial.Loaded unit-a"});
    EXPECT_TRUE(net.IsInterstitialReady(kUnit));
}

TEST_F(SimulatedAdNetworkTest, ScriptedOutcomesComeFirstThenTheFillRateDecides) {
    // With a rate of 0 a fill can come from nowhere but the script, which makes the second result
    // a clear proof of it.
    settings.fillRate = 0.0;
    SimulatedAdNetwork& net = Ready();
    net.QueueLoadOutcome(kUnit, Outcome::NoFill);
    net.QueueLoadOutcome(kUnit, Outcome::Fill);
    const std::vector<std::string> expected = {
        "Rewarded.LoadFailed unit-a No fill", "Rewarded.Loaded unit-a",
        "Rewarded.LoadFailed unit-a No fill",  // script used up: a fill rate of 0 never fills
    };
    for (const std::string& line : expected) {
        net.LoadRewarded(kUnit);
        net.Advance(settings.loadDelay);
        EXPECT_EQ(Take(), std::vector<std::string>{line});
        if (net.IsRewardedReady(kUnit)) {  // use the ad up, so the next load is a new one
            net.ShowRewarded(kUnit, "p");
            net.Advance(settings.showDuration);
            Take();
        }
    }
    // Counts requests, not successes: two of the three loads failed.
    EXPECT_EQ(net.LoadCount(AdFormat::Rewarded, kUnit), 3);
}

TEST_F(SimulatedAdNetworkTest, TheFillRateDrawRepeatsForTheSameSeed) {
    // Returns one letter per load, F for filled and - for not, so two runs can be compared as
    // strings.
    auto draws = [](std::uint32_t seed) {
        SimulatedAdSettings s;
        s.initDelay = 0.0;
        s.loadDelay = 0.0;
        s.fillRate = 0.5;
        s.seed = seed;
        SimulatedAdNetwork net(s);
        net.Initialize("key", nullptr);
        net.Advance(0.0);
        std::string fills;
        net.Events(AdFormat::Interstitial).OnLoaded.Add([&](const AdInfo&) { fills += 'F'; });
        net.Events(AdFormat::Interstitial).OnLoadFailed.Add([&](const std::string&, const AdError&) { fills += '-'; });
        for (int i = 0; i < 32; ++i) {
            // A new unit each time, so no load meets an ad that is already there.
            net.LoadInterstitial("u" + std::to_string(i));
            net.Advance(0.0);
        }
        return fills;
    };
    const std::string first = draws(7);
    EXPECT_EQ(first, draws(7));
    // Both results must occur; otherwise a draw that always gave the same answer would pass the
    // comparison above.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(SimulatedAdNetworkTest, LoadsBeforeTheSdkIsReadyFail) {
    settings.initDelay = 0.5;
    // Built by hand, because Ready would have finished the initialization.
    network = std::make_unique<SimulatedAdNetwork>(settings);
    bool ready = false;
    std::string failure;
    network->Events(AdFormat::Interstitial).OnLoadFailed.Add([&](const std::string&, const AdError& e) {
        failure = e.message;
    });
    network->Initialize("key", [&] { ready = true; });
    // Asked for while initialization is still running. The failure arrives as an event in the next
    // Advance, and it does not stop the network from becoming ready at 0.1 + 0.4 = 0.5.
    network->LoadInterstitial(kUnit);
    network->Advance(0.1);
    EXPECT_EQ(failure, "SDK not initialized");
    EXPECT_FALSE(ready);
    network->Advance(0.4);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(network->IsInitialized());
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialIsUsedUpDisplaysPaysAndClosesAfterTheSetDuration) {
    settings.revenuePerImpression = 0.25;
    settings.networkName = "TestNet";
    SimulatedAdNetwork& net = Ready();
    net.LoadInterstitial(kUnit);
    net.Advance(1.0);
    Take();
    net.ShowInterstitial(kUnit, "NEXTSTAGE");
    // The ad is used up and the screen taken as soon as it is shown, before the Displayed event is
    // delivered.
    EXPECT_FALSE(net.IsInterstitialReady(kUnit));
    EXPECT_TRUE(net.IsShowingFullScreen());
    net.Advance(0.0);
    EXPECT_EQ(Take(), std::vector<std::string>{"Interstitial.Displayed unit-a"});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_DOUBLE_EQ(paid[0].revenue, 0.25);
    EXPECT_EQ(paid[0].adUnitId, kUnit);
    EXPECT_EQ(paid[0].networkName, "TestNet");
    EXPECT_EQ(paid[0].placement, "NEXTSTAGE");
    EXPECT_EQ(paid[0].format, AdFormat::Interstitial);

    // One step short of the duration of 5.0: nothing may close yet. The next 0.1 completes it.
    net.Advance(4.9);
    EXPECT_TRUE(Take().empty());
    net.Advance(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Interstitial.Hidden unit-a"});
    EXPECT_FALSE(net.IsShowingFullScreen());
    EXPECT_EQ(net.ShowCount(kUnit), 1);
}

// Whether the simulated player skips: from the setting, or from the script, which comes first.
struct SkipCase {
    bool setting;
    std::vector<bool> script;
    bool rewarded;
};

TEST_F(SimulatedAdNetworkTest, ARewardedAdReportsTheRewardJustBeforeClosingUnlessThePlayerSkips) {
    // The first two cases follow the setting, as their script is empty. In the last two the script
    // says the opposite of the setting and wins.
    const SkipCase cases[] = {{false, {}, true}, {true, {}, false}, {false, {true}, false}, {true, {false}, true}};
    for (const SkipCase& c : cases) {
        settings.userSkipsRewarded = c.setting;
        // A new network for each case, so no queued skip or loaded ad carries over.
        SimulatedAdNetwork& net = Ready();
        for (bool skip : c.script) net.QueueRewardedSkip(skip);
        net.LoadRewarded(kUnit);
        net.Advance(1.0);
        net.ShowRewarded(kUnit, "GETITEM");
        net.Advance(0.0);
        // Drops the Loaded and Displayed lines, leaving the end of the show.
        Take();
        net.Advance(settings.showDuration);
        std::vector<std::string> expected;
        if (c.rewarded) expected.push_back("Rewarded.Reward unit-a Reward 1");
        // Hidden comes in either case; a skip takes away the reward line alone. The order matters,
        // as the reward must be known before the ad closes.
        expected.push_back("Rewarded.Hidden unit-a");
        EXPECT_EQ(Take(), expected) << "skip setting " << c.setting;
    }
}

TEST_F(SimulatedAdNetworkTest, ShowingFailsForAnAdNotReadyOrWhileAnotherIsOnScreen) {
    SimulatedAdNetwork& net = Ready();
    // Nothing has been loaded, so the refusal comes as a DisplayFailed event.
    net.ShowInterstitial(kUnit, "p");
    net.Advance(0.0);
    EXPECT_EQ(Take(), std::vector<std::string>{"Interstitial.DisplayFailed unit-a Ad not ready"});

    net.LoadInterstitial(kUnit);
    net.LoadRewarded("unit-b");
    net.Advance(1.0);
    net.ShowInterstitial(kUnit, "p");
    // Refused because the interstitial took the screen one call earlier, although no Displayed
    // event has been delivered yet.
    net.ShowRewarded("unit-b", "p");
    Take();
    net.Advance(0.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Interstitial.Displayed unit-a",
                                                "Rewarded.DisplayFailed unit-b Another ad is already showing"}));
    // A refused show does not use the ad up.
    EXPECT_TRUE(net.IsRewardedReady("unit-b"));
}

TEST_F(SimulatedAdNetworkTest, ABannerIsDrawnWhileShownAndLoadedAndPaysOncePerShowing) {
    SimulatedAdNetwork& net = Ready();
    // Creating the banner also starts its load; there is no separate load call.
    net.CreateBanner(kUnit, BannerPosition::TopCenter, "PLAY");
    net.ShowBanner(kUnit);
    EXPECT_FALSE(net.IsBannerDrawn(kUnit));  // still loading
    net.Advance(1.0);
    // Lets events that followed from the load in the previous step arrive before payments are
    // counted.
    net.Advance(0.0);
    EXPECT_TRUE(net.IsBannerDrawn(kUnit));
    EXPECT_EQ(paid.size(), 1u);
    // Already on screen, so this is the same showing and pays nothing more.
    net.ShowBanner(kUnit);
    net.Advance(0.0);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(net.Click(kUnit));
    net.HideBanner(kUnit);
    EXPECT_FALSE(net.IsBannerDrawn(kUnit));
    EXPECT_FALSE(net.Click(kUnit));
    // Showing after a hide counts as a new showing and pays again. The journal has a single Loaded
    // line, so the banner did not have to load a second time.
    net.ShowBanner(kUnit);
    net.Advance(0.0);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid.back().placement, "PLAY");
    EXPECT_EQ(Take(), (std::vector<std::string>{"Banner.Loaded unit-a", "Banner.Clicked unit-a"}));
}

TEST_F(SimulatedAdNetworkTest, ABannerDestroyedWhileLoadingNeverReportsTheLoad) {
    SimulatedAdNetwork& net = Ready();
    net.CreateBanner(kUnit, BannerPosition::TopCenter, "PLAY");
    net.DestroyBanner(kUnit);
    // The moment the load would have finished; its result must have been dropped with the banner.
    net.Advance(1.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(net.IsBannerDrawn(kUnit));
}

// The handler asks for a new load with no delay. If its result came in the same Advance, that call
// would never return; here loads rises by one for each Advance.
TEST_F(SimulatedAdNetworkTest, EventsCausedByAHandlerComeAtTheNextAdvanceAtTheEarliest) {
    settings.loadDelay = 0.0;
    SimulatedAdNetwork& net = Ready();
    int loads = 0;
    net.Events(AdFormat::Interstitial).OnLoadFailed.Add([&](const std::string& u, const AdError&) {
        ++loads;
        net.LoadInterstitial(u);  // retrying at once must not spin inside one advance
    });
    // Changed on the running network, because Ready has already built it.
    net.settings().fillRate = 0.0;
    net.LoadInterstitial(kUnit);
    net.Advance(0.0);
    EXPECT_EQ(loads, 1);
    net.Advance(0.0);
    EXPECT_EQ(loads, 2);
}

class SimulatedAdNetworkFrameTest : public platform::testing::EngineTest {};

TEST_F(SimulatedAdNetworkFrameTest, TheRunnersFramesAdvanceTheInstalledNetwork) {
    SimulatedAdSettings s;
    s.initDelay = 0.0;
    s.loadDelay = 1.0;
    // The installed network is shared by the whole program, so the earlier one is kept and put
    // back at the end.
    auto previous = platform::sdk::Ads::Network();
    auto net = SimulatedAdNetwork::InstallOn(runner, s);
    EXPECT_EQ(platform::sdk::Ads::Network(), net);
    net->Initialize("key", [&] { net->LoadInterstitial(kUnit); });
    runner.RunFrame();  // ready; the load starts
    // The load starts in the first frame and takes 1.0 s, which is 60 frames: after 59 it is not
    // ready, after one more it is.
    runner.RunFrames(59);
    EXPECT_FALSE(net->IsInterstitialReady(kUnit));
    runner.RunFrame();
    EXPECT_TRUE(net->IsInterstitialReady(kUnit));
    // Uninstalling comes before the reset, so that the installed pointer does not keep the network
    // alive for the last frame.
    platform::sdk::Ads::SetNetwork(previous);
    net.reset();
    runner.RunFrame();  // the hook outlives the network harmlessly
}

}  // namespace
