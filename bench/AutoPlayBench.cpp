// A whole stage played by the automatic play test: the hint picks every move, specials come
// from the matches and from the spawn table, their blasts and combinations run, until the stage
// is cleared or its moves run out. Reported as simulated seconds of play per second of wall time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchStage.h"
#include "editor/EditorAutoModeControll.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 20;  // twenty simulated minutes: far beyond any try

// One screen, four colours with line, X, rhombus and colour bombs in the spawn table; the mission
// asks for a colour that never comes, so every try plays all 20 moves.
StageMapData SpecialsRecord() {
    StageMapData r = bench::PlainRecord(1, {990004});
    r.moveCount = 20;
    auto entry = [](int weight, int id, int colour) { return weight * 10000 + id * 10 + colour; };
    r.basicBlocks = {entry(22, 0, 0), entry(22, 0, 1), entry(22, 0, 2), entry(22, 0, 3),
                     entry(3, 1, 0),  entry(3, 2, 1),  entry(2, 3, 2),  entry(2, 4, 3), entry(2, 5, 0)};
    return r;
}

struct AutoModeScope {
    AutoModeScope() {
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
    }
    ~AutoModeScope() {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
    }
};

// Automatic tries, one per iteration with a new seed, each on a scene that load builds; with
// timeLoading false only the play itself is timed.
template <class Load>
void PlayTries(benchmark::State& state, Load load, bool timeLoading) {
    platform::Log::SetQuiet(true);
    // Play, not the disk: the player record lives in memory here, as in the tests.
    auto previous = platform::SetPrefs(std::make_unique<platform::MemoryPreferenceStore>());
    long long frames = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        if (!timeLoading) state.PauseTiming();
        AutoModeScope autoMode;
        platform::Engine engine;
        platform::Runner runner(engine);
        platform::Random::InitState(seed++);
        load(engine);
        if (!timeLoading) state.ResumeTiming();
        int ran = 0;
        while (ran < kMaxFrames && EditorAutoModeControll::_isChallengeInfo.empty()) {
            runner.RunFrame();
            ++ran;
        }
        if (EditorAutoModeControll::_isChallengeInfo.empty()) {
            state.SkipWithError("the automatic try reached no result");
            break;
        }
        frames += ran;
    }
    platform::SetPrefs(std::move(previous));
    const double simulated = static_cast<double>(frames) * platform::Clock::kSimulatedStep;
    state.counters["frames_per_try"] =
        state.iterations() ? static_cast<double>(frames) / static_cast<double>(state.iterations()) : 0.0;
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

void BM_AutomaticPlayOfAStageWithSpecials(benchmark::State& state) {
    const StageMapData record = SpecialsRecord();
    PlayTries(state, [&record](platform::Engine& engine) { bench::LoadScene(engine, record); }, true);
}

// A stage of the data folder, played as the headless game plays it: stage 5 has plain blocks only,
// stage 30 two dozen obstacles of twelve kinds. Both have five colours, so the figures compare
// the cost of the obstacles' rules. Loading the level tables has a benchmark of its own.
void BM_AutomaticPlayOfADataStage(benchmark::State& state) {
    const int savedStage = StageManager::StageNumber;
    const int stage = static_cast<int>(state.range(0));
    PlayTries(
        state,
        [stage](platform::Engine& engine) {
            StageManager::StageNumber = stage;
            scenes::RegisterScenes(engine);
            engine.LoadSceneNow("GameScene");
        },
        false);
    StageManager::StageNumber = savedStage;
}

}  // namespace

BENCHMARK(BM_AutomaticPlayOfAStageWithSpecials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomaticPlayOfADataStage)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);
