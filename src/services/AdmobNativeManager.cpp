/*
 * Loads one native ad per placement and lets popups draw it. The manager's Start fills the slots
 * and requests every placement once the network is ready; each request then ends in a callback
 * that updates its slot. A controller's Start draws the ad held for its placement and requests a
 * successor, or requests one and keeps its fallback look. The isAdLoaded flag of a controller also
 * decides whether its button opens the maker's own games.
 */
#include "services/AdmobNativeManager.h"

#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "services/PlayerData.h"

namespace {
const std::string kPrefix = "[광고 알림] 네이티브 ";
}  // namespace

const char* NativeKindName(EUnifiedNativeKind kind) {
    switch (kind) {
        case EUnifiedNativeKind::CLEAR:
            return "CLEAR";
        case EUnifiedNativeKind::CONTINUE:
            return "CONTINUE";
        case EUnifiedNativeKind::EXIT:
            return "EXIT";
    }
    // Reached only by a value outside the enumeration, such as one cast from an int.
    return "UNKNOWN";
}

void AdmobNativeManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

// Callbacks still on their way test this flag before they touch the manager.
void AdmobNativeManager::OnDestroy() { *alive_ = false; }

void AdmobNativeManager::Start() {
    platform::Log::Info("네이티브 매니저 INIT");
    // The slots are filled before the network check, so without a network IsNativeLoaded reports
    // "False" for them instead of a missing key.
    for (EUnifiedNativeKind kind : {EUnifiedNativeKind::EXIT, EUnifiedNativeKind::CLEAR, EUnifiedNativeKind::CONTINUE})
        nativeAdList[kind].AdKey = NativeUnit;
    network_ = platform::sdk::Ads::Network();
    if (!network_) {
        platform::Log::Error("Ads: no ad network is installed; no native ad will load");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    network_->Initialize(NativeUnit, [this, alive] {
        if (auto live = alive.lock(); !live || !*live) return;
        for (EUnifiedNativeKind kind :
             {EUnifiedNativeKind::CLEAR, EUnifiedNativeKind::CONTINUE, EUnifiedNativeKind::EXIT})
            RequestNativeAd(kind);
    });
}

void AdmobNativeManager::RequestNativeAd(EUnifiedNativeKind kind) {
    auto it = nativeAdList.find(kind);
    // A placement has at most one request in flight: a second call before the first has ended does
    // nothing.
    if (it == nativeAdList.end() || !it->second.IsRequestEnd || !network_) return;
    // Cleared before the load call, so a callback that runs inside that call can set it again
    // without being overwritten.
    it->second.IsRequestEnd = false;
    std::weak_ptr<bool> alive = alive_;
    const std::string name = NativeKindName(kind);
    network_->LoadNativeAd(
        it->second.AdKey,
        [this, alive, kind, name](std::shared_ptr<const platform::sdk::NativeAdContent> ad) {
            if (auto live = alive.lock(); !live || !*live) return;
            platform::Log::Info(kPrefix + name + " 광고 로드 완료");
            NativeAdClass& slot = nativeAdList[kind];
            // Only the manager's reference is replaced; a holder of the earlier shared pointer
            // keeps that ad alive.
            slot.NativeAd = std::move(ad);
            slot.IsLoad = true;
            slot.IsRequestEnd = true;
        },
        [this, alive, kind, name](const platform::sdk::AdError&) {
            if (auto live = alive.lock(); !live || !*live) return;
            platform::Log::Info(kPrefix + name + " 광고 로드 실패");
            // A failure just frees the slot for the next request. NativeAd and IsLoad stay as they
            // were, so an ad delivered earlier can still be drawn, and nothing is retried from
            // here.
            nativeAdList[kind].IsRequestEnd = true;
        });
}

std::shared_ptr<const platform::sdk::NativeAdContent> AdmobNativeManager::GetNativeAd(EUnifiedNativeKind kind) const {
    auto it = nativeAdList.find(kind);
    return it == nativeAdList.end() ? nullptr : it->second.NativeAd;
}

bool AdmobNativeManager::IsNativeLoaded(EUnifiedNativeKind kind) const {
    auto it = nativeAdList.find(kind);
    if (it == nativeAdList.end()) {
        platform::Log::Info(kPrefix + NativeKindName(kind) + "키값이 존재하지 않음.");
        return false;
    }
    platform::Log::Info(kPrefix + NativeKindName(kind) + " 광고 로드 여부 : " + (it->second.IsLoad ? "True" : "False"));
    return it->second.IsLoad;
}

// ---------------------------------------------------------------------------------------------

void NativeAdController::Start() {
    if (platform::Button* button = adbutton.Get()) {
        // The listener goes through a Ref and checks it on each click, so a click after the
        // controller is gone does nothing.
        platform::Ref<NativeAdController> self(this);
        button->onClick.AddListener(this, [self] {
            if (NativeAdController* live = self.Get()) live->OpenOurGameURL();
        });
    }
    if (!PlayerData::GetInstance()) {
        platform::Log::Info("[광고 확인] 플레이어 데이터 NUll");
        return;
    }
    if (isAdLoaded) return;
    AdmobNativeManager* manager = AdmobNativeManager::GetInstance();
    if (!manager) return;  // nothing to draw: the fallback look stays
    if (manager->IsNativeLoaded(nativeKind)) {
        // From here on the button no longer opens the maker's games.
        isAdLoaded = true;
        if (auto ad = manager->GetNativeAd(nativeKind)) Draw(*ad);
        // The successor replaces the ad in the manager's slot for a later controller of this kind;
        // this popup keeps what it has drawn.
        manager->RequestNativeAd(nativeKind);
        return;
    }
    // The ad requested here is not drawn by this controller when it arrives, since drawing happens
    // only in Start. It serves the next one that starts with this kind.
    if (!manager->IsNativeLoaded(nativeKind)) manager->RequestNativeAd(nativeKind);
}

void NativeAdController::Draw(const platform::sdk::NativeAdContent& ad) {
    // Switches a part on or off by whether the ad has content for it, and returns true only if the
    // part exists and is to be filled. A part missing from the scene is simply skipped.
    auto show = [](auto* part, bool has) {
        if (part) part->gameObject().SetActive(has);
        return part && has;
    };
    if (show(iconImage.Get(), !ad.iconTexture.empty())) iconImage->sprite = platform::Sprite(ad.iconTexture);
    if (show(adTitleText.Get(), !ad.headline.empty())) adTitleText->text = ad.headline;
    if (show(mainImage.Get(), !ad.images.empty())) mainImage->sprite = platform::Sprite(ad.images.front());
    if (show(adInfomationText.Get(), !ad.body.empty())) adInfomationText->text = ad.body;
    const platform::GameObject* box = adBoxCollider.Get();
    const platform::Button* button = adbutton.Get();
    auto network = platform::sdk::Ads::Network();
    // Registration needs the network, the box and the button, and identifies the two objects by
    // name. If it fails, the parts drawn above stay visible.
    if (!network || !box || !button || !network->RegisterNativeAdObjects(ad, box->name, button->gameObject().name))
        platform::Log::Info("Handle Failure");
}

void NativeAdController::OpenOurGameURL() {
    if (!isAdLoaded) platform::Application::OpenURL(ourGamesAdress_AOS);
}
