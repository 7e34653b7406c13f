#pragma once
// An ad manager on the local simulated ad network, driven by the runner's frames, with a player
// record, a stage number and a hand-set wall clock.
#include <chrono>
#include <memory>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "services/ADManager.h"
#include "services/LocalAdContainer.h"
#include "services/PlayerData.h"

namespace ads_testing {

// Stands in for the stage progress.
class FakeStage : public platform::Component, public IStageNumberSource {
public:
    int number = 16;
    int CurrentStageNumber() const override { return number; }
};

class AdsTest : public platform::testing::EngineTest {
protected:
    static constexpr double kLoadDelay = 0.5;
    static constexpr double kShowDuration = 2.0;

    AdsTest() : backEnd_("FIZZLE_ADS", std::string("local")) {
        // Every ad step writes a debug line; keep the console readable. Errors still count.
        platform::Log::SetQuiet(true);
        platform::sdk::SimulatedAdSettings s;
        s.initDelay = 0.0;
        s.loadDelay = kLoadDelay;
        s.showDuration = kShowDuration;
        previousNetwork_ = platform::sdk::Ads::Network();
        network = platform::sdk::SimulatedAdNetwork::InstallOn(runner, s);

        engine.RegisterScene("GameScene", [](platform::Scene&) {});
        engine.RegisterScene("MainScene", [](platform::Scene&) {});

        platform::GameObject* record = platform::GameObject::Create("PlayerData");
        player = record->AddComponent<PlayerData>();
        platform::DontDestroyOnLoad(record);

        ads = platform::GameObject::Create("ADManager")->AddComponent<ADManager>();
        ads->wallClock = [this] { return now; };
        ads->timer = now;
    }
    ~AdsTest() override { platform::sdk::Ads::SetNetwork(previousNetwork_); }
    // These tests count the shows of each placement's own unit.
    platform::testing::ScopedEnv backEnd_;
    void TearDown() override {
        if (!errorsExpected_) {
            EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
        }
    }

    // For tests that provoke error lines (failed loads or shows) on purpose.
    void ExpectErrors() { errorsExpected_ = true; }

    // The first frames: the manager starts its back end and every placement loads.
    void StartAds() {
        runner.RunUntil([&] { return ads->IsinterstitialAdLoad(EInterstitialKind::NEXTSTAGE); }, 600);
    }
    // Frames enough for a full-screen ad to close and its placement to load again.
    void RunPastShowing() { runner.RunFrames(static_cast<int>((kShowDuration + kLoadDelay) * 60) + 10); }

    FakeStage* AddStage(int number) {
        FakeStage* stage = platform::GameObject::Create("Stage")->AddComponent<FakeStage>();
        stage->number = number;
        return stage;
    }
    // Moves the wall clock and lets one frame count it.
    void Pass(double seconds) {
        now += std::chrono::duration_cast<ADManager::TimePoint::duration>(std::chrono::duration<double>(seconds));
        runner.RunFrame();
    }

    int Shows(EInterstitialKind kind) const { return network->ShowCount(LocalAdContainer::UnitId(kind)); }
    int Shows(ERewardedKind kind) const { return network->ShowCount(LocalAdContainer::UnitId(kind)); }
    bool BannerDrawn() const { return network->IsBannerDrawn(LocalAdContainer::UnitId(EBannerKind::PLAY)); }

    platform::testing::ScopedPrefs prefs;
    std::shared_ptr<platform::sdk::IAdNetwork> previousNetwork_;
    std::shared_ptr<platform::sdk::SimulatedAdNetwork> network;
    ADManager::TimePoint now = ADManager::TimePoint{} + std::chrono::hours(24 * 365 * 50);
    PlayerData* player = nullptr;
    ADManager* ads = nullptr;

private:
    bool errorsExpected_ = false;
};

}  // namespace ads_testing
