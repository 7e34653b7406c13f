/*
 * Carries out the facade's ad calls against one table per format, turning a placement into its ad
 * unit key and calling the ad network with it. Each operation first runs the base version for its
 * log line, then looks up the slot and reports a refusal through the matching Fail method. The
 * loaded flags are only read here and the tables are not filled, so a derived back end has to keep
 * both up to date. A reward action waits in one shared member between ShowRewardAd and EarnReward.
 */
#include "services/AdTableBackEnd.h"

#include <utility>

#include "platform/log/Log.h"

namespace {
// Null means the placement was never put in the table. Otherwise the pointer leads into the map's
// own node, so adding other placements leaves it valid.
template <class Map>
typename Map::mapped_type* SlotOf(Map& table, typename Map::key_type kind) {
    auto it = table.find(kind);
    return it == table.end() ? nullptr : &it->second;
}
}  // namespace

AdTableBackEnd::~AdTableBackEnd() {
    *alive_ = false;
    // The flag is already false here, so a ready callback that arrives during the unsubscribing is
    // dropped.
    for (auto& off : unsubscribe_) off();
}

bool AdTableBackEnd::StartSdk(const std::string& sdkKey, std::function<void()> onReady) {
    if (started_) return false;
    // Set before the network lookup, so a call that finds no network also uses up the one start.
    started_ = true;
    if (!network_) network_ = platform::sdk::Ads::Network();
    if (!network_) {
        platform::Log::Error("Ads: no ad network is installed; no ad will load");
        return false;
    }
    // The callback holds the flag weakly: an expired flag and a false one both mean the back end
    // is gone, and onReady is then skipped.
    std::weak_ptr<bool> alive = alive_;
    network_->Initialize(sdkKey, [alive, onReady = std::move(onReady)] {
        if (auto live = alive.lock(); live && *live) onReady();
    });
    return true;
}

void AdTableBackEnd::EarnReward() {
    if (!reward) return;
    // Emptying the member before the call also means that an action stored by a ShowRewardAd
    // inside action() is kept for that next showing.
    RewardAction action = std::exchange(reward, nullptr);
    action();
}

void AdTableBackEnd::RequestBannerAd(EBannerKind kind) {
    AdBase::RequestBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (slot && network_)
        network_->CreateBanner(slot->AdKey, platform::sdk::BannerPosition::TopCenter, AdKindName(kind));
}

void AdTableBackEnd::RequestInterstitialAd(EInterstitialKind kind) {
    AdBase::RequestInterstitialAd(kind);
    const Slot* slot = SlotOf(interstitialAdList, kind);
    if (slot && network_) network_->LoadInterstitial(slot->AdKey);
}

void AdTableBackEnd::RequestRewardAd(ERewardedKind kind) {
    AdBase::RequestRewardAd(kind);
    const Slot* slot = SlotOf(rewardAdList, kind);
    if (slot && network_) network_->LoadRewarded(slot->AdKey);
}

void AdTableBackEnd::ShowBannerAd(EBannerKind kind) {
    AdBase::ShowBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (!slot) return FailShowBannerAd(kind, ReasonNotInList);
    if (!slot->IsLoad) {
        FailShowBannerAd(kind, ReasonNotLoaded);
        // The request only prepares a later attempt; the caller has to show again once the ad has
        // loaded.
        return RequestBannerAd(kind);
    }
    SuccessShowBannerAd(kind);
    network_->ShowBanner(slot->AdKey);
}

void AdTableBackEnd::HideBannerAd(EBannerKind kind) {
    AdBase::HideBannerAd(kind);
    const Slot* slot = SlotOf(bannerAdList, kind);
    if (!slot) return FailHideBannerAd(kind, ReasonNotInList);
    // Unlike a show, a refused hide requests nothing.
    if (!slot->IsLoad) return FailHideBannerAd(kind, ReasonNotLoaded);
    SuccessHideBannerAd(kind);
    network_->HideBanner(slot->AdKey);
}

void AdTableBackEnd::ShowInterstitialAd(EInterstitialKind kind) {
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

void AdTableBackEnd::ShowRewardAd(ERewardedKind kind, RewardAction action) {
    // The base gets no action, because the real one is still needed below. On either refusal the
    // new action is dropped and one pending from an earlier showing stays.
    AdBase::ShowRewardAd(kind, nullptr);
    const Slot* slot = SlotOf(rewardAdList, kind);
    if (!slot) return FailShowRewardAd(kind, ReasonNotInList);
    if (!slot->IsLoad) {
        FailShowRewardAd(kind, ReasonNotLoaded);
        return RequestRewardAd(kind);
    }
    SuccessShowRewardAd(kind);
    // Stored before the SDK call, so a reward event raised during that call already finds it.
    reward = std::move(action);  // a newer showing replaces an action not yet earned
    network_->ShowRewarded(slot->AdKey, AdKindName(kind));
}

bool AdTableBackEnd::IsInterstitialAdLoaded(EInterstitialKind kind) {
    const Slot* slot = SlotOf(interstitialAdList, kind);
    return slot && slot->IsLoad;
}

bool AdTableBackEnd::IsRewardAdLoaded(ERewardedKind kind) {
    const Slot* slot = SlotOf(rewardAdList, kind);
    return slot && slot->IsLoad;
}
