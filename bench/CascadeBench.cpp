// The cascade on a full 9x9 screen: a row of blocks pops, the blocks above fall, the START row
// refills and whatever new matches the refill makes pop in turn, until the turn rests in the
// waiting state again. Reported as simulated seconds of play per second of wall time.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchStage.h"
#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/HeadlessRun.h"
#include "engine/logic/LogicManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

constexpr int kSize = 9;
constexpr int kMaxFramesPerCascade = 3000;

// One screen; 99 ice blocks to collect on a board without ice: the stage never clears, so play
// goes on for ever.
StageMapData FullScreenRecord() { return bench::PlainRecord(1, {990126}); }

bool Resting() { return LogicManager::GetInstance()->GetStateName() == std::optional<std::string>("WAITUSERINPUT"); }

// Frames until the turn rests, or -1 when it does not within the bound.
int RunToRest(platform::Runner& runner) {
    for (int frames = 1; frames <= kMaxFramesPerCascade; ++frames) {
        runner.RunFrame();
        if (Resting()) return frames;
    }
    return -1;
}

// The full screen loaded and played until it first rests in the waiting state.
struct SettledScreen {
    platform::Engine engine;
    platform::Runner runner{engine};
    bool settled = false;
    SettledScreen() {
        platform::Log::SetQuiet(true);
        bench::LoadScene(engine, FullScreenRecord());
        platform::Random::InitState(11);
        settled = RunToRest(runner) >= 0;
    }
};

void BM_CascadeAfterARowPopsOnAFullScreen(benchmark::State& state) {
    SettledScreen screen;
    platform::Runner& runner = screen.runner;
    if (!screen.settled) state.SkipWithError("the new board did not settle");

    TileManager* tiles = TileManager::GetInstance();
    LogicManager* logic = LogicManager::GetInstance();
    long long frames = 0;
    int row = 0;
    for (auto _ : state) {
        // Rows 1 to 7 in turn: the START and END rows stay.
        row = row % (kSize - 2) + 1;
        for (int column = 0; column < kSize; ++column)
            if (GameTile* cell = tiles->GetTileOrNull({column, row}))
                if (GameBlock* block = cell->NormalBlock()) block->Pop(true);
        // As a booster's blast hands the turn back: drop and refill, then the cascade.
        logic->ChangeLogicState<LogicStates::DropLogic>();
        const int ran = RunToRest(runner);
        if (ran < 0) {
            state.SkipWithError(("a cascade did not settle:\n" + TurnSnapshot::Take().Describe()).c_str());
            break;
        }
        frames += ran;
    }

    if (BlockManager::GetInstance()->Blocks().size() != static_cast<std::size_t>(kSize * kSize))
        state.SkipWithError("the board is not full after the cascades");
    const double simulated = static_cast<double>(frames) * platform::Clock::kSimulatedStep;
    state.counters["frames_per_cascade"] =
        state.iterations() ? static_cast<double>(frames) / static_cast<double>(state.iterations()) : 0.0;
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CascadeAfterARowPopsOnAFullScreen)->Unit(benchmark::kMillisecond);

// A settled full screen waiting for the player's swap: the frame the engine runs most often when
// nothing happens (the hint comes up every three simulated seconds).
void BM_WaitingFrameOnASettledFullScreen(benchmark::State& state) {
    SettledScreen screen;
    if (!screen.settled) state.SkipWithError("the new board did not settle");
    for (auto _ : state) screen.runner.RunFrame();
    if (!Resting()) state.SkipWithError("the waiting board left the waiting state");
    state.SetItemsProcessed(state.iterations());  // items are frames
}
BENCHMARK(BM_WaitingFrameOnASettledFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
