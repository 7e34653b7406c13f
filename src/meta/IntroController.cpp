/*
 * Runs the map's intro as a chain of one-shot steps. Start reads the shared _isGameStart flag and
 * either switches the object off or lets Update fire the opening trigger. The play button starts
 * Closing, which fires "Close", and the clip's OffActive event then hides the intro and asks the
 * hub for the weekly bonus. BISpriteChanger stands apart from this chain and sets the logo once,
 * at its own start.
 */
#include "meta/IntroController.h"

#include "ingame/LoadingImageManager.h"
#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "platform/device/Application.h"
#include "platform/loop/Engine.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

IntroController::IntroController() {
    RegisterAnimationEvent("OffActive", [this] { OffActive(); });
}

void IntroController::PlayMapMusic() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(0);
}

void IntroController::Start() {
    // The loader raises this flag, and Closing and OffActive lower it, so a return to the map
    // finds it false and skips the intro.
    if (!LoadingImageManager::_isGameStart) {
        PlayMapMusic();
        if (platform::GameObject* weekly = _weeklyPop.Get()) platform::Destroy(weekly);
        gameObject().SetActive(false);
        return;
    }
    if (const PlayerData* player = PlayerData::GetInstance(); player && player->NumLanguage() == FirstOpeningLanguage)
        _isFirst = true;
}

void IntroController::Update() {
    if (_openStart) return;
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (_isFirst && player->NumLanguage() != FirstOpeningLanguage) return;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger(_isFirst ? "First" : "Open");
    // Set even when there is no animator, so the trigger is tried once and not on every frame.
    _openStart = true;
}

void IntroController::OnClickPlay() {
    // The flag is not reset here, so a second press during the closing cannot start another
    // Closing.
    if (_onClickButton) return;
    _onClickButton = true;
    StartRoutine(Closing());
}

platform::Routine IntroController::Closing() {
    co_await platform::WaitForSeconds(0.1f);
    if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable)
        co_await platform::WaitForEndOfFrame{};
    LoadingImageManager::_isGameStart = false;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Close");
    PlayMapMusic();
}

void IntroController::OffActive() {
    PlayMapMusic();
    if (platform::GameObject* parent = _activeParnetObject.Get()) parent->SetActive(false);
    LoadingImageManager::_isGameStart = false;
    // One rule, the hub's, decides whether the weekly bonus is due; it opens once the intro is
    // gone, so it shows over the map rather than under the closing intro.
    PopupManager* hub = _popupManager.Get() ? _popupManager.Get() : PopupManager::Find();
    platform::GameObject* opened = hub ? hub->CallWeeklyBonus() : nullptr;
    // The hub may hand back the very popup already held; comparing first keeps that one alive.
    // With no hub, opened is null and a held popup is destroyed.
    if (platform::GameObject* stale = _weeklyPop.Get(); stale && stale != opened) platform::Destroy(stale);
    _weeklyPop = opened;
}

void BISpriteChanger::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    platform::Image* logo = _biImage.Get();
    if (!player || !logo) return;
    using platform::SystemLanguage;
    SystemLanguage language = SystemLanguage::Unknown;
    // A stored 10 gives the Japanese logo on a device in any language, while 0 follows the device.
    // Numbers outside these cases stay Unknown, and the logo keeps the sprite it already has.
    switch (player->NumLanguage()) {
        case 0:
            language = platform::Application::systemLanguage();
            break;
        case 10:
            language = SystemLanguage::Japanese;
            break;
        case 11:
            language = SystemLanguage::ChineseSimplified;
            break;
        case 12:
            language = SystemLanguage::ChineseTraditional;
            break;
        default:
            break;
    }
    if (language == SystemLanguage::Japanese)
        logo->sprite = _japaneseBI;
    else if (language == SystemLanguage::ChineseSimplified)
        logo->sprite = _chineseBI_SW;
    else if (language == SystemLanguage::ChineseTraditional)
        logo->sprite = _chineseBI_TW;
}
