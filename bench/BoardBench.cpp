// The board of a stage: building the largest board (3x3 screens, 27x27 cells of plain blocks)
// from its level record, and one simulated second of a full screen of blocks falling into place.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/logic/MapSettingLogic.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

// Plain downward cells of screensX x screensY screens, a START row on top and an END row at the
// bottom, four colours.
StageMapData PlainRecord(int screens) {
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
    r.missions = {200000};
    return r;
}

// The game scene with the record as the editor's test record, loaded but not yet started.
void LoadScene(platform::Engine& engine, const StageMapData& record) {
    scenes::RegisterScenes(engine);
    platform::GameObject* tables = platform::GameObject::Create("DataContainer");
    platform::DontDestroyOnLoad(tables);
    auto* data = tables->AddComponent<DataContainer>();
    data->LoadObstacleData();
    data->LoadTestMapData(std::make_shared<StageMapData>(record));
    engine.LoadSceneNow("GameScene");
    StageManager::GetInstance()->isEditorMode = true;
}

void BM_BuildThreeByThreeScreenBoard(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const StageMapData record = PlainRecord(3);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<platform::Engine>();
        LoadScene(*engine, record);
        DynamicObjectPool::GetInstance()->Init();
        platform::Random::InitState(7);
        state.ResumeTiming();

        // What the map-setting state does: progress, registry, board with its blocks and chains.
        LogicStates::MapSettingLogic setting;
        setting.Enter();
        benchmark::DoNotOptimize(TileManager::GetInstance()->EndToStartTiles().size());

        state.PauseTiming();
        if (BlockManager::GetInstance()->Blocks().size() != 27u * 27u) state.SkipWithError("board not full");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = 27 * 27;
}
BENCHMARK(BM_BuildThreeByThreeScreenBoard)->Unit(benchmark::kMillisecond);

void BM_OneSecondOfFallingBlocksOnAFullScreen(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Engine engine;
    platform::Runner runner(engine);
    LoadScene(engine, PlainRecord(1));
    platform::Random::InitState(7);
    runner.RunFrame();  // builds the board
    const float lift = 9.f * TileManager::GetInstance()->TileSize().y;

    for (auto _ : state) {
        state.PauseTiming();
        // Every block starts a screen above its cell and falls back into it.
        for (GameBlock* block : BlockManager::GetInstance()->Blocks()) {
            GameTile* cell = block->Tile();
            cell->RemoveBlock(block);
            platform::Vector3 above = cell->GetPosition();
            above.y += lift;
            block->transform().localPosition = above;
            block->Drop(cell);
        }
        state.ResumeTiming();

        runner.RunFrames(60);

        state.PauseTiming();
        int falling = 0;
        for (GameBlock* block : BlockManager::GetInstance()->Blocks()) falling += block->IsDropMoving() ? 1 : 0;
        if (falling != 0) state.SkipWithError("blocks still falling after one second");
        runner.RunFrames(60);  // the landing bounces end before the next round
        state.ResumeTiming();
    }
    state.counters["blocks"] = 81;
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneSecondOfFallingBlocksOnAFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
