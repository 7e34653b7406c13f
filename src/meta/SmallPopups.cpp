/*
 * Runs the world map's small popups, from language and consent to rating, exit and
 * cross-promotion. Most share the open and close steps of SmallPopup and add their own work around
 * them, such as saving preferences or resuming the mission-clear popup. Choices go into the player
 * record or, for the language, to the language manager. Language numbers start at 1 and 0 means
 * none chosen yet, so a toggle's index is its number minus one.
 */
#include "meta/SmallPopups.h"

#include "ingame/popup/PopupManager.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/LanguageManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {
// A language number as stored by NumLanguage, not a list index: the matching toggle is at index 8.
constexpr int kKorean = 9;
}  // namespace

// ---------------------------------------------------------------------------------------------

void SmallPopup::OnPopupSetting() { PlaySound(&SoundManager::Popup); }

void SmallPopup::OffPopupSetting() {
    CloseWith("Off");
    PlaySound(&SoundManager::Popup);
}

// ---------------------------------------------------------------------------------------------
// Language

platform::Toggle* LanguagePopup::ToggleAt(std::size_t index) const {
    // An index past the end gives null, so callers can pass a stored number minus one without
    // checking it first.
    platform::GameObject* object = index < _language.size() ? _language[index].Get() : nullptr;
    return object ? object->GetComponent<platform::Toggle>() : nullptr;
}

// Sets the toggles silently, so LanguageSave isn't run for them. An index equal to the list's size
// matches none and clears them all.
void LanguagePopup::ShowOnly(std::size_t index) {
    for (std::size_t i = 0; i < _language.size(); ++i)
        if (platform::Toggle* toggle = ToggleAt(i)) toggle->SetIsOnWithoutNotify(i == index);
}

void LanguagePopup::OnPopupSetting() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const int number = player->NumLanguage();
    // Every toggle off first, so switching the chosen one on runs its handler.
    ShowOnly(_language.size());
    // A stored 3 switches on toggle 2. A number without a toggle leaves all of them off.
    if (number != 0) {
        if (platform::Toggle* toggle = number > 0 ? ToggleAt(static_cast<std::size_t>(number - 1)) : nullptr)
            toggle->SetIsOn(true);
    } else {
        // First opening: the object named after the system language is chosen, and with no match
        // index 0 stays, the first language.
        const std::string system = platform::SystemLanguageName(platform::Application::systemLanguage());
        std::size_t index = 0;
        for (const auto& ref : _language)
            if (platform::GameObject* object = ref.Get(); object && object->name == system) {
                // The sibling index is used as a list index next, and LanguageSave derives the
                // number from it too, so _language must keep the order of the objects under their
                // parent.
                index = static_cast<std::size_t>(object->GetSiblingIndex());
                break;
            }
        if (platform::Toggle* toggle = ToggleAt(index)) toggle->SetIsOn(true);
        // Stored here as well, so the choice is recorded even when there was no toggle to switch
        // on.
        player->NumLanguage(static_cast<int>(index) + 1);
    }
    SmallPopup::OnPopupSetting();
}

void LanguagePopup::LanguageSave(platform::Toggle* toggle) {
    if (!toggle) return;
    const int index = toggle->gameObject().GetSiblingIndex();
    if (!toggle->isOn()) {
        // The chosen language stays chosen until another one is.
        const PlayerData* player = PlayerData::GetInstance();
        // Tapping the chosen language would switch it off. With 3 stored, toggle 2 is put back on
        // silently, so the language isn't set a second time.
        if (player && player->NumLanguage() == index + 1) toggle->SetIsOnWithoutNotify(true);
        return;
    }
    // Clears the previous choice without running its handler, so the branch above doesn't see that
    // change.
    ShowOnly(static_cast<std::size_t>(index));
    if (LanguageManager* language = LanguageManager::GetInstance()) language->SetLanguage(index + 1);
}

// ---------------------------------------------------------------------------------------------
// Rate us

void RateUsPopup::OnPopupSetting() { PlaySound(&SoundManager::DailyBonus); }

