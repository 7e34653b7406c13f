#pragma once
// What the table-driven ad back ends share: a table per ad format from placement to ad unit and
// loaded flag, the one pending reward action, and the requests, shows and hides of the facade
// done against those tables over the installed ad SDK. A back end fills the tables, wires the
// SDK's events to the flags the way its SDK reports them, and starts the SDK.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ads/AdNetwork.h"
#include "services/AdBase.h"

class AdTableBackEnd : public AdBase {
public:
    // Without a network here, the one installed when the SDK starts is used.
    explicit AdTableBackEnd(std::shared_ptr<platform::sdk::IAdNetwork> network) : network_(std::move(network)) {}
    ~AdTableBackEnd() override;
    AdTableBackEnd(const AdTableBackEnd&) = delete;
    AdTableBackEnd& operator=(const AdTableBackEnd&) = delete;

    void RequestBannerAd(EBannerKind kind) override;
    void RequestInterstitialAd(EInterstitialKind kind) override;
    void RequestRewardAd(ERewardedKind kind) override;
    void ShowBannerAd(EBannerKind kind) override;
    void HideBannerAd(EBannerKind kind) override;
    void ShowInterstitialAd(EInterstitialKind kind) override;
    void ShowRewardAd(ERewardedKind kind, RewardAction action) override;
    bool IsInterstitialAdLoaded(EInterstitialKind kind) override;
    bool IsRewardAdLoaded(ERewardedKind kind) override;

protected:
    struct Slot {
        std::string AdKey;
        bool IsLoad = false;
    };

    // Starts the SDK once; onReady runs when it is ready, while this back end lives. False when
    // no SDK is installed (logged).
    bool StartSdk(const std::string& sdkKey, std::function<void()> onReady);
    // Subscribes to an SDK event for this back end's life.
    template <class Event, class Handler>
    void Track(Event& event, Handler handler) {
        const int token = event.Add(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Remove(token); });
    }
    // The reward was earned: the pending action runs once; it is forgotten first, so it runs once
    // even if it shows another ad.
    void EarnReward();

    std::map<EBannerKind, Slot> bannerAdList;
    std::map<EInterstitialKind, Slot> interstitialAdList;
    std::map<ERewardedKind, Slot> rewardAdList;
    RewardAction reward;
    std::shared_ptr<platform::sdk::IAdNetwork> network_;

private:
    bool started_ = false;
    std::vector<std::function<void()>> unsubscribe_;
    // The SDK's ready callback may come after this back end is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
