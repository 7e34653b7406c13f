#include "app/scenes/Scenes.h"

#include "app/templates/BlockTemplates.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/HudTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "ingame/MissionItemRooting.h"
#include "board/StageManager.h"

namespace scenes {

void RegisterScenes(platform::Engine& engine) {
    templates::RegisterBlockTemplates(engine);
    templates::RegisterBoardTemplates(engine);
    templates::RegisterEffectTemplates(engine);
    templates::RegisterPopupTemplates(engine);
    templates::RegisterHudTemplates(engine);
    engine.RegisterTemplate(StageManager::kMissionItemTemplate, MissionItemRooting::BuildTemplate);
    engine.RegisterScene("GameScene", BuildGameScene);
}

}  // namespace scenes
