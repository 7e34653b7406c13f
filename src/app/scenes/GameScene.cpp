// One stage: its managers, the board and the pooled object store.
#include <string>

#include "app/scenes/Scenes.h"
#include "app/scenes/SpriteTables.h"
#include "app/templates/BlockTemplates.h"
#include "app/templates/BoardTemplates.h"
#include "board/DataContainer.h"
#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "board/TabletContainer.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/PlayManager.h"
#include "platform/log/Log.h"
#include "services/DontDestroy.h"

namespace scenes {

namespace {

// The level tables normally come from the start-up loader and live on; a stage started on its own
// (headless runs, tests) loads them here, once.
void EnsureLevelTables() {
    if (DataContainer::GetInstance()) return;
    platform::GameObject* object = platform::GameObject::Create("DataContainer");
    object->AddComponent<DontDestroy>();
    if (!object->AddComponent<DataContainer>()->InitData())
        platform::Log::Error("GameScene: the level tables are incomplete; see the errors above");
}

// The board: cells, blocks and markers all live in the board object's frame.
platform::GameObject* BuildBoard() {
    platform::GameObject* board = platform::GameObject::Create("TileManager");
    TileManager* tiles = board->AddComponent<TileManager>();
    for (int kind = 1; kind <= 5; ++kind) tiles->tileSprites.emplace_back("TILE_NONE_" + std::to_string(kind));
    TabletContainer* tablets = board->AddComponent<TabletContainer>();
    tablets->size = {{2, 2}, {3, 2}, {3, 3}};
    for (std::size_t kind = 0; kind < tablets->size.size(); ++kind)
        tablets->sprites.emplace_back("TABLET_" + std::to_string(kind));
    tiles->tabletContainer = tablets;
    return board;
}

}  // namespace

void BuildGameScene(platform::Scene& /*scene*/) {
    EnsureLevelTables();
    // Created first, so its Start (which starts the turn loop) runs before any other manager's.
    platform::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    platform::GameObject::Create("LogicManager")->AddComponent<LogicManager>();
    FillSpriteContainer(*platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>());
    platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
    platform::GameObject::Create("BlockManager")->AddComponent<BlockManager>();
    platform::GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
    platform::GameObject* board = BuildBoard();

    auto* pool = platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
    pool->_objectTemplates.emplace_back(templates::kGameTileTemplate);
    for (const std::string& name : templates::BlockTemplateNames()) pool->_objectTemplates.push_back(name);
    for (const std::string& name : templates::BoardTemplateNames()) pool->_objectTemplates.push_back(name);
    pool->_objectParents.assign(pool->_objectTemplates.size(), board);
    pool->_amountToBuffer = {81, 81};  // one screen of cells and of plain blocks
}

}  // namespace scenes
