#pragma once
// The scene builders: what each scene holds and the values set on its components.
#include "platform/loop/Engine.h"

namespace scenes {

// Registers every scene builder of the game with the engine.
void RegisterScenes(platform::Engine& engine);

void BuildGameScene(platform::Scene& scene);

}  // namespace scenes
