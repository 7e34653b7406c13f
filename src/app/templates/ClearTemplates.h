#pragma once
// The templates of a cleared stage: the clear ceremony over the board, the clear popup with its
// stars, reward box, star gauge and buttons, and the star chest popup.
#include "platform/loop/Engine.h"

class PopupList;

namespace templates {

inline constexpr const char* kCongratulationClearTemplate = "Popup_CongratulationClear";
inline constexpr const char* kMissionClearTemplate = "Popup_MissionClear";
inline constexpr const char* kStarChestTemplate = "Popup_StarChestOpen";

void RegisterClearTemplates(platform::Engine& engine);
void FillClearPopupList(PopupList& list);

}  // namespace templates
