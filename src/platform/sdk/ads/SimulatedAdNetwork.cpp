/*
 * Plays an ad SDK inside the process. Requests change the state of a unit, keyed by format and id,
 * and their answers are scheduled as calls that run when the runner's frame advances the timeline,
 * so no event fires inside the request that caused it. Loads fail until the delay begun by
 * Initialize has passed. A full-screen unit goes from loading to ready and is used up by its
 * showing, while a banner stays loaded and pays when it becomes both visible and loaded.
 */
#include "platform/sdk/ads/SimulatedAdNetwork.h"

#include "platform/log/Log.h"
#include "platform/loop/Runner.h"

namespace platform::sdk {

namespace {
// ShowingUnit returns a reference, so the "no unit" answer has to be an object that outlives the
// call.
const std::string kNoUnit;
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings)
    : settings_(std::move(settings)), rng_(settings_.seed) {}

// The runner's hook holds only a weak reference. The installed slot and the returned pointer keep
// the network alive; once every owner lets go, its scheduled calls are no longer delivered.
std::shared_ptr<SimulatedAdNetwork> SimulatedAdNetwork::InstallOn(Runner& runner, SimulatedAdSettings settings) {
    auto network = std::make_shared<SimulatedAdNetwork>(std::move(settings));
    Ads::SetNetwork(network);
    DriveFrom(runner, network);
    return network;
}

void SimulatedAdNetwork::DriveFrom(Runner& runner, const std::shared_ptr<SimulatedAdNetwork>& network) {
    SdkTimeline::DriveFrom(runner, network);
}

void SimulatedAdNetwork::QueueLoadOutcome(const std::string& adUnitId, LoadOutcome outcome) {
    scriptedLoads_[adUnitId].push_back(outcome);
}

void SimulatedAdNetwork::QueueRewardedSkip(bool skips) { scriptedSkips_.push_back(skips); }

// Calls made while the start is under way join it: their callbacks are queued and run together.
// After the start, a callback is still delivered later, not from inside this call.
void SimulatedAdNetwork::Initialize(const std::string& /*sdkKey*/, std::function<void()> onReady) {
    if (initialized_) {
        if (onReady) Schedule(0.0, std::move(onReady));
        return;
    }
    if (onReady) readyCallbacks_.push_back(std::move(onReady));
    if (initializing_) return;
    initializing_ = true;
    Schedule(settings_.initDelay, [this] {
        // Both flags change before the callbacks run, so a callback can request a load straight
        // away.
        initialized_ = true;
        initializing_ = false;
        auto callbacks = std::exchange(readyCallbacks_, {});
        for (auto& callback : callbacks) callback();
    });
}

const SimulatedAdNetwork::Unit* SimulatedAdNetwork::Find(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return it == units_.end() ? nullptr : &it->second;
}

AdInfo SimulatedAdNetwork::Info(AdFormat format, const std::string& adUnitId, const std::string& placement,
                                double revenue) const {
    return AdInfo{adUnitId, format, settings_.networkName, placement, revenue};
}

// A queued outcome for the unit goes before fillRate. The generator is used only for rates
// strictly between 0 and 1, so scripted loads leave the random sequence untouched. With a rate of
// 0.25, a draw of 0.1 fills and 0.6 does not.
bool SimulatedAdNetwork::DrawFills(const std::string& adUnitId) {
    auto scripted = scriptedLoads_.find(adUnitId);
    if (scripted != scriptedLoads_.end() && !scripted->second.empty()) {
        const LoadOutcome outcome = scripted->second.front();
        scripted->second.pop_front();
        return outcome == LoadOutcome::Fill;
    }
    if (settings_.fillRate >= 1.0) return true;
    // Written as a negation so that a NaN rate also ends here, as no fill.
    if (!(settings_.fillRate > 0.0)) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < settings_.fillRate;
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) {
        Schedule(0.0, [this, format, adUnitId] {
            Events(format).OnLoadFailed.Invoke(adUnitId, AdError{kErrorNotInitialized, "SDK not initialized"});
        });
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // A repeated request adds no second answer; the outcome of the running load serves both.
    if (unit.load == LoadState::Loading) return;
    if (unit.load == LoadState::Ready) {
        // Already filled: the SDK simply reports it again.
        Schedule(0.0, [this, format, adUnitId] {
            // Checked again on delivery, because the ad may have been shown or the banner
            // destroyed since the request. It also guarantees that Find is not null below.
            if (IsReady(format, adUnitId))
                Events(format).OnLoaded.Invoke(Info(format, adUnitId, Find(format, adUnitId)->placement));
        });
        return;
    }
    unit.load = LoadState::Loading;
    ++unit.loads;
    // Marks which load an answer belongs to. If a banner loading under generation 4 is created
    // again, CreateBanner sets 5 and the new load 6, so the answer carrying 4 is dropped. The
    // counter is shared by all units, so a destroyed and recreated unit cannot match an old answer
    // either.
    const std::uint64_t generation = unit.generation = ++nextGeneration_;
    // Drawn at the request, so queued outcomes are used up in the order of the loads that start.
    const bool fills = DrawFills(adUnitId);
    Schedule(settings_.loadDelay, [this, format, adUnitId, generation, fills] {
        auto it = units_.find({format, adUnitId});
        if (it == units_.end() || it->second.generation != generation) return;
        Unit& loaded = it->second;
        if (!fills) {
            // Set before the event, so a handler can retry the load from inside OnLoadFailed.
            loaded.load = LoadState::None;
            Events(format).OnLoadFailed.Invoke(adUnitId, AdError{kErrorNoFill, settings_.noFillMessage});
            return;
        }
        loaded.load = LoadState::Ready;
        // Read before the event: a handler that calls ShowBanner pays the impression there, and
        // reading afterwards would pay it twice. The handler may also destroy the banner, which
        // leaves the reference invalid.
        const bool drawnNow = format == AdFormat::Banner && loaded.bannerVisible;
        Events(format).OnLoaded.Invoke(Info(format, adUnitId, loaded.placement));
        if (drawnNow) PayBannerImpression(adUnitId);
    });
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = Find(format, adUnitId);
    return initialized_ && unit && unit->load == LoadState::Ready;
}

void SimulatedAdNetwork::ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = Info(format, adUnitId, placement);
    auto failLater = [this, format, info](AdError error) {
        Schedule(0.0, [this, format, info, error] { Events(format).OnDisplayFailed.Invoke(info, error); });
    };
    if (!IsReady(format, adUnitId)) return failLater({kErrorNotReady, "Ad not ready"});
    if (showing_) return failLater({kErrorAlreadyShowing, "Another ad is already showing"});

