/*
 * Connects the settings popup's controls with the stored preferences and the services. Opening it
 * copies the record into the toggles; a changed toggle updates its picture and goes on to
 * SoundManager or the record. The login buttons follow the signed-in flag on every frame, and the
 * link buttons pass their press to the parent hub. Saving and loading test the network first and
 * report a failure through the hub.
 */
#include "meta/SetupPopup.h"

#include "ingame/popup/PopupManager.h"
#include "platform/device/Application.h"
#include "platform/sdk/games/GameServices.h"
#include "services/GpgsManager.h"
#include "services/GpgsSaveManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {
bool Offline() { return platform::Application::internetReachability() == platform::NetworkReachability::NotReachable; }
// Entry 0 of a pair is the picture for on and entry 1 the one for off, so the scene must list them
// in that order.
void ShowPicture(const platform::Ref<platform::Image>& where, const std::array<platform::Sprite, 2>& pictures,
                 bool on) {
    if (platform::Image* image = where.Get()) image->sprite = pictures[on ? 0 : 1];
}
}  // namespace

void SetupPopup::OnPopupSetting() {
    if (const PlayerData* player = PlayerData::GetInstance()) {
        if (platform::Toggle* toggle = _soundBGM.Get()) toggle->SetIsOn(player->IsPlayBGM());
        if (platform::Toggle* toggle = _soundSFX.Get()) toggle->SetIsOn(player->IsPlaySFX());
        if (platform::Toggle* toggle = _push.Get()) toggle->SetIsOn(player->IsPush());
        ShowLoginButtons();
    }
    PlaySound(&SoundManager::Popup);
}

void SetupPopup::Update() {
    // Signing in or out is only started from this popup, so the flag is polled to let the buttons
    // follow whenever it changes.
    if (PlayerData::GetInstance()) ShowLoginButtons();
}

void SetupPopup::ShowLoginButtons() {
    // The record is used without a null check, so a caller has to make sure that it exists, as
    // OnPopupSetting and Update both do.
    const bool signedIn = PlayerData::GetInstance()->IsGpgsLogin();
    if (platform::GameObject* login = LoginButton.Get()) login->SetActive(!signedIn);
    if (platform::GameObject* logout = LogoutButton.Get()) logout->SetActive(signedIn);
}

void SetupPopup::ChangeToggle(platform::Toggle* toggle) {
    // Needed before the comparisons below: an unset toggle reference also reads as null and would
    // match a null argument.
    if (!toggle) return;
    PlayerData* player = PlayerData::GetInstance();
    const bool on = toggle->isOn();
    if (toggle == _soundBGM.Get()) {
        ShowPicture(_soundBGMImageobj, _bgmImage, on);
        SoundManager::SwitchMusic(on);
    } else if (toggle == _soundSFX.Get()) {
        ShowPicture(_soundSFXImageobj, _sfxImage, on);
        SoundManager::SwitchEffects(on);
    } else if (toggle == _push.Get()) {
        ShowPicture(_pushImageobj, _pushImage, on);
        // The push choice is written straight to the record, while the two sound choices go
        // through SoundManager.
        if (player) player->IsPush(on);
    }
}

void SetupPopup::OffPopupSetting() {
    CloseWith("Off");
    PlaySound(&SoundManager::Popup);
}

void SetupPopup::OnClickPrivacyPoilicy() {
    if (PopupManager* hub = ParentHub()) hub->OnClickPrivacyPolicy();
}
void SetupPopup::OnClickTermsOfService() {
    if (PopupManager* hub = ParentHub()) hub->OnClickTermsOfService();
}
void SetupPopup::OnClickServiceCenter() {
    if (PopupManager* hub = ParentHub()) hub->OnClickServiceCenter();
}
void SetupPopup::OnClickLanguage() {
    if (PopupManager* hub = ParentHub()) hub->OnClickLanguage();
}
void SetupPopup::OnClickTutorial() {
    if (PopupManager* hub = ParentHub()) hub->OnClickTutorial();
}

void SetupPopup::OnClickLogin() {
    if (GpgsManager* games = GpgsManager::GetInstance()) games->LoginGPGS();
}
void SetupPopup::OnClickLogout() {
    if (GpgsManager* games = GpgsManager::GetInstance()) games->LogoutGPGS();
}

void SetupPopup::OnClickSave() {
    PopupManager* hub = ParentHub();
    // Offline nothing is sent and no loading popup opens; the player gets the same no-network
    // message as for loading.
    if (Offline()) {
        if (hub) hub->CallSaveAndLoadLog(GpgsSaveManager::LoadFailNotNetwork);
        return;
    }
    // Opened before the save starts, so it cannot appear after a save that answers at once.
    if (hub) hub->CallLoadingPop();
    if (GpgsSaveManager* cloud = GpgsSaveManager::GetInstance()) cloud->SaveToCloud(kSaveName);
}

void SetupPopup::OnClickLoad() {
    PopupManager* hub = ParentHub();
    // Each outcome of loading is shown through the hub, so without one there is nothing to do;
    // saving, by contrast, can go ahead without it.
    if (!hub) return;
    if (Offline()) {
        hub->CallSaveAndLoadLog(GpgsSaveManager::LoadFailNotNetwork);
        return;
    }
    const PlayerData* player = PlayerData::GetInstance();
    const auto services = platform::sdk::GameServices::Installed();
    // The order matters, as each null test guards the call after it. A missing record, a
    // signed-out player and absent saved-game support all end in the same failure message.
    if (!player || !player->IsGpgsLogin() || !services || !services->HasSavedGamesClient()) {
        hub->CallSaveAndLoadLog(GpgsSaveManager::LoadFail);
        return;
    }
    // This only opens the question; no data is loaded at this point.
    hub->OnClickLoadQuestion();
}
