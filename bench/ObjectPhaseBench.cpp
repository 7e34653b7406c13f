// One end-of-move obstacle phase on a full 9x9 screen with board objects that move: the phase
// starts (BlockManager::ActiveObstacle) and the frames run until it has ended, the rails having
// carried their blocks (and any other moving object having turned). Reported in microseconds of
// wall time per phase, with the simulated frames it spans.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchStage.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

constexpr int kMaxFramesPerPhase = 3000;

void AddObject(StageMapData& r, int x, int y, EID id, int etc, int colour, int hp) {
    r.object_XY.push_back(x * 100 + y);
    r.object_EtcID.push_back(etc * 1000 + static_cast<int>(id));
    r.object_ColorHp.push_back(colour * 100 + hp);
}

// A loop of twelve rails (power 1, track 0) round the 4x4 square of cells (2, 2) to (5, 5),
// clockwise.
void RailLoop(StageMapData& r) {
    struct Piece {
        int x, y;
        EOneWay kind;
    };
    using W = EOneWay;
    const Piece ring[] = {{2, 2, W::DOWN_TO_RIGHT}, {3, 2, W::LEFT_TO_RIGHT}, {4, 2, W::LEFT_TO_RIGHT},
                          {5, 2, W::LEFT_TO_DOWN},  {5, 3, W::UP_TO_DOWN},    {5, 4, W::UP_TO_DOWN},
                          {5, 5, W::UP_TO_LEFT},    {4, 5, W::RIGHT_TO_LEFT}, {3, 5, W::RIGHT_TO_LEFT},
                          {2, 5, W::RIGHT_TO_UP},   {2, 4, W::DOWN_TO_UP},    {2, 3, W::DOWN_TO_UP}};
    for (const Piece& p : ring) AddObject(r, p.x, p.y, EID::RAIL, 0, 1, static_cast<int>(p.kind));
}

// A clockwise gear on the 3x3 square of cells (6, 6) to (8, 8), clear of the rail loop.
void GearInTheCorner(StageMapData& r) { AddObject(r, 6, 6, EID::GEAR, 0, 6, 1); }

// The moving board objects on the screen, each adding its placed objects to the record.
using Furnish = void (*)(StageMapData&);
constexpr Furnish kMovingObjects[] = {RailLoop, GearInTheCorner};

bool Resting() { return LogicManager::GetInstance()->GetStateName() == std::optional<std::string>("WAITUSERINPUT"); }

void BM_ObstaclePhaseWithMovingObjectsOnAFullScreen(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::Engine engine;
    platform::Runner runner{engine};
    StageMapData record = bench::PlainRecord(1, {990126});  // never cleared: play goes on
    for (Furnish furnish : kMovingObjects) furnish(record);
    bench::LoadScene(engine, record);
    platform::Random::InitState(11);
    for (int frame = 0; frame < kMaxFramesPerPhase && !Resting(); ++frame) runner.RunFrame();
    if (!Resting()) state.SkipWithError("the new board did not settle");
    if (TileManager::GetInstance()->railUnions.empty()) state.SkipWithError("the board has no rail track");
    if (TileManager::GetInstance()->gears.empty()) state.SkipWithError("the gear was not placed");

    BlockManager* blocks = BlockManager::GetInstance();
    long long frames = 0;
    for (auto _ : state) {
        blocks->ActiveObstacle();
        int ran = 0;
        for (; ran < kMaxFramesPerPhase && !blocks->IsEndObstacleActive(); ++ran) runner.RunFrame();
        if (!blocks->IsEndObstacleActive()) {
            state.SkipWithError("the obstacle phase did not end");
            break;
        }
        frames += ran;
    }
    state.counters["frames_per_phase"] =
        state.iterations() ? static_cast<double>(frames) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_ObstaclePhaseWithMovingObjectsOnAFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