    Unit& unit = units_[{format, adUnitId}];
    // Used up when the showing starts, so the next ad can load while this one is on screen.
    unit.load = LoadState::None;
    ++unit.shows;
    const Key key{format, adUnitId};
    showing_ = key;
    showingPlacement_ = placement;
    bool skips = false;
    if (format == AdFormat::Rewarded) {
        skips = settings_.userSkipsRewarded;
        // Only an accepted rewarded showing takes a queued skip; interstitials and refused
        // showings leave the queue alone.
        if (!scriptedSkips_.empty()) {
            skips = scriptedSkips_.front();
            scriptedSkips_.pop_front();
        }
    }
    const AdInfo paid = Info(format, adUnitId, placement, settings_.revenuePerImpression);
    // Scheduled ahead of the closing call, so the display is still reported first if showDuration
    // is 0.
    Schedule(0.0, [this, format, info, paid] {
        Events(format).OnDisplayed.Invoke(info);
        Events(format).OnRevenuePaid.Invoke(paid);
    });
    Schedule(settings_.showDuration, [this, format, key, info, skips, reward = settings_.reward] {
        if (format == AdFormat::Rewarded && !skips) Events(format).OnRewardReceived.Invoke(info, reward);
        // Cleared between the two events: a handler of OnHidden can show the next full-screen ad,
        // while one started from the reward handler is refused as already showing.
        if (showing_ == key) showing_.reset();
        Events(format).OnHidden.Invoke(info);
    });
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/,
                                      const std::string& placement) {
    Unit& unit = units_[{AdFormat::Banner, adUnitId}];
    unit.bannerCreated = true;
    unit.bannerVisible = false;
    unit.placement = placement;
    // Without this reset, Load would return early for a unit that is loading, or report the old
    // banner's ad again for one that is ready.
    unit.load = LoadState::None;
    unit.generation = ++nextGeneration_;  // a load still running belonged to the old banner
    Load(AdFormat::Banner, adUnitId);
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    auto it = units_.find({AdFormat::Banner, adUnitId});
    if (it == units_.end() || !it->second.bannerCreated) {
        Log::Error("Ads: no banner was made for the unit '" + adUnitId + "'");
        return;
    }
    Unit& unit = it->second;
    if (unit.bannerVisible) return;
    unit.bannerVisible = true;
    // A banner still loading is paid by Load when its fill arrives. Hiding and showing a loaded
    // banner again pays another impression.
    if (unit.load == LoadState::Ready) PayBannerImpression(adUnitId);
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    auto it = units_.find({AdFormat::Banner, adUnitId});
    if (it == units_.end() || !it->second.bannerCreated) {
        Log::Error("Ads: no banner was made for the unit '" + adUnitId + "'");
        return;
    }
    it->second.bannerVisible = false;
}