// The flag is set once the link has been opened; whether a review was written isn't known here.
void RateUsPopup::OnClickReview() {
    platform::Application::OpenURL(reviewURL);
    if (PlayerData* player = PlayerData::GetInstance()) player->IsRateUs(true);
    OffPopupSetting();
}

// Runs on every way out, the back key included, reviewed or not. The mission-clear popup is looked
// for among the siblings and told to go on, so skipping this would leave it without that call.
void RateUsPopup::OffPopupSetting() {
    SmallPopup::OffPopupSetting();
    platform::GameObject* parent = gameObject().parent();
    if (!parent) return;
    for (const auto& child : parent->children())
        if (IMissionClearPopup* clear = child->GetComponent<IMissionClearPopup>()) clear->EndRateUsProcess();
}

// ---------------------------------------------------------------------------------------------
// Privacy

void PrivacyPolicyPopup::PrivacyCheck() {
    // One unticked box stops everything, so the back key can't get past the consent. Empty
    // references are passed over, and an empty list counts as fully ticked.
    for (const auto& ref : _toggleList)
        if (platform::Toggle* toggle = ref.Get(); toggle && !toggle->isOn()) return;
    // Comes before the player check, so the popup closes even without a record. The lines after it
    // use no members of this popup; keep it that way.
    platform::Destroy(&gameObject());
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    // The language stored now decides which consent is recorded: 9 sets the Korean flag, and other
    // numbers, 0 included, set the EU one.
    if (player->NumLanguage() == kKorean)
        player->IsTermsOfUse_KR(true);
    else
        player->IsTermsOfUse_EU(true);
}

void PrivacyPolicyPopup::PrivacyPolicyOpenRUL() {
    PopupManager* hub = ParentHub();
    if (!hub) hub = PopupManager::Find();
    if (hub) hub->OnClickPrivacyPolicyURL();
}

void PrivacyPolicyPopup_New::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    // Without a player record the answer is false, so the EU panel shows.
    const bool korean = player && player->NumLanguage() == kKorean;
    if (platform::GameObject* panel = KOR.Get()) panel->SetActive(korean);
    if (platform::GameObject* panel = EU.Get()) panel->SetActive(!korean);
}

// ---------------------------------------------------------------------------------------------
// Exit and more games

void GameExitPopup::OnPopupSetting() {
    // Saved as soon as the question appears, before the player can confirm quitting.
    platform::Prefs().Save();
    SmallPopup::OnPopupSetting();
}

// Quitting ends the frame first, so the preference store finishes its writes.
void GameExitPopup::OnClickGameExit() { platform::Application::Quit(); }

void GameExitPopup::OnClickMoreGame() {
    if (PopupManager* hub = ParentHub()) hub->OnClickMoreGame();
    OffPopupSetting();
}

// Closing plays two sounds, the popup's own and the button's.
void MoreGamePopup::OffPopupSetting() {
    SmallPopup::OffPopupSetting();
    PlaySound(&SoundManager::ButtonPush);
}

void MoreGamePopup::OnClickQuarnet() {
    platform::Application::OpenURL(otherGameURL);
    PlaySound(&SoundManager::ButtonPush);
}

// ---------------------------------------------------------------------------------------------
// Cross-promotion banner

void BannerManager::Start() {
    // Returning here leaves otherGame empty, which is what makes OnClickBanner ignore taps.
    if (otherGames.empty()) {
        // Nothing to promote: the banner stays out of sight.
        if (platform::Image* image = bannerImage.Get()) image->gameObject().SetActive(false);
        return;
    }
    // A copy, so later changes to the list affect neither the picture shown nor the address a tap
    // opens.
    otherGame = otherGames.back();
    if (platform::Image* image = bannerImage.Get()) image->sprite = otherGame->sprite;
    platform::Log::Info("BannerManager: showing game " + std::to_string(static_cast<int>(otherGame->gameID)) + " (" +
                        otherGame->address_aos + ")");
}

void BannerManager::OnClickBanner() {
    if (otherGame) platform::Application::OpenURL(otherGame->address_aos);
}
