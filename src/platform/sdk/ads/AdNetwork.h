#pragma once
// What the game's ad back ends see of an ad SDK: banner, interstitial and rewarded ad units by id,
// each loaded and shown on request, and the SDK's events per ad format. A phone build puts a real
// SDK behind IAdNetwork; desktop, headless runs and tests use SimulatedAdNetwork. Every event is
// delivered on the main thread from the frame, never from another thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

// One ad as the SDK reports it. The revenue is in US dollars and only set on paid events.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// A list of handlers. Handlers added while it fires first hear the next event; a handler removed
// while it fires is not called any more.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int token = next_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    std::size_t size() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& [token, handler] : snapshot)
            if (Contains(token)) handler(args...);
    }

private:
    bool Contains(int token) const {
        for (const auto& entry : handlers_)
            if (entry.first == token) return true;
        return false;
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

// The events of one ad format. Banners have no displayed, hidden or reward events.
struct AdFormatEvents {
    AdEvent<const AdInfo&> OnLoaded;
    AdEvent<const std::string& /*adUnitId*/, const AdError&> OnLoadFailed;
    AdEvent<const AdInfo&> OnDisplayed;
    AdEvent<const AdInfo&, const AdError&> OnDisplayFailed;
    AdEvent<const AdInfo&> OnClicked;
    // The player closed a full-screen ad.
    AdEvent<const AdInfo&> OnHidden;
    // One paid impression; reported once.
    AdEvent<const AdInfo&> OnRevenuePaid;
    // Rewarded ads only: the player earned the reward. It may come before or after OnHidden.
    AdEvent<const AdInfo&, const AdReward&> OnRewardReceived;
};

enum class BannerPosition { TopCenter, BottomCenter };

// A native ad as parts the game draws itself; texture names are the SDK's pictures.
struct NativeAdContent {
    std::string adUnitId;
    std::string iconTexture;  // empty: none
    std::string headline;
    std::vector<std::string> images;
    std::string body;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Starts the SDK; onReady runs once it can load ads. Loads asked for earlier fail.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> onReady) = 0;
    virtual bool IsInitialized() const = 0;

    // A banner is made hidden and starts loading; it is drawn while shown and loaded.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    // A full-screen ad is used up by its showing; the next showing needs a new load.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement) = 0;

    virtual AdFormatEvents& Events(AdFormat format) = 0;

    // Native ads: one load per call, answered once through one of the two callbacks.
    virtual void LoadNativeAd(const std::string& adUnitId,
                              std::function<void(std::shared_ptr<const NativeAdContent>)> onLoaded,
                              std::function<void(const AdError&)> onFailed) = 0;
    // Registers the objects whose taps the SDK counts for the ad; false when it refuses them.
    virtual bool RegisterNativeAdObjects(const NativeAdContent& ad, const std::string& iconObject,
                                         const std::string& bodyObject) = 0;
};

namespace Ads {
// The SDK the game's ad back ends talk to, or null when none is installed.
std::shared_ptr<IAdNetwork> Network();
// Installs an SDK (null removes it) and returns the previous one.
std::shared_ptr<IAdNetwork> SetNetwork(std::shared_ptr<IAdNetwork> network);
}  // namespace Ads

}  // namespace platform::sdk
