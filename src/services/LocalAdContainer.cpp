/*
 * Keeps a slot with a unit id and a loaded flag for each ad placement and turns SDK events into
 * calls about placements. Init fills the three tables, starts the SDK and subscribes; the start
 * callback requests an ad for each placement. Load, display and close events name a unit id, which
 * PlacementOf maps back to a placement before the flag changes or a handler method is called. The
 * flag goes up on a load and down when the load fails or the ad is used.
 */
#include "services/LocalAdContainer.h"

#include <utility>

#include "platform/log/Log.h"

using platform::sdk::AdError;
using platform::sdk::AdFormat;
using platform::sdk::AdFormatEvents;
using platform::sdk::AdInfo;
using platform::sdk::AdReward;

namespace {
// The placement whose unit an SDK event names, or null.
template <class Map>
const typename Map::key_type* PlacementOf(const Map& table, const std::string& adUnitId) {
    // Searches by unit id from slot to slot. The pointer returned leads to the key inside the
    // table, so it lasts as long as that entry does. The handlers ignore an event whose unit
    // belongs to no placement.
    for (const auto& [kind, slot] : table)
        if (slot.AdKey == adUnitId) return &kind;
    return nullptr;
}
}  // namespace

std::string LocalAdContainer::UnitId(EBannerKind kind, const std::string& prefix) {
    // The format in the middle keeps equal kind names of different formats apart. A prefix "x-"
    // and a kind named "main" would give "x-banner-main" here and "x-rewarded-main" for a rewarded
    // ad.
    return prefix + "banner-" + AdKindName(kind);
}
std::string LocalAdContainer::UnitId(EInterstitialKind kind, const std::string& prefix) {
    return prefix + "interstitial-" + AdKindName(kind);
}
std::string LocalAdContainer::UnitId(ERewardedKind kind, const std::string& prefix) {
    return prefix + "rewarded-" + AdKindName(kind);
}

void LocalAdContainer::Init() {
    // A filled banner table marks a container that was already set up, so a second Init neither
    // resets the loaded flags nor subscribes again.
    if (!bannerAdList.empty()) return;
    for (EBannerKind kind : kAllBannerKinds) bannerAdList[kind] = Slot{UnitId(kind, unitPrefix_)};
    for (EInterstitialKind kind : kAllInterstitialKinds) interstitialAdList[kind] = Slot{UnitId(kind, unitPrefix_)};
    for (ERewardedKind kind : kAllRewardedKinds) rewardAdList[kind] = Slot{UnitId(kind, unitPrefix_)};
    // The tables are filled before this point because the event handlers find their placements
    // through them. Subscribe uses network_ without a null check, so it runs only after StartSdk
    // has returned true.
    if (StartSdk(SdkKey, [this] { RequestAll(); })) Subscribe();
}

void LocalAdContainer::RequestAll() {
    for (EBannerKind kind : kAllBannerKinds) RequestBannerAd(kind);
    for (EInterstitialKind kind : kAllInterstitialKinds) RequestInterstitialAd(kind);
    for (ERewardedKind kind : kAllRewardedKinds) RequestRewardAd(kind);
}

