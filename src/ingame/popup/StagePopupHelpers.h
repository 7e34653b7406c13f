#pragma once
// Small steps the in-stage popups share: the interstitial clock, an interstitial, the hub a popup
// belongs to, and showing a part.
#include "ingame/popup/PopupManager.h"
#include "platform/objects/GameObject.h"
#include "services/ADManager.h"

namespace stagepopups {

inline void InterstitialClock(bool running) {
    if (ADManager* ads = ADManager::GetInstance()) ads->isInterstitialTimer = running;
}

inline void ShowInterstitial(EInterstitialKind kind) {
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowInterstitial(kind);
}

// The hub the popup was opened under, else the scene's.
inline PopupManager* HubOf(const platform::GameObject& popup) {
    platform::GameObject* parent = popup.parent();
    PopupManager* hub = parent ? parent->GetComponent<PopupManager>() : nullptr;
    return hub ? hub : PopupManager::Find();
}

inline void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace stagepopups
