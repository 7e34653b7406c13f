#pragma once
// A local ad network that behaves like an ad SDK without any network: loads complete after a
// delay, fill or fail as set, full-screen ads close after a set time and rewarded ads pay their
// reward unless the simulated player skips. Time is the frame's: Advance is called once a frame
// (DriveFrom hooks it into a Runner), and every event fires inside Advance, on the main thread.
// Outcomes are deterministic: a scripted queue per ad unit first, else a seeded draw on the fill
// rate.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkTimeline.h"
#include "platform/sdk/ads/AdNetwork.h"

namespace platform {
class Runner;
}

namespace platform::sdk {

struct SimulatedAdSettings {
    // Seconds from Initialize to ready.
    double initDelay = 0.5;
    // Seconds from a load request to its loaded or failed event.
    double loadDelay = 1.0;
    // Share of loads that fill, 0 to 1, when no outcome is scripted for the unit.
    double fillRate = 1.0;
    std::uint32_t seed = 1;
    // Seconds an interstitial or rewarded ad stays on screen before it closes.
    double showDuration = 5.0;
    // The simulated player closes rewarded ads before earning the reward (unless scripted).
    bool userSkipsRewarded = false;
    // Paid per impression, in US dollars.
    double revenuePerImpression = 0.01;
    std::string networkName = "LocalAds";
    AdReward reward{"Reward", 1};
    std::string noFillMessage = "No fill";
    // What a native ad delivers; no images when nativeImages is empty.
    NativeAdContent nativeAd{"", "NativeAd_Icon", "A puzzle for you", {"NativeAd_Image"}, "Match three and more."};
};

class SimulatedAdNetwork final : public IAdNetwork {
public:
    enum class LoadOutcome { Fill, NoFill };
    static constexpr int kErrorNotInitialized = -1;
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotReady = -2;
    static constexpr int kErrorAlreadyShowing = -3;

    explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});

    // Makes a network, installs it as the game's SDK and drives it from the runner's frames.
    static std::shared_ptr<SimulatedAdNetwork> InstallOn(Runner& runner, SimulatedAdSettings settings = {});
    // Advances the network by the frame time at the start of each of the runner's frames, while
    // the network lives.
    static void DriveFrom(Runner& runner, const std::shared_ptr<SimulatedAdNetwork>& network);

    // Read at each load or show; changes apply to the next ones.
    SimulatedAdSettings& settings() { return settings_; }
    // Restarts the fill-rate draw.
    void Reseed(std::uint32_t seed) { rng_.seed(seed); }
    // The next loads of the unit end as given, in order, before the fill rate is consulted.
    void QueueLoadOutcome(const std::string& adUnitId, LoadOutcome outcome);
    // The next rewarded showings: true when the player closes before the reward, in order,
    // before userSkipsRewarded is consulted.
    void QueueRewardedSkip(bool skips);
    // The simulated player taps the ad on screen (the full-screen ad, or a drawn banner).
    // False when that unit shows nothing.
    bool Click(const std::string& adUnitId);

    // Delivers, in time order, every event due by now + seconds. Events that handlers cause
    // during this call come at the next call at the earliest.
    void Advance(double seconds) { timeline_.Advance(seconds); }
    double now() const { return timeline_.now(); }
    SdkTimeline& timeline() { return timeline_; }

    // What is on screen, for tests and headless checks.
    bool IsBannerDrawn(const std::string& adUnitId) const;
    bool IsShowingFullScreen() const { return showing_.has_value(); }
    const std::string& ShowingUnit() const;
    // Full-screen showings started for the unit.
    int ShowCount(const std::string& adUnitId) const;
    // Loads started for the unit of that format.
    int LoadCount(AdFormat format, const std::string& adUnitId) const;

    // IAdNetwork
    void Initialize(const std::string& sdkKey, std::function<void()> onReady) override;
    bool IsInitialized() const override { return initialized_; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        ShowFullScreen(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewarded(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedReady(const std::string& adUnitId) const override { return IsReady(AdFormat::Rewarded, adUnitId); }
    void ShowRewarded(const std::string& adUnitId, const std::string& placement) override {
        ShowFullScreen(AdFormat::Rewarded, adUnitId, placement);
    }
    AdFormatEvents& Events(AdFormat format) override { return events_[static_cast<int>(format)]; }
    void LoadNativeAd(const std::string& adUnitId, std::function<void(std::shared_ptr<const NativeAdContent>)> onLoaded,
                      std::function<void(const AdError&)> onFailed) override;
    bool RegisterNativeAdObjects(const NativeAdContent& ad, const std::string& iconObject,
                                 const std::string& bodyObject) override;
    // Native loads started for the unit.
    int NativeLoadCount(const std::string& adUnitId) const;

private:
    using Key = std::pair<AdFormat, std::string>;
    enum class LoadState { None, Loading, Ready };
    struct Unit {
        LoadState load = LoadState::None;
        // A fresh number for every load, so a completion that a newer load or a destroyed
        // banner has overtaken is dropped.
        std::uint64_t generation = 0;
        int loads = 0;
        int shows = 0;
        bool bannerCreated = false;
        bool bannerVisible = false;
        std::string placement;
    };
    void Schedule(double delay, std::function<void()> fire) { timeline_.Schedule(delay, std::move(fire)); }
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement);
    bool DrawFills(const std::string& adUnitId);
    AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement, double revenue = 0.0) const;
    void PayBannerImpression(const std::string& adUnitId);
    const Unit* Find(AdFormat format, const std::string& adUnitId) const;

    SimulatedAdSettings settings_;
    std::mt19937 rng_;
    SdkTimeline timeline_;
    std::uint64_t nextGeneration_ = 0;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> readyCallbacks_;
    std::map<Key, Unit> units_;
    std::map<std::string, std::deque<LoadOutcome>> scriptedLoads_;
    std::deque<bool> scriptedSkips_;
    std::map<std::string, int> nativeLoads_;
    // The full-screen ad on screen: its format and unit.
    std::optional<Key> showing_;
    std::string showingPlacement_;
    AdFormatEvents events_[3];
};

}  // namespace platform::sdk
