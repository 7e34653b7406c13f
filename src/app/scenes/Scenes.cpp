#include "app/scenes/Scenes.h"

#include "app/templates/BlockTemplates.h"

namespace scenes {

void RegisterScenes(platform::Engine& engine) {
    templates::RegisterBlockTemplates(engine);
    engine.RegisterScene("GameScene", BuildGameScene);
}

}  // namespace scenes
