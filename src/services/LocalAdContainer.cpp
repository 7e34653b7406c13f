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
    for (const auto& [kind, slot] : table)
        if (slot.AdKey == adUnitId) return &kind;
    return nullptr;
}

template <class Map>
typename Map::mapped_type* SlotOf(Map& table, typename Map::key_type kind) {
    auto it = table.find(kind);
    return it == table.end() ? nullptr : &it->second;
}
}  // namespace

LocalAdContainer::LocalAdContainer(std::shared_ptr<platform::sdk::IAdNetwork> network) : network_(std::move(network)) {}

LocalAdContainer::~LocalAdContainer() {
    *alive_ = false;
    for (auto& off : unsubscribe_) off();
}

std::string LocalAdContainer::UnitId(EBannerKind kind) { return std::string("local-banner-") + AdKindName(kind); }
std::string LocalAdContainer::UnitId(EInterstitialKind kind) {
    return std::string("local-interstitial-") + AdKindName(kind);
}
std::string LocalAdContainer::UnitId(ERewardedKind kind) { return std::string("local-rewarded-") + AdKindName(kind); }

void LocalAdContainer::Init() {
    if (initialized_) return;
    initialized_ = true;
    for (EBannerKind kind : kAllBannerKinds) bannerAdList[kind] = Slot{UnitId(kind)};
    for (EInterstitialKind kind : kAllInterstitialKinds) interstitialAdList[kind] = Slot{UnitId(kind)};
    for (ERewardedKind kind : kAllRewardedKinds) rewardAdList[kind] = Slot{UnitId(kind)};

    if (!network_) network_ = platform::sdk::Ads::Network();
    if (!network_) {
        platform::Log::Error("Ads: no ad network is installed; no ad will load");
        return;
    }
    Subscribe();
    std::weak_ptr<bool> alive = alive_;
    network_->Initialize(SdkKey, [this, alive] {
        if (auto live = alive.lock(); live && *live) RequestAll();
    });
}

void LocalAdContainer::RequestAll() {
    for (EBannerKind kind : kAllBannerKinds) RequestBannerAd(kind);
    for (EInterstitialKind kind : kAllInterstitialKinds) RequestInterstitialAd(kind);
    for (ERewardedKind kind : kAllRewardedKinds) RequestRewardAd(kind);
}

void LocalAdContainer::Subscribe() {
    auto track = [this](auto& event, auto handler) {
        const int token = event.Add(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Remove(token); });
    };

    AdFormatEvents& banner = network_->Events(AdFormat::Banner);
    track(banner.OnLoaded, [this](const AdInfo& info) {
        if (const EBannerKind* kind = PlacementOf(bannerAdList, info.adUnitId)) {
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
            const EInterstitialKind placement = *kind;
            interstitialAdList[placement].IsLoad = false;
            FailShowInterstitialAd(placement, error.message);
            RequestInterstitialAd(placement);
        }
    });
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
            reward = nullptr;  // never shown, so never earned
            FailShowRewardAd(placement, error.message);
            RequestRewardAd(placement);
        }
    });
    // The action is forgotten before it runs, so it runs once even if it shows another ad.
    track(rewarded.OnRewardReceived, [this](const AdInfo& /*info*/, const AdReward& /*earned*/) {
        if (!reward) return;
        RewardAction action = std::exchange(reward, nullptr);
        action();
    });
    // A closed ad keeps a reward not yet earned: some SDKs report the reward after the close.
    track(rewarded.OnHidden, [this](const AdInfo& info) {
        if (const ERewardedKind* kind = PlacementOf(rewardAdList, info.adUnitId)) RewardOnAdClose(*kind);
    });
}

void LocalAdContainer::RequestBannerAd(EBannerKind kind) {
    AdBase::RequestBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (slot && network_)
        network_->CreateBanner(slot->AdKey, platform::sdk::BannerPosition::TopCenter, AdKindName(kind));
}

void LocalAdContainer::RequestInterstitialAd(EInterstitialKind kind) {
    AdBase::RequestInterstitialAd(kind);
    const Slot* slot = SlotOf(interstitialAdList, kind);
    if (slot && network_) network_->LoadInterstitial(slot->AdKey);
}

void LocalAdContainer::RequestRewardAd(ERewardedKind kind) {
    AdBase::RequestRewardAd(kind);
    const Slot* slot = SlotOf(rewardAdList, kind);
    if (slot && network_) network_->LoadRewarded(slot->AdKey);
}

void LocalAdContainer::ShowBannerAd(EBannerKind kind) {
    AdBase::ShowBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (!slot) return FailShowBannerAd(kind, ReasonNotInList);
    if (!slot->IsLoad) {
        FailShowBannerAd(kind, ReasonNotLoaded);
        return RequestBannerAd(kind);
    }
    SuccessShowBannerAd(kind);
    network_->ShowBanner(slot->AdKey);
}

void LocalAdContainer::HideBannerAd(EBannerKind kind) {
    AdBase::HideBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (!slot) return FailHideBannerAd(kind, ReasonNotInList);
    if (!slot->IsLoad) return FailHideBannerAd(kind, ReasonNotLoaded);
    SuccessHideBannerAd(kind);
    network_->HideBanner(slot->AdKey);
}

void LocalAdContainer::ShowInterstitialAd(EInterstitialKind kind) {
    AdBase::ShowInterstitialAd(kind);
    const Slot* slot = SlotOf(interstitialAdList, kind);
    if (!slot) return FailShowInterstitialAd(kind, ReasonNotInList);
    if (!slot->IsLoad) {
        FailShowInterstitialAd(kind, ReasonNotLoaded);
        return RequestInterstitialAd(kind);
    }
    SuccessShowInterstitialAd(kind);
    network_->ShowInterstitial(slot->AdKey, AdKindName(kind));
}

void LocalAdContainer::ShowRewardAd(ERewardedKind kind, RewardAction action) {
    AdBase::ShowRewardAd(kind, nullptr);
    const Slot* slot = SlotOf(rewardAdList, kind);
    if (!slot) return FailShowRewardAd(kind, ReasonNotInList);
    if (!slot->IsLoad) {
        FailShowRewardAd(kind, ReasonNotLoaded);
        return RequestRewardAd(kind);
    }
    SuccessShowRewardAd(kind);
    reward = std::move(action);  // a newer showing replaces an action not yet earned
    network_->ShowRewarded(slot->AdKey, AdKindName(kind));
}

bool LocalAdContainer::IsInterstitialAdLoaded(EInterstitialKind kind) {
    const Slot* slot = SlotOf(interstitialAdList, kind);
    return slot && slot->IsLoad;
}

bool LocalAdContainer::IsRewardAdLoaded(ERewardedKind kind) {
    const Slot* slot = SlotOf(rewardAdList, kind);
    return slot && slot->IsLoad;
}
