/*
 * Gives a map button the look its row picks for it and turns presses into scene loads. A row calls
 * the setters again whenever it is renumbered, so they overwrite what the previous stage left
 * behind. A press hands the stage number to the popup hub and then asks it for the game scene. In
 * automatic mode a map button edits the shared batch list in EditorAutoModeControll instead, and
 * the play button starts from the front of that list.
 */
#include "meta/StageButton.h"

#include <algorithm>

#include "board/StageManager.h"
#include "editor/EditorAutoModeControll.h"
#include "ingame/popup/PopupManager.h"
#include "platform/loop/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/PlayerData.h"

void StageButton::getStageNum(int value) {
    _stageNum = value;
    const std::string text = std::to_string(value);
    if (platform::Text* label = stageNumberText.Get()) label->text = text;
    if (platform::Text* shadow = stageNumberShadow.Get()) shadow->text = text;
}

void StageButton::SetStars(const platform::Sprite& sprite) {
    platform::Image* stars = _childStars.Get();
    if (!stars) return;
    if (sprite.IsNone()) {
        stars->gameObject().SetActive(false);
        return;
    }
    // Pictures are told apart by name, so a recycled button that gets the same star picture again
    // keeps the sprite it has.
    if (stars->sprite.name != sprite.name) stars->sprite = sprite;
    stars->gameObject().SetActive(true);
}

void StageButton::SetMission(const platform::Sprite& sprite) {
    platform::Image* mission = _childMission.Get();
    if (!mission) return;
    mission->sprite = sprite;
    mission->SetEnabled(!sprite.IsNone());
}

void StageButton::SetRewardBox(platform::GameObject* box) {
    stageRewardBox = box;
    if (!box) return;
    box->SetParent(&gameObject());
    box->SetActive(true);
    const auto* rt = GetComponent<platform::RectTransform>();
    if (auto* boxRt = box->GetComponent<platform::RectTransform>()) {
        const platform::Vector2 size = rt ? rt->sizeDelta : platform::Vector2{};
        boxRt->anchorMin = boxRt->anchorMax = {0.5f, 0.5f};
        // The anchors sit in the button's centre, so the offset is half the button's size less an
        // inset: a 120 x 100 button puts the box at (45, 30).
        boxRt->anchoredPosition = {size.x / 2.f - 15.f, size.y / 2.f - 20.f};
    }
    // Right after the number, so it sits over the button but under the highlight.
    const platform::Text* label = stageNumberText.Get();
    // A sibling index means something only among children of one parent, hence the test that the
    // label is a direct child of this button.
    if (label && label->gameObject().parent() == &gameObject())
        box->SetSiblingIndex(label->gameObject().GetSiblingIndex() + 1);
}

void StageButton::SetButtonSprite(const platform::Sprite& sprite) {
    if (platform::Image* image = buttonImage.Get()) image->sprite = sprite;
}

void StageButton::SetInteractable(bool value) {
    if (auto* button = GetComponent<platform::Button>()) button->interactable = value;
}

std::vector<platform::Color> StageButton::GetTextColors(int num) const {
    const TextColorList& list = num == 0 ? beforeTextColorList : num == 1 ? nowTextColorList : futureTextColorList;
    // ApplyTextColors reads this list by position: 0 main, 1 shadow, 2 outline.
    return {list.MainColorText, list.TextShadowColor, list.TextOutlineColor};
}

void StageButton::ApplyTextColors(int num) {
    const std::vector<platform::Color> colors = GetTextColors(num);
    if (platform::Text* label = stageNumberText.Get()) label->color = colors[0];
    if (platform::Text* shadow = stageNumberShadow.Get()) shadow->color = colors[1];
    stageNumberOutline = colors[2];
}

void StageButton::Start() {
    // Map buttons get their number from their row. The play button works out its own, capped at
    // the last stage: with 300 stages all cleared it stays at 300, not 301.
    if (!IsPlayButton()) return;
    if (const PlayerData* player = PlayerData::GetInstance())
        _stageNum = std::min(player->PresentLevel() + 1, StageManager::TotalStage);
}

void StageButton::StageStart() {
    PopupManager* hub = PopupManager::Find();
    if (EditorAutoModeControll::_isAutoMode) {
        std::vector<int>& list = EditorAutoModeControll::TestStageList;
        if (IsPlayButton()) {
            if (list.empty() || !hub) return;
            PopupManager::InputStageNumber(list.front());
            hub->CallLoadingTutorialPop("GameScene", 0);
            return;
        }
        // A map press toggles the stage in the batch: a picked stage is taken out, another one
        // goes to the end. The list thus keeps the order of the presses, and this path adds no
        // duplicates.
        const auto it = std::find(list.begin(), list.end(), _stageNum);
        if (it != list.end())
            list.erase(it);
        else
            list.push_back(_stageNum);
        return;
    }
    if (!hub) return;
    PopupManager::InputStageNumber(_stageNum);
    hub->CallLoadingTutorialPop("GameScene", 0);
}

void StageButton::GameSceneStart() {
    if (PopupManager* hub = PopupManager::Find()) hub->CallLoadingTutorialPop("GameScene", 0);
}

void StageButton::EditorSceneStart() {
    StageManager::StageNumber = _stageNum;
    platform::SceneManager::LoadScene(kEditorScene);
}
