#pragma once
// What the back key opens in a stage until the pause popup comes: it leaves the stage for the
// world map through the loading overlay (a plain fade) and closes itself.
#include "ingame/popup/PopupSetting.h"

class BackToMapPopup : public PopupSetting {
public:
    static constexpr const char* kMainScene = "MainScene";

    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override { platform::Destroy(&gameObject()); }
    void Start() override;
};