void LocalAdContainer::Subscribe() {
    // The handler type is left open because the events differ: a load passes an AdInfo, a failed
    // load a unit id and an error.
    auto track = [this](auto& event, auto handler) { Track(event, std::move(handler)); };

    AdFormatEvents& banner = network_->Events(AdFormat::Banner);
    track(banner.OnLoaded, [this](const AdInfo& info) {
        if (const EBannerKind* kind = PlacementOf(bannerAdList, info.adUnitId)) {
            // The flag changes before the notification, so code run by BannerOnAdLoaded already
            // sees the slot as loaded. The other load handlers keep the same order.
            bannerAdList[*kind].IsLoad = true;
            BannerOnAdLoaded(*kind);
        }
    });
    track(banner.OnLoadFailed, [this](const std::string& unit, const AdError& error) {
        if (const EBannerKind* kind = PlacementOf(bannerAdList, unit)) {
            bannerAdList[*kind].IsLoad = false;
            BannerOnAdLoadFail(*kind, error.message);
        }
    });

    AdFormatEvents& interstitial = network_->Events(AdFormat::Interstitial);
    track(interstitial.OnLoaded, [this](const AdInfo& info) {
        if (const EInterstitialKind* kind = PlacementOf(interstitialAdList, info.adUnitId)) {
            interstitialAdList[*kind].IsLoad = true;
            InterstitialOnAdLoaded(*kind);
        }
    });
    track(interstitial.OnLoadFailed, [this](const std::string& unit, const AdError& error) {
        if (const EInterstitialKind* kind = PlacementOf(interstitialAdList, unit)) {
            interstitialAdList[*kind].IsLoad = false;
            InterstitialOnAdLoadFail(*kind, error.message);
        }
    });
    // A shown ad is used up: the placement counts as loaded again only after the next load.
    track(interstitial.OnDisplayed, [this](const AdInfo& info) {
        if (const EInterstitialKind* kind = PlacementOf(interstitialAdList, info.adUnitId))
            interstitialAdList[*kind].IsLoad = false;
    });
    track(interstitial.OnDisplayFailed, [this](const AdInfo& info, const AdError& error) {
        if (const EInterstitialKind* kind = PlacementOf(interstitialAdList, info.adUnitId)) {
            // Copied so that the calls below do not depend on a pointer into the table while they
            // run other code.
            const EInterstitialKind placement = *kind;
            interstitialAdList[placement].IsLoad = false;
            FailShowInterstitialAd(placement, error.message);
            // The ad that could not be shown is given up, so a new one is requested once the
            // failure has been reported.
            RequestInterstitialAd(placement);
        }
    });
    // The flag is not touched here because OnDisplayed has already lowered it.
    track(interstitial.OnHidden, [this](const AdInfo& info) {
        if (const EInterstitialKind* kind = PlacementOf(interstitialAdList, info.adUnitId))
            InterstitialOnAdClose(*kind);
    });

    AdFormatEvents& rewarded = network_->Events(AdFormat::Rewarded);
    track(rewarded.OnLoaded, [this](const AdInfo& info) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, info.adUnitId)) {
            rewardAdList[*kind].IsLoad = true;
            RewardOnAdLoaded(*kind);
        }
    });
    track(rewarded.OnLoadFailed, [this](const std::string& unit, const AdError& error) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, unit)) {
            rewardAdList[*kind].IsLoad = false;
            RewardOnAdLoadFail(*kind, error.message);
        }
    });
    track(rewarded.OnDisplayed, [this](const AdInfo& info) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, info.adUnitId)) rewardAdList[*kind].IsLoad = false;
    });
    track(rewarded.OnDisplayFailed, [this](const AdInfo& info, const AdError& error) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, info.adUnitId)) {
            const ERewardedKind placement = *kind;
            rewardAdList[placement].IsLoad = false;
            // Cleared before the failure is reported and the next ad requested, so a later reward
            // event does not find this one still pending.
            reward = nullptr;  // never shown, so never earned
            FailShowRewardAd(placement, error.message);
            RequestRewardAd(placement);
        }
    });
    // EarnReward receives neither the ad's info nor the amount the SDK reports, so what it grants
    // does not depend on them.
    track(rewarded.OnRewardReceived, [this](const AdInfo& /*info*/, const AdReward& /*earned*/) { EarnReward(); });
    // A closed ad keeps a reward not yet earned: some SDKs report the reward after the close.
    track(rewarded.OnHidden, [this](const AdInfo& info) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, info.adUnitId)) RewardOnAdClose(*kind);
    });
}

void AdmobContainer::HideBannerAd(EBannerKind kind) {
    // Read before the base call, so the decision below rests on the state at entry, whatever that
    // call does to the slot. The count test comes first because indexing with an unknown kind
    // would insert an empty slot.
    const bool loaded = bannerAdList.count(kind) && bannerAdList[kind].IsLoad;
    LocalAdContainer::HideBannerAd(kind);
    // A banner that was not loaded on entry has nothing to destroy, so hiding it ends with the
    // base call.
    if (!loaded) return;
    // Destroying the banner uses up its load, so the placement counts as loaded again only after
    // another OnLoaded event.
    bannerAdList[kind].IsLoad = false;
    network_->DestroyBanner(bannerAdList[kind].AdKey);
}
