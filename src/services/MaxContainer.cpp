/*
 * Serves the ad placements from one mediation unit per format. Init fills the three slot tables
 * first and only then starts the SDK, whose ready callback leads to OnReady. There the event
 * handlers are attached and the first ad of each placement is requested. From then on the SDK's
 * events drive the loaded flags and the reward, and revenue events are passed on to the
 * attribution service.
 */
#include "services/MaxContainer.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/sdk/analytics/Analytics.h"

using platform::sdk::AdError;
using platform::sdk::AdFormat;
using platform::sdk::AdInfo;
using platform::sdk::AdReward;

void MaxContainer::Init() {
    // A filled banner table marks Init as done, so a second call neither resets the loaded flags
    // nor starts the SDK and subscribes again.
    if (!bannerAdList.empty()) return;
    bannerAdList[EBannerKind::PLAY] = Slot{BannerUnit};
    for (EInterstitialKind kind : {EInterstitialKind::WORLDMAP, EInterstitialKind::NEXTSTAGE,
                                   EInterstitialKind::GAMECONTINUE, EInterstitialKind::STAGERESTART})
        interstitialAdList[kind] = Slot{InterstitialUnit};
    for (ERewardedKind kind : {ERewardedKind::GETITEM, ERewardedKind::MOVEPLUS, ERewardedKind::GETCASHITEM,
                               ERewardedKind::WORLDMAPCOIN, ERewardedKind::QUESTCOMPLETE})
        rewardAdList[kind] = Slot{RewardedUnit};
    // Comes last because OnReady requests ads and its handlers write to the slots filled above.
    StartSdk(SdkKey, [this] { OnReady(); });
}

// The handlers do not compare the unit: an event of a format acts on every placement of it.
void MaxContainer::OnReady() {
    // Captures nothing and asks for the attribution service at each event, so an impression paid
    // while none is available is skipped.
    auto paid = [](const AdInfo& info) {
        if (auto attribution = platform::sdk::Analytics::Attribution())
            attribution->AdRevenue(AdPlatform, "USD", info.revenue, info.adUnitId, info.networkName, info.placement);
    };
    platform::sdk::AdFormatEvents& banner = network_->Events(AdFormat::Banner);
    platform::sdk::AdFormatEvents& interstitial = network_->Events(AdFormat::Interstitial);
    platform::sdk::AdFormatEvents& rewarded = network_->Events(AdFormat::Rewarded);
    for (EBannerKind kind : kAllBannerKinds) {
        // The flag is set after the base hook, so it ends true whatever the hook did to the slot.
        Track(banner.OnLoaded, [this, kind](const AdInfo&) {
            BannerOnAdLoaded(kind);
            bannerAdList[kind].IsLoad = true;
        });
        Track(banner.OnLoadFailed,
              [this, kind](const std::string&, const AdError& error) { BannerOnAdLoadFail(kind, error.message); });
        // Requested after this placement's handlers are attached, so even an answer given at once
        // reaches them.
        RequestBannerAd(kind);
    }
    for (EInterstitialKind kind : kAllInterstitialKinds) {
        Track(interstitial.OnLoaded, [this, kind](const AdInfo&) {
            InterstitialOnAdLoaded(kind);
            interstitialAdList[kind].IsLoad = true;
        });
        Track(interstitial.OnLoadFailed, [this, kind](const std::string&, const AdError& error) {
            InterstitialOnAdLoadFail(kind, error.message);
        });
        Track(interstitial.OnHidden, [this, kind](const AdInfo&) { InterstitialOnAdClose(kind); });
        // The click handler clears the flag for its own kind; as each kind has one, a single click
        // on the shared unit reaches them all.
        Track(interstitial.OnClicked, [this, kind](const AdInfo&) { interstitialAdList[kind].IsLoad = false; });
        RequestInterstitialAd(kind);
    }
    for (ERewardedKind kind : kAllRewardedKinds) {
        // Subscribed once per placement; the first handler runs the action and forgets it.
        Track(rewarded.OnRewardReceived, [this](const AdInfo&, const AdReward&) { EarnReward(); });
        Track(rewarded.OnLoaded, [this, kind](const AdInfo&) {
            RewardOnAdLoaded(kind);
            rewardAdList[kind].IsLoad = true;
        });
        Track(rewarded.OnLoadFailed,
              [this, kind](const std::string&, const AdError& error) { RewardOnAdLoadFail(kind, error.message); });
        Track(rewarded.OnHidden, [this, kind](const AdInfo&) { RewardOnAdClose(kind); });
        Track(rewarded.OnClicked, [this, kind](const AdInfo&) {
            platform::Log::Info("클릭한 순간");
            rewardAdList[kind].IsLoad = false;
        });
        Track(rewarded.OnDisplayed, [](const AdInfo&) { platform::Log::Info("광고가 시작되는 순간"); });
        RequestRewardAd(kind);
    }
    // Each paid impression once, whatever its format.
    for (platform::sdk::AdFormatEvents* events : {&banner, &interstitial, &rewarded}) Track(events->OnRevenuePaid, paid);
}
