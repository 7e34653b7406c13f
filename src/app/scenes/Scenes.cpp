/*
 * Hands the engine what it needs to build the game: first the object templates, group by group,
 * then the five scene builders. Each scene builder is passed as a function together with its scene
 * name and is not called here.
 */
#include "app/scenes/Scenes.h"

#include "app/templates/BlockTemplates.h"
#include "app/templates/BonusTemplates.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/HudTemplates.h"
#include "app/templates/MapTemplates.h"
#include "app/templates/MetaPopupTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/ShopTemplates.h"
#include "board/StageManager.h"
#include "editor/MapEditor.h"
#include "ingame/MissionItemRooting.h"

namespace scenes {

void RegisterScenes(platform::Engine& engine) {
    templates::RegisterBlockTemplates(engine);
    templates::RegisterBoardTemplates(engine);
    templates::RegisterEffectTemplates(engine);
    templates::RegisterPopupTemplates(engine);
    templates::RegisterShopTemplates(engine);
    templates::RegisterMetaPopupTemplates(engine);
    templates::RegisterHudTemplates(engine);
    // The name comes from StageManager and the builder from MissionItemRooting, so a change to the
    // constant reaches this registration without an edit here.
    engine.RegisterTemplate(StageManager::kMissionItemTemplate, MissionItemRooting::BuildTemplate);
    templates::RegisterMapTemplates(engine);
    templates::RegisterBonusTemplates(engine);
    engine.RegisterScene("GameScene", BuildGameScene);
    // kFirstScene is the header's constant for "StartScene".
    engine.RegisterScene(kFirstScene, BuildStartScene);
    engine.RegisterScene("LoadScene", BuildLoadScene);
    engine.RegisterScene("MainScene", BuildMainScene);
    engine.RegisterScene(MapEditor::kSceneName, BuildEditorScene);
}

}  // namespace scenes
