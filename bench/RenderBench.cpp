// Frames per second of the window's work without the window: one frame of the game scene on the
// largest board (3x3 screens, 27x27 cells) and its software drawing into an offscreen picture of
// the portrait screen (540 x 960): board, HUD texts and images, after the board has settled.
#include <benchmark/benchmark.h>

#include "BenchStage.h"
#include "app/SpritePainter.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdl/SceneDrawer.h"

namespace {

void BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const int oldW = platform::Screen::width(), oldH = platform::Screen::height();
    platform::Screen::SetSize(540, 960);
    art::InstallSpritePainter();
    {
        platform::Engine engine;
        platform::Runner runner(engine);
        platform::sdl::SceneDrawer drawer;
        platform::sdl::Framebuffer picture;
        picture.Resize(540, 960);
        runner.AddHook(platform::FramePhase::Draw, [&] { drawer.Draw(picture); });
        bench::LoadScene(engine, bench::PlainRecord(3, {200000}));
        platform::Random::InitState(7);
        runner.RunFrames(240);  // the board is built, has fallen into place, every sprite is painted

        for (auto _ : state) runner.RunFrame();

        state.SetItemsProcessed(state.iterations());  // items are frames: items_per_second = frames/s
        state.counters["cached_sprites"] = static_cast<double>(drawer.cachedSpriteCount());
        state.counters["paints"] = static_cast<double>(drawer.paintCount());
    }
    platform::SetSpritePainter(nullptr);
    platform::Screen::SetSize(oldW, oldH);
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage)->Unit(benchmark::kMicrosecond);

// The drawing alone, the scene standing still.
void BM_SoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const int oldW = platform::Screen::width(), oldH = platform::Screen::height();
    platform::Screen::SetSize(540, 960);
    art::InstallSpritePainter();
    {
        platform::Engine engine;
        platform::Runner runner(engine);
        platform::sdl::SceneDrawer drawer;
        platform::sdl::Framebuffer picture;
        picture.Resize(540, 960);
        bench::LoadScene(engine, bench::PlainRecord(3, {200000}));
        platform::Random::InitState(7);
        runner.RunFrames(240);
        drawer.Draw(picture);

        for (auto _ : state) drawer.Draw(picture);

        state.SetItemsProcessed(state.iterations());
    }
    platform::SetSpritePainter(nullptr);
    platform::Screen::SetSize(oldW, oldH);
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_SoftwareDrawingOfAThreeByThreeScreenStage)->Unit(benchmark::kMicrosecond);

}  // namespace
