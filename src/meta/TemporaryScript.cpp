/*
 * Clears the shared batch list on start, flips automatic mode on a press, and polls the list each
 * frame to keep the label up to date. Polling is needed because StageButton::StageStart edits the
 * same list without telling this component.
 */
#include "meta/TemporaryScript.h"

#include <string>

#include "editor/EditorAutoModeControll.h"

namespace {
constexpr const char* kCaption = "Auto ";

void ShowLabel(platform::Text* label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}
}  // namespace

void TemporaryScript::Start() {
    EditorAutoModeControll::TestStageList.clear();
    Count = 0;
    if (platform::Text* label = text.Get()) label->text = kCaption;
    ShowLabel(text.Get(), false);
}

void TemporaryScript::OnClickAuto() {
    if (EditorAutoModeControll::_isAutoMode) {
        EditorAutoModeControll::_isAutoMode = false;
        ShowLabel(text.Get(), false);
        return;
    }
    EditorAutoModeControll::_isAutoMode = true;
    ShowLabel(text.Get(), true);
    EditorAutoModeControll::RestartWaitingTurn();
}

void TemporaryScript::Update() {
    const std::vector<int>& list = EditorAutoModeControll::TestStageList;
    // Only the length is compared with what the label shows; a map press changes it by one, up or
    // down.
    if (static_cast<int>(list.size()) == Count) return;
    Count = static_cast<int>(list.size());
    std::string caption = kCaption;
    for (std::size_t i = 0; i < list.size(); ++i) caption += (i ? ", " : "") + std::to_string(list[i]);
    if (platform::Text* label = text.Get()) label->text = caption;
}
