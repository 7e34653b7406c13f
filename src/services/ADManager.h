#pragma once
// The one entry point for banner, interstitial and rewarded ads, by placement. It keeps banners
// and interstitials from an ad-free player (rewarded ads are offered to everyone), times the
// next-stage interstitial, and hands every request to its ad back end.
//
// The timed interstitial counts wall-clock time, brought up to date every frame while
// isInterstitialTimer is set: the game scene sets it, the four stage-end and pause popups clear
// it while they are open, and what passed meanwhile is added once it runs again.
//
// It keeps its object across scene loads, since it holds the count and the scene subscription.
#include <chrono>
#include <functional>
#include <memory>

#include "common/Singleton.h"
#include "services/AdBase.h"

// The number of the stage being played or about to be played, for the timed interstitial. The
// stage progress provides it; without one in the loaded scenes the timed interstitial stays off.
class IStageNumberSource {
public:
    virtual ~IStageNumberSource() = default;
    virtual int CurrentStageNumber() const = 0;
};

class ADManager : public Singleton<ADManager> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using WallClock = std::function<TimePoint()>;

    ADManager();
    ~ADManager() override;

    std::unique_ptr<AdBase> adBase;
    // The timed-interstitial clock runs; written directly by the scene change and four popups.
    bool isInterstitialTimer = false;
    // The last moment up to which time has been counted.
    TimePoint timer;
    // Seconds counted toward the next timed interstitial.
    double interstitialTimer = 0.0;
    // The count must exceed this.
    double interstitialCycle = 120.0;
    // The stage number must exceed this.
    int interstitialStage = 15;

    // The clock it counts by: the platform's calendar clock unless replaced (tests, replays).
    WallClock wallClock;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner(EBannerKind kind);
    void HideBanner(EBannerKind kind);
    void ShowInterstitial(EInterstitialKind kind);
    // Without the ad-free gate.
    void ShowInterstitialWithReward(EInterstitialKind kind);
    // The next-stage interstitial once more than interstitialCycle seconds were counted.
    void ShowCycleInterstitial();
    // Offered to every player. The action runs at most once, on the main thread, only when the
    // ad service reports the reward; nothing is called on failure or when the player closes the
    // ad early, so the caller ends its own wait.
    void ShowReward(ERewardedKind kind, RewardAction action);
    bool IsinterstitialAdLoad(EInterstitialKind kind);
    void SetInterstitialTimer(bool value) { isInterstitialTimer = value; }

private:
    TimePoint Now() const;
    static bool IsAdsFree();

    int sceneListener_ = 0;
};
