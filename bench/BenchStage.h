#pragma once
// Stage records and scene loading shared by the board benchmarks.
#include <memory>
#include <vector>

#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "board/StageMapData.h"
#include "platform/loop/Engine.h"

namespace bench {

// Plain downward cells of screens x screens screens, a START row on top and an END row at the
// bottom, four colours.
inline StageMapData PlainRecord(int screens, std::vector<int> missions) {
    StageMapData r;
    r.moveCount = 25;
    r.mapSize = screens * 10 + screens;
    r.basicBlocks = {1000000, 1000001, 1000002, 1000003};
    for (int sy = 0; sy < screens; ++sy)
        for (int sx = 0; sx < screens; ++sx) r.multimapOrder.push_back(sx * 10 + sy);
    const int size = 9 * screens;
    r.tiles.assign(static_cast<std::size_t>(size * size), 30);
    for (int c = 0; c < size; ++c) {
        r.tiles[static_cast<std::size_t>(c)] = 32;
        r.tiles[static_cast<std::size_t>((size - 1) * size + c)] = 33;
    }
    r.missions = std::move(missions);
    return r;
}

// The game scene with the record as the editor's test record, loaded but not yet started.
inline void LoadScene(platform::Engine& engine, const StageMapData& record) {
    scenes::RegisterScenes(engine);
    platform::GameObject* tables = platform::GameObject::Create("DataContainer");
    platform::DontDestroyOnLoad(tables);
    auto* data = tables->AddComponent<DataContainer>();
    data->LoadObstacleData();
    data->LoadTestMapData(std::make_shared<StageMapData>(record));
    engine.LoadSceneNow("GameScene");
    StageManager::GetInstance()->isEditorMode = true;
}

}  // namespace bench
