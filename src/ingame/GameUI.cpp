/*
 * Shows the values it is handed on the HUD's texts, images and marks, and forwards popup requests
 * to the popup hub. It computes no game state; apart from the scene references it keeps only the
 * flag isReward_PlayItem. List access goes through bounds-checked helpers, and the mission slots
 * also log an index that does not fit. Several setters switch their objects on again, so the order
 * of calls decides what is visible after a hiding call such as SetActiceFalse.
 */
#include "ingame/GameUI.h"

#include "ingame/ParticleManager.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/PopupSetups.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/log/Log.h"
#include "platform/sdk/localization/Localization.h"
#include "services/SoundManager.h"

using platform::GameObject;

namespace {

// Gives null for a negative index, an index past the end and an unset reference alike, so callers
// need a single test.
template <class T>
T* At(const std::vector<platform::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For components: switches the whole object that carries the component, not the component alone. A
// GameObject pointer picks the plain overload above.
template <class T>
void SetShown(T* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

PopupManager* GameUI::Hub() {
    // The hub found is kept, and the search is repeated only while the reference is empty. The
    // result can still be null, so callers test it.
    if (!popupManager) popupManager = PopupManager::Find();
    return popupManager.Get();
}

bool GameUI::MissionSlotInRange(int index, std::size_t slots, const char* operation) const {
    // With three slots, indices 0 to 2 pass and 3 is logged. Callers pass the size of the very
    // list they are about to use, as the lists may differ in length.
    if (index >= 0 && static_cast<std::size_t>(index) < slots) return true;
    platform::Log::Error(std::string("GameUI.") + operation + ": mission slot " + std::to_string(index) +
                         " is outside the HUD's " + std::to_string(slots) + " slots; ignored");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Display

// The word before the number follows the player's language.
void GameUI::SetStageNumber(int number) {
    if (platform::Text* text = stageNumberText.Get()) {
        platform::sdk::LocalizedText* label = text->gameObject().GetComponent<platform::sdk::LocalizedText>();
        // An existing label is reused, so repeated calls do not pile up components. Term and
        // suffix must be set before Apply; stage 12 gets the suffix " 12".
        if (!label) label = text->gameObject().AddComponent<platform::sdk::LocalizedText>();
        label->term = "Stage";
        label->suffix = " " + std::to_string(number);
        label->Apply();
    }
    if (platform::Text* text = stageNumberText_Test.Get()) text->text = std::to_string(number);
}

void GameUI::SetScore(int score) {
    if (platform::Text* text = scoreText.Get()) text->text = std::to_string(score);
}

void GameUI::SetMoveCount(int moves) {
    platform::Text* text = moveCountText.Get();
    if (!text) return;
    // Needed because SetActiceFalse may have hidden the text.
    SetShown(text, true);
    text->text = std::to_string(moves);
}

void GameUI::SetMissionImage(int index, const platform::Sprite& sprite) {
    if (!MissionSlotInRange(index, missionImages.size(), "SetMissionImage")) return;
    platform::Image* image = At(missionImages, index);
    if (!image) return;
    SetShown(image, true);
    image->sprite = sprite;
    // A new image puts the slot back to unfinished: the count is visible and the check mark is
    // gone.
    SetShown(At(missionCounts, index), true);
    SetShown(At(missionChecks, index), false);
}

void GameUI::SetMissionCount(int index, int count) {
    if (!MissionSlotInRange(index, missionCounts.size(), "SetMissionCount")) return;
    platform::Text* text = At(missionCounts, index);
    if (!text) return;
    if (!missionContainer.empty()) SetShown(At(missionContainer, index), true);
    if (count != 0) {
        SetShown(text, true);
        text->text = std::to_string(count);
    } else {
        // SetMissionCheck normally swaps the count for the check mark. On a HUD without check
        // marks it returns early, and this "0" is what remains to be read.
        text->text = "0";
        SetMissionCheck(index);
    }
}

void GameUI::SetMissionCheck(int index) {
    // A HUD without check marks has nothing to show; only an index beyond existing ones is a fault.
    if (missionChecks.empty()) return;
    if (!MissionSlotInRange(index, missionChecks.size(), "SetMissionCheck")) return;
    SetShown(At(missionCounts, index), false);
    SetShown(At(missionChecks, index), true);
}

void GameUI::SetItemCount(int hammer, int cross, int bomb, int color) {
    // The order must match the indices of itemCounts. A count of 0 is shown as "+"; a HUD with
    // fewer than four texts just skips the rest.
    const int counts[] = {hammer, cross, bomb, color};
    for (int i = 0; i < 4; ++i)
        if (platform::Text* text = At(itemCounts, i)) text->text = counts[i] == 0 ? "+" : std::to_string(counts[i]);
}

void GameUI::OnItemOutline(int n) {
    // Clearing first keeps at most one outline lit. An n without an outline therefore leaves all
    // of them off.
    OffItemOutline();
    SetShown(At(itemOutlines, n), true);
}

void GameUI::OffItemOutline() {
    for (const auto& outline : itemOutlines) SetShown(outline.Get(), false);
}

void GameUI::SetScoreBar(float fill) {
    if (platform::Image* bar = scoreBar.Get()) bar->SetFillAmount(fill);
}

void GameUI::StarOn(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= stars.size()) return;
    GameObject* star = stars[static_cast<std::size_t>(i)].Get();
    if (!star) return;
    // The particle takes its position from the mark, which is hidden right after. Nothing here
    // remembers a reached star, so a second call for the same index plays the effect and the sound
    // again.
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->CreateStarPartice(star->transform().position());
    star->SetActive(false);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetStarInPlay);
}

void GameUI::ShowFiveCountAnim() {
    if (platform::Animator* animator = stageMoveCountAnim.Get()) animator->SetTrigger("Warring");
}

void GameUI::SetSkipText(bool on) { SetShown(skipTextObject.Get(), on); }

void GameUI::GameClear() {
    for (const auto& object : fadeoutWhenGameClear) SetShown(object.Get(), false);
}

// Check marks stay as they are. SetMoveCount, SetMissionImage and SetMissionCount show their parts
// again, whereas SetScore only changes the text.
void GameUI::SetActiceFalse() {
    SetShown(moveCountText.Get(), false);
    SetShown(scoreText.Get(), false);
    for (const auto& text : missionCounts) SetShown(text.Get(), false);
    for (const auto& image : missionImages) SetShown(image.Get(), false);
    for (const auto& container : missionContainer) SetShown(container.Get(), false);
}

platform::Transform* GameUI::GetMissionTransform(int n) {
    if (!MissionSlotInRange(n, missionImages.size(), "GetMissionTransform")) return nullptr;
    platform::Image* image = At(missionImages, n);
    // Points into the image's own object; the caller does not own it and gets null for an unset
    // slot.
    return image ? &image->transform() : nullptr;
}

platform::Transform* GameUI::GetMoveCountTransform() {
    platform::Text* text = moveCountText.Get();
    return text ? &text->transform() : nullptr;
}

void GameUI::RefreshRewardButton() {
    if (GameObject* button = reward_PlayItemObj.Get())
        if (auto* ads = button->GetComponent<RewardAdsButton>()) ads->ItemChange();
}

void GameUI::ShowReward_PlayAdButton() {
    GameObject* button = reward_PlayItemObj.Get();
    if (!button) return;
    // The button's content is brought up to date before its entrance starts. Unlike
    // ShowFiveCountPopup, this neither activates the object nor touches isReward_PlayItem.
    RefreshRewardButton();
    if (auto* animator = button->GetComponent<platform::Animator>()) animator->SetTrigger("Show");
}

void GameUI::ShowFiveCountPopup() {
    // The warning goes to the hub on every call; only the button part below is limited to once by
    // the flag.
    if (PopupManager* hub = Hub()) hub->OnMoveWarring();
    if (isReward_PlayItem) return;
    if (GameObject* button = reward_PlayItemObj.Get()) {
        auto* animator = button->GetComponent<platform::Animator>();
        // A hidden button is activated, refreshed and sent "Show" and then "Impact". One that is
        // already active gets "Impact" alone.
        if (!button->activeSelf()) {
            button->SetActive(true);
            RefreshRewardButton();
            if (animator) animator->SetTrigger("Show");
        }
        if (animator) animator->SetTrigger("Impact");
    }
    // Set even when there is no button, so later calls stop after the warning.
    isReward_PlayItem = true;
}

// ---------------------------------------------------------------------------------------------
// Popups

void GameUI::ShowVictoryPopup() {
    // As in the other popup methods, a request is dropped when the scene has no hub.
    if (PopupManager* hub = Hub()) hub->OnCongratulationClear();
}

void GameUI::ShowFailPopup(int count) {
    if (PopupManager* hub = Hub()) hub->OnBuyToRemainMove(count);
}

bool GameUI::ShowAddMoveCountPopup(int type) {
    PopupManager* hub = Hub();
    // Without a hub the answer is false, the same as when the hub declines.
    return hub && hub->OnClickMovePlus(type);
}

void GameUI::ShowItemPopup(int n) {
    if (PopupManager* hub = Hub()) hub->OnClickUseItem(n);
}

void GameUI::ClickBuyItem(int n) {
    if (PopupManager* hub = Hub()) hub->OnClickBuyItem(n);
}

void GameUI::ShowClearPopup(int stars) {
    // 0 stars become 1, while 2 stay 2.
    if (PopupManager* hub = Hub()) hub->OnMissionClear(stars == 0 ? 1 : stars, 0.f);
}

void GameUI::ShowMissionFail() {
    if (PopupManager* hub = Hub()) hub->OnMissionFail();
}

void GameUI::ShowComboPopup(int combo) {
    if (PopupManager* hub = Hub()) hub->OnComboPop(combo);
}

void GameUI::ShowShufflePopup() {
    if (PopupManager* hub = Hub()) hub->OnShufflePop();
}

void GameUI::CallLoadingTutorialPop(const std::string& sceneName, int sceneImage) {
    if (PopupManager* hub = Hub()) hub->CallLoadingTutorialPop(sceneName, sceneImage);
}

void GameUI::CancelItem() {
    // Only an open booster popup is closed: with none open, the back-key rule would open the
    // scene's own back-key popup instead.
    PopupManager* hub = Hub();
    const GameObject* top = hub ? hub->Top() : nullptr;
    // The popup is recognised by its IItemPopup component, so any other popup on top stays open.
    if (top && top->GetComponent<IItemPopup>()) hub->OnBackKey();
}
