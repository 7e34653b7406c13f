#pragma once
// The guided tutorial's objects in the game scene (dark layer, spotlights, hand, character, text
// box, skip and next controls), the tutorial card and the tutorial book.
#include "app/templates/HudTemplates.h"
#include "platform/loop/Engine.h"

class PopupList;
class TutorialController;

namespace templates {

inline constexpr const char* kMiniTutorialTemplate = "Popup_MiniTutorial";
inline constexpr const char* kTutorialBookTemplate = "Popup_Tutorial";
// Between the HUD's canvas and the popups': the text box covers the HUD, popups cover the text box.
inline constexpr int kTutorialCanvasOrder = 50;

void RegisterTutorialTemplates(platform::Engine& engine);
void FillTutorialPopupList(PopupList& list);
// The stage's tutorial controller, inactive until the tutorial starts, with the starter that
// starts it once the board has settled; the HUD's booster buttons hide while it runs.
TutorialController* BuildTutorialController(const HudObjects& hud);

}  // namespace templates
