#pragma once
// The ad back end over the installed ad SDK (platform::sdk::Ads::Network()): one ad unit per
// placement, a loaded flag per placement kept from the SDK's events, and the one pending reward
// action. On desktop and in tests the SDK is the local simulated network.
#include <memory>
#include <string>

#include "platform/sdk/ads/AdNetwork.h"
#include "services/AdTableBackEnd.h"

class LocalAdContainer : public AdTableBackEnd {
public:
    static inline const std::string SdkKey = "local-ads";

    explicit LocalAdContainer(std::shared_ptr<platform::sdk::IAdNetwork> network = nullptr,
                              std::string unitPrefix = "local-")
        : AdTableBackEnd(std::move(network)), unitPrefix_(std::move(unitPrefix)) {}

    // The ad unit of each placement ("local-interstitial-NEXTSTAGE").
    static std::string UnitId(EBannerKind kind, const std::string& prefix = "local-");
    static std::string UnitId(EInterstitialKind kind, const std::string& prefix = "local-");
    static std::string UnitId(ERewardedKind kind, const std::string& prefix = "local-");

    void Init() override;

private:
    std::string unitPrefix_;
    void Subscribe();
    void RequestAll();
};

// The back end over the second ad network's SDK: one unit per placement like the local one, and
// a hidden banner is destroyed, so the next show finds it not loaded and asks for a new one.
class AdmobContainer final : public LocalAdContainer {
public:
    static inline const std::string UnitPrefix = "local-network-";
    explicit AdmobContainer(std::shared_ptr<platform::sdk::IAdNetwork> network = nullptr)
        : LocalAdContainer(std::move(network), UnitPrefix) {}
    void HideBannerAd(EBannerKind kind) override;
};
