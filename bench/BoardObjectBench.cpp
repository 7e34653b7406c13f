// One end-of-move obstacle phase on a full 9x9 screen with board objects: the phase starts, the
// gear turns its ring and the phase waits until the carried blocks are home. The turn is held in
// map setting, so only the phase runs. Reported in microseconds of wall time per phase.
#include <benchmark/benchmark.h>

#include "BenchStage.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

constexpr int kMaxFramesPerPhase = 600;

// A full screen (ice to collect that it never holds) with a gear in its middle.
StageMapData ObjectScreenRecord() {
    StageMapData record = bench::PlainRecord(1, {990126});
    record.object_XY = {303};
    record.object_EtcID = {static_cast<int>(EID::GEAR)};
    record.object_ColorHp = {601};
    return record;
}

void BM_EndOfMovePhaseWithAGearOnAFullScreen(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Engine engine;
    platform::Runner runner{engine};
    bench::LoadScene(engine, ObjectScreenRecord());
    platform::Random::InitState(11);
    runner.RunFrame();  // map setting builds the board
    TileManager* tiles = TileManager::GetInstance();
    BlockManager* blocks = BlockManager::GetInstance();
    tiles->isMultiCameraWorkEnd = false;  // holds the turn, as the opening camera tour does
    runner.RunFrames(120);                // the new board falls into place
    if (tiles->gears.empty()) state.SkipWithError("the gear was not placed");

    long long frames = 0;
    for (auto _ : state) {
        blocks->ActiveObstacle();
        int ran = 0;
        while (!blocks->IsEndObstacleActive() && ran < kMaxFramesPerPhase) {
            runner.RunFrame();
            ++ran;
        }
        if (!blocks->IsEndObstacleActive()) {
            state.SkipWithError("an obstacle phase did not end");
            break;
        }
        frames += ran;
    }
    state.counters["frames_per_phase"] =
        state.iterations() ? static_cast<double>(frames) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_EndOfMovePhaseWithAGearOnAFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
