#include "app/scenes/Scenes.h"

namespace scenes {

void RegisterScenes(platform::Engine& engine) { engine.RegisterScene("GameScene", BuildGameScene); }

}  // namespace scenes
