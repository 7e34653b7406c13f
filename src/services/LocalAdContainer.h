#pragma once
// The ad back end over the installed ad SDK (platform::sdk::Ads::Network()): one ad unit per
// placement, a loaded flag per placement kept from the SDK's events, and the one pending reward
// action. On desktop and in tests the SDK is the local simulated network.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ads/AdNetwork.h"
#include "services/AdBase.h"

class LocalAdContainer final : public AdBase {
public:
    static inline const std::string SdkKey = "local-ads";

    // Without a network here, the one installed when Init runs is used.
    explicit LocalAdContainer(std::shared_ptr<platform::sdk::IAdNetwork> network = nullptr);
    ~LocalAdContainer() override;
    LocalAdContainer(const LocalAdContainer&) = delete;
    LocalAdContainer& operator=(const LocalAdContainer&) = delete;

    // The ad unit of each placement ("local-interstitial-NEXTSTAGE").
    static std::string UnitId(EBannerKind kind);
    static std::string UnitId(EInterstitialKind kind);
    static std::string UnitId(ERewardedKind kind);

    void Init() override;
    void RequestBannerAd(EBannerKind kind) override;
    void RequestInterstitialAd(EInterstitialKind kind) override;
    void RequestRewardAd(ERewardedKind kind) override;
    void ShowBannerAd(EBannerKind kind) override;
    void HideBannerAd(EBannerKind kind) override;
    void ShowInterstitialAd(EInterstitialKind kind) override;
    void ShowRewardAd(ERewardedKind kind, RewardAction action) override;
    bool IsInterstitialAdLoaded(EInterstitialKind kind) override;
    bool IsRewardAdLoaded(ERewardedKind kind) override;

private:
    struct Slot {
        std::string AdKey;
        bool IsLoad = false;
    };

    void Subscribe();
    void RequestAll();

    std::map<EBannerKind, Slot> bannerAdList;
    std::map<EInterstitialKind, Slot> interstitialAdList;
    std::map<ERewardedKind, Slot> rewardAdList;
    RewardAction reward;

    std::shared_ptr<platform::sdk::IAdNetwork> network_;
    bool initialized_ = false;
    std::vector<std::function<void()>> unsubscribe_;
    // The SDK's ready callback may come after this back end is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
