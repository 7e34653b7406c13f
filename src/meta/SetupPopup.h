#pragma once
// The world map's settings: the music, effects and push switches kept in the player record;
// buttons for the language, privacy and terms popups and the support mail; game-services sign-in
// and sign-out; and the cloud save and load, which check the network and the sign-in before the
// cloud-save manager takes over.
#include <array>

#include "ingame/popup/PopupSetting.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class SetupPopup : public PopupSetting {
public:
    // The saved game the cloud buttons use.
    static constexpr const char* kSaveName = "SaveData";

    platform::Ref<platform::Toggle> _soundBGM, _soundSFX, _push;
    // [0] the "on" picture, [1] the "off" picture.
    std::array<platform::Sprite, 2> _bgmImage, _sfxImage, _pushImage;
    platform::Ref<platform::Image> _soundBGMImageobj, _soundSFXImageobj, _pushImageobj;
    platform::Ref<platform::GameObject> SaveButton, LoadButton;
    platform::Ref<platform::GameObject> LoginButton, LogoutButton;

    void Start() override { OnPopupSetting(); }
    // The login buttons follow the stored sign-in flag.
    void Update() override;

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    // The switches' change handler; any other toggle is ignored.
    void ChangeToggle(platform::Toggle* toggle);

    void OnClickPrivacyPoilicy();
    void OnClickTermsOfService();
    void OnClickServiceCenter();
    void OnClickLanguage();
    void OnClickTutorial();
    void OnClickSetup() { OnClickLanguage(); }
    void OnClickLogin();
    void OnClickLogout();
    void OnClickSave();
    void OnClickLoad();

private:
    void ShowLoginButtons();
};
