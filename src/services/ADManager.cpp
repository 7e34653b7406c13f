#include "services/ADManager.h"

#include <cstdlib>

#include "platform/device/Calendar.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "services/LocalAdContainer.h"
#include "services/MaxContainer.h"
#include "services/PlayerData.h"

namespace {
// The one place that picks the ad back end, by the setting $FIZZLE_ADS: "network" for the second
// ad network, "local" for one unit per placement on the local network, anything else the
// mediation back end. Each runs over the installed ad SDK.
std::unique_ptr<AdBase> MakeAdBackEnd() {
    const char* setting = std::getenv("FIZZLE_ADS");
    const std::string name = setting ? setting : "";
    if (name == "network") return std::make_unique<AdmobContainer>();
    if (name == "local") return std::make_unique<LocalAdContainer>();
    return std::make_unique<MaxContainer>();
}

const std::string kGameScene = "GameScene";
}  // namespace

ADManager::ADManager() : adBase(MakeAdBackEnd()) { timer = Now(); }

ADManager::~ADManager() = default;

// The device's calendar clock, in whole seconds, unless a test or replay put its own in.
ADManager::TimePoint ADManager::Now() const {
    return wallClock ? wallClock() : std::chrono::system_clock::from_time_t(platform::Calendar::NowInstant());
}

void ADManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

void ADManager::Start() {
    adBase->Init();
    sceneListener_ = platform::Engine::Current().AddActiveSceneChangedListener(
        [this](const std::string& /*oldScene*/, const std::string& newScene) {
            isInterstitialTimer = newScene == kGameScene;
        });
}

void ADManager::OnDestroy() {
    if (sceneListener_ != 0 && platform::Engine::HasCurrent())
        platform::Engine::Current().RemoveActiveSceneChangedListener(sceneListener_);
    sceneListener_ = 0;
}

// While the clock holds, the mark stays put, so the first running frame adds the whole time
// meanwhile. A clock set back adds nothing until it passes the mark again.
void ADManager::Update() {
    if (!isInterstitialTimer) return;
    const TimePoint now = Now();
    if (now > timer) {
        interstitialTimer += std::chrono::duration<double>(now - timer).count();
        timer = now;
    }
}

// No record yet means no purchase seen yet: the player is treated as not ad-free.
bool ADManager::IsAdsFree() {
    const PlayerData* player = PlayerData::GetInstance();
    return player && player->IsAdsFree();
}

void ADManager::ShowBanner(EBannerKind kind) {
    if (IsAdsFree()) return;
    adBase->ShowBannerAd(kind);
}

void ADManager::HideBanner(EBannerKind kind) {
    if (IsAdsFree()) return;
    adBase->HideBannerAd(kind);
}

void ADManager::ShowInterstitial(EInterstitialKind kind) {
    if (IsAdsFree()) return;
    adBase->ShowInterstitialAd(kind);
}

void ADManager::ShowInterstitialWithReward(EInterstitialKind kind) { adBase->ShowInterstitialAd(kind); }

void ADManager::ShowCycleInterstitial() {
    if (!(interstitialTimer > interstitialCycle)) return;
    if (!adBase->IsInterstitialAdLoaded(EInterstitialKind::NEXTSTAGE)) return;
    const IStageNumberSource* stage = platform::FindObjectOfType<IStageNumberSource>();
    if (!stage) {
        platform::Log::Error("ADManager: no stage number in the loaded scenes; the timed interstitial is skipped");
        return;
    }
    if (!(stage->CurrentStageNumber() > interstitialStage)) return;
    if (IsAdsFree()) return;
    adBase->ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
    interstitialTimer = 0.0;
}

void ADManager::ShowReward(ERewardedKind kind, RewardAction action) { adBase->ShowRewardAd(kind, std::move(action)); }

bool ADManager::IsinterstitialAdLoad(EInterstitialKind kind) { return adBase->IsInterstitialAdLoaded(kind); }
