#pragma once
// The board fixture with the block rules in the scene: a block registry, the block data table,
// and a pooled object store that knows the block templates.
#include "app/templates/BlockTemplates.h"
#include "board/BoardFixture.h"
#include "board/DataContainer.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/NormalBlock.h"
#include "engine/obstacles/BombTimer.h"

namespace enginetest {

class EngineBoardFixture : public boardtest::BoardFixture {
protected:
    EngineBoardFixture() {
        templates::RegisterBlockTemplates(engine);
        manager = platform::GameObject::Create("BlockManager")->AddComponent<BlockManager>();
        data = platform::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        pool = platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
        pool->_objectTemplates = templates::BlockTemplateNames();
        pool->_objectTemplates.emplace_back(BombTimer::kTemplate);
        pool->_objectParents.resize(pool->_objectTemplates.size());  // copies go to the scene root
        pool->_defaultBufferAmount = 0;
        pool->Init();
    }

    // The block table of the game's data folder.
    void LoadBlockTable() { ASSERT_TRUE(data->LoadObstacleData()); }

    BlockManager* manager = nullptr;
    DataContainer* data = nullptr;
    DynamicObjectPool* pool = nullptr;
};

}  // namespace enginetest