// Erasing the unit also drops its load count, and the answer of a running load finds no unit and
// is ignored.
void SimulatedAdNetwork::DestroyBanner(const std::string& adUnitId) { units_.erase({AdFormat::Banner, adUnitId}); }

void SimulatedAdNetwork::PayBannerImpression(const std::string& adUnitId) {
    const Unit* unit = Find(AdFormat::Banner, adUnitId);
    // The unit can be gone here, when a handler of OnLoaded destroyed the banner just before Load
    // asked for the payment.
    const AdInfo paid =
        Info(AdFormat::Banner, adUnitId, unit ? unit->placement : kNoUnit, settings_.revenuePerImpression);
    Schedule(0.0, [this, paid] { Events(AdFormat::Banner).OnRevenuePaid.Invoke(paid); });
}

// A full-screen ad with this id is tried before a banner. The details are copied at the tap, so
// the event arrives even if the ad closes first.
bool SimulatedAdNetwork::Click(const std::string& adUnitId) {
    if (showing_ && showing_->second == adUnitId) {
        const AdInfo info = Info(showing_->first, adUnitId, showingPlacement_);
        const AdFormat format = showing_->first;
        Schedule(0.0, [this, format, info] { Events(format).OnClicked.Invoke(info); });
        return true;
    }
    if (IsBannerDrawn(adUnitId)) {
        const AdInfo info = Info(AdFormat::Banner, adUnitId, Find(AdFormat::Banner, adUnitId)->placement);
        Schedule(0.0, [this, info] { Events(AdFormat::Banner).OnClicked.Invoke(info); });
        return true;
    }
    return false;
}

bool SimulatedAdNetwork::IsBannerDrawn(const std::string& adUnitId) const {
    const Unit* unit = Find(AdFormat::Banner, adUnitId);
    return unit && unit->bannerCreated && unit->bannerVisible && unit->load == LoadState::Ready;
}

const std::string& SimulatedAdNetwork::ShowingUnit() const { return showing_ ? showing_->second : kNoUnit; }

// Sums accepted showings of both full-screen formats under the same id; banners are left out.
int SimulatedAdNetwork::ShowCount(const std::string& adUnitId) const {
    int shows = 0;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        if (const Unit* unit = Find(format, adUnitId)) shows += unit->shows;
    return shows;
}

// Counts loads actually started, not requests refused before the start, merged into a running load
// or answered from a ready ad.
int SimulatedAdNetwork::LoadCount(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = Find(format, adUnitId);
    return unit ? unit->loads : 0;
}

// Unlike Load, every call counts, even before the start, and gets its own answer. It draws from
// the same queue of scripted outcomes as the other formats of that id.
void SimulatedAdNetwork::LoadNativeAd(const std::string& adUnitId,
                                      std::function<void(std::shared_ptr<const NativeAdContent>)> onLoaded,
                                      std::function<void(const AdError&)> onFailed) {
    ++nativeLoads_[adUnitId];
    if (!initialized_) {
        Schedule(0.0, [onFailed] {
            if (onFailed) onFailed(AdError{kErrorNotInitialized, "SDK not initialized"});
        });
        return;
    }
    const bool fills = DrawFills(adUnitId);
    auto ad = std::make_shared<NativeAdContent>(settings_.nativeAd);
    ad->adUnitId = adUnitId;
    Schedule(settings_.loadDelay, [this, fills, ad, onLoaded, onFailed] {
        if (fills && onLoaded) onLoaded(ad);
        if (!fills && onFailed) onFailed(AdError{kErrorNoFill, settings_.noFillMessage});
    });
}

bool SimulatedAdNetwork::RegisterNativeAdObjects(const NativeAdContent& ad, const std::string& iconObject,
                                                 const std::string& bodyObject) {
    return !ad.adUnitId.empty() && !iconObject.empty() && !bodyObject.empty();
}

int SimulatedAdNetwork::NativeLoadCount(const std::string& adUnitId) const {
    auto it = nativeLoads_.find(adUnitId);
    return it == nativeLoads_.end() ? 0 : it->second;
}

}  // namespace platform::sdk
