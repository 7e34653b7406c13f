#pragma once
// The ad back end over the ad mediation SDK: one ad unit per format, shared by every placement of
// that format, so an SDK event of a format acts on all its placements (one load marks the four
// interstitial placements loaded, one click clears them all). A placement's loaded flag is set
// by a load and cleared only by a click; the SDK refuses a show it cannot serve. Every paid
// impression goes to the attribution service as an ad revenue record in US dollars.
#include <memory>
#include <string>

#include "platform/sdk/ads/AdNetwork.h"
#include "services/AdTableBackEnd.h"

class MaxContainer final : public AdTableBackEnd {
public:
    // Configuration: the SDK key, the three ad units and the platform name of revenue records.
    static inline const std::string SdkKey = "local-mediation-sdk-key";
    static inline const std::string BannerUnit = "local-mediation-banner";
    static inline const std::string InterstitialUnit = "local-mediation-interstitial";
    static inline const std::string RewardedUnit = "local-mediation-rewarded";
    static inline const std::string AdPlatform = "LocalMediation";

    explicit MaxContainer(std::shared_ptr<platform::sdk::IAdNetwork> network = nullptr)
        : AdTableBackEnd(std::move(network)) {}

    void Init() override;
    void SetReward(RewardAction action) { reward = std::move(action); }

private:
    void OnReady();
};
