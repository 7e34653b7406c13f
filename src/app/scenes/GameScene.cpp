// One stage: its managers and the pooled object store.
#include "app/scenes/Scenes.h"
#include "common/DynamicObjectPool.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/PlayManager.h"

namespace scenes {

void BuildGameScene(platform::Scene& /*scene*/) {
    // Created first, so its Start (which starts the turn loop) runs before any other manager's.
    platform::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    platform::GameObject::Create("LogicManager")->AddComponent<LogicManager>();
    platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
}

}  // namespace scenes
