// The board of a stage: building the largest board (3x3 screens, 27x27 cells of plain blocks)
// from its level record, and one simulated second of a full screen of blocks falling into place.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchStage.h"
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

void BM_BuildThreeByThreeScreenBoard(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const StageMapData record = bench::PlainRecord(3, {200000});
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<platform::Engine>();
        bench::LoadScene(*engine, record);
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
    bench::LoadScene(engine, bench::PlainRecord(1, {200000}));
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
