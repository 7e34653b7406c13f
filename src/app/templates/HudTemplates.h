#pragma once
// The in-stage HUD of the game scene and its pooled floating score.
#include <array>

#include "platform/loop/Engine.h"
#include "platform/ui/Controls.h"

class GameUI;

namespace templates {

inline constexpr int kHudCanvasOrder = 10;
// Mission slots of the HUD; a stage shows its missions in the first slots.
inline constexpr int kHudMissionSlots = 4;

// What the HUD builder made, for the scene to bind: the four booster buttons (hammer, cross,
// bomb, colour) go to the stage progress's booster press, the rewarded start-booster button to
// its rewarded-ad button once that exists. The pause button already opens the pause popup.
struct HudObjects {
    GameUI* ui = nullptr;
    std::array<platform::Button*, 4> itemButtons{};
    platform::Button* pauseButton = nullptr;
    platform::Button* rewardPlayItemButton = nullptr;
};

// Registers the floating score "ScoreText" (the pooled object store must list it).
void RegisterHudTemplates(platform::Engine& engine);
// The HUD canvas under parent: top bar "UI Top" (stage number, score, score bar with three stars,
// moves counter, mission slots), bottom bar "UI Bottom" (booster buttons with counts and
// outlines, pause button), the skip hint and the rewarded start-booster button.
HudObjects BuildHud(platform::GameObject& parent);

}  // namespace templates
