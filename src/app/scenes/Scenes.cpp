#include "app/scenes/Scenes.h"

#include "app/templates/BlockTemplates.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/EffectTemplates.h"

namespace scenes {

void RegisterScenes(platform::Engine& engine) {
    templates::RegisterBlockTemplates(engine);
    templates::RegisterBoardTemplates(engine);
    templates::RegisterEffectTemplates(engine);
    engine.RegisterScene("GameScene", BuildGameScene);
}

}  // namespace scenes
