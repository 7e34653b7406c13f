#pragma once
// The world map's pieces: a stage button, a decoration and a reward box.
#include "platform/loop/Engine.h"

namespace templates {

inline constexpr const char* kStageButtonTemplate = "Map_StageButton";
inline constexpr const char* kDecorationTemplate = "Map_Decoration";
inline constexpr const char* kRewardBoxTemplate = "Map_RewardBox";
inline constexpr float kStageButtonSize = 170.f;

void RegisterMapTemplates(platform::Engine& engine);

}  // namespace templates
