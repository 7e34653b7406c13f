// The hint search on a settled full 9x9 screen, once with plain blocks only and once with a few
// special blocks among them (which add the pair search). The shuffle runs up to a thousand of
// these searches in one frame, so the figure to watch is the time of one call.
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include "BenchStage.h"
#include "board/GameBlock.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"

namespace {

// Cells of the screen that take a special block: spread out, so that pairs are rare but the
// search meets every kind.
constexpr std::array<std::pair<MapCell, EID>, 6> kSpecials = {{{{1, 2}, EID::HORIZONTAL},
                                                               {{6, 1}, EID::VERTICAL},
                                                               {{3, 4}, EID::RHOMBUS},
                                                               {{7, 6}, EID::X},
                                                               {{2, 7}, EID::COLOR_BOMB},
                                                               {{5, 8}, EID::FISH}}};

void RunHintSearch(benchmark::State& state, bool withSpecials) {
    platform::Log::SetQuiet(true);
    platform::Engine engine;
    platform::Runner runner(engine);
    bench::LoadScene(engine, bench::PlainRecord(1, {990126}));
    platform::Random::InitState(7);
    runner.RunFrame();  // builds the board

    TileManager* tiles = TileManager::GetInstance();
    BlockManager* blocks = BlockManager::GetInstance();
    if (withSpecials)
        for (const auto& [cell, id] : kSpecials) {
            GameBlock* block = tiles->GetTileOrNull(cell)->NormalBlock();
            const EColor colour = id == EID::COLOR_BOMB ? EColor::NONE : block->Color();
            block->Setting(colour, id, block->HP(), block->ETC());
        }
    if (blocks->Blocks().size() != 81u) state.SkipWithError("the screen is not full");
    if (!blocks->HintCheck()) state.SkipWithError("the board has no possible move");

    for (auto _ : state) {
        std::optional<HintInfo> hint = blocks->HintCheck();
        benchmark::DoNotOptimize(hint);
    }
    state.counters["blocks"] = 81;
}

void BM_HintSearchOnAFullScreenOfPlainBlocks(benchmark::State& state) { RunHintSearch(state, false); }
BENCHMARK(BM_HintSearchOnAFullScreenOfPlainBlocks)->Unit(benchmark::kMicrosecond);

void BM_HintSearchOnAFullScreenWithSpecialBlocks(benchmark::State& state) { RunHintSearch(state, true); }
BENCHMARK(BM_HintSearchOnAFullScreenWithSpecialBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
