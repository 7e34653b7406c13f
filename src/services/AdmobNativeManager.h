#pragma once
// Native ads: the manager loads one ad per native placement from the second ad network's SDK and
// keeps it; a NativeAdController on a popup draws its placement's ad from the parts (icon,
// headline, first image, body) and asks for the next one, or links to the maker's own games when
// none is loaded. Native ads bypass the facade and its ad-free gate.
#include <map>
#include <memory>
#include <string>

#include "common/Singleton.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

enum class EUnifiedNativeKind : int { CLEAR = 0, CONTINUE = 1, EXIT = 2 };
const char* NativeKindName(EUnifiedNativeKind kind);

struct NativeAdClass {
    std::string AdKey;
    std::shared_ptr<const platform::sdk::NativeAdContent> NativeAd;
    // No request is outstanding, so one may be sent.
    bool IsRequestEnd = true;
    // Set by the first delivered ad and kept while newer ones replace it.
    bool IsLoad = false;
};

class AdmobNativeManager : public Singleton<AdmobNativeManager> {
public:
    // Configuration: the one native unit of the three placements.
    static inline const std::string NativeUnit = "local-network-native";

    std::map<EUnifiedNativeKind, NativeAdClass> nativeAdList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestNativeAd(EUnifiedNativeKind kind);
    std::shared_ptr<const platform::sdk::NativeAdContent> GetNativeAd(EUnifiedNativeKind kind) const;
    bool IsNativeLoaded(EUnifiedNativeKind kind) const;

private:
    std::shared_ptr<platform::sdk::IAdNetwork> network_;
    // The SDK's callbacks may come after the manager is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class NativeAdController : public platform::Component {
public:
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Image> mainImage;
    platform::Ref<platform::Text> adTitleText;
    platform::Ref<platform::Text> adInfomationText;
    platform::Ref<platform::GameObject> adBoxCollider;
    platform::Ref<platform::Button> adbutton;
    EUnifiedNativeKind nativeKind = EUnifiedNativeKind::CLEAR;
    // Configuration: the store pages of the maker's own games.
    std::string ourGamesAdress_AOS;
    std::string ourGamesAdress_IOS;
    bool isAdLoaded = false;

    void Start() override;
    // Opens the maker's games while no ad is shown.
    void OpenOurGameURL();

private:
    void Draw(const platform::sdk::NativeAdContent& ad);
};
