// Frames per second of the window's work without the window: one frame of the game scene on the
// largest board (3x3 screens, 27x27 cells) and its software drawing into an offscreen picture of
// the portrait screen (540 x 960): board, HUD texts and images, after the board has settled.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStage.h"
#include "app/SpritePainter.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdl/SceneDrawer.h"

namespace {

// The settled 3x3-screen stage on a 540 x 960 screen with the game's painter; everything is put
// back when it goes.
class DrawnStage {
public:
    DrawnStage(int W, int H) : oldW_(platform::Screen::width()), oldH_(platform::Screen::height()) {
        platform::Log::SetQuiet(true);
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        engine_ = std::make_unique<platform::Engine>();
        runner_ = std::make_unique<platform::Runner>(*engine_);
        picture.Resize(W, H);
    }
    ~DrawnStage() {
        runner_.reset();
        engine_.reset();
        platform::SetSpritePainter(nullptr);
        platform::Screen::SetSize(oldW_, oldH_);
        platform::Log::SetQuiet(false);
    }
    // The board is built, has fallen into place, and every sprite is painted.
    void Settle() {
        bench::LoadScene(*engine_, bench::PlainRecord(3, {200000}));
        platform::Random::InitState(7);
        runner_->RunFrames(240);
        drawer.Draw(picture);
    }
    platform::Runner& runner() { return *runner_; }

    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;

private:
    int oldW_, oldH_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::Runner> runner_;
};

void BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    DrawnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    stage.runner().AddHook(platform::FramePhase::Draw, [&stage] { stage.drawer.Draw(stage.picture); });
    stage.Settle();
    for (auto _ : state) stage.runner().RunFrame();
    state.SetItemsProcessed(state.iterations());  // items are frames: items_per_second = frames/s
    state.counters["cached_sprites"] = static_cast<double>(stage.drawer.cachedSpriteCount());
    state.counters["paints"] = static_cast<double>(stage.drawer.paintCount());
}
BENCHMARK(BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({2160, 3840})
    ->Unit(benchmark::kMicrosecond);

// The drawing alone, the scene standing still.
void BM_SoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    DrawnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    stage.Settle();
    for (auto _ : state) stage.drawer.Draw(stage.picture);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoftwareDrawingOfAThreeByThreeScreenStage)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({2160, 3840})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
