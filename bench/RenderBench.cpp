// Frames per second of the window's work without the window: one frame of the game scene on the
// largest board (3x3 screens, 27x27 cells) and its software drawing, at the window's resolution,
// into a window-sized picture (board, HUD texts and images, after the board has settled). The
// game lays out on its 540 x 960 screen; the window sizes are the game's own, a full-HD portrait
// monitor and a 4K portrait monitor. One thread draws.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStage.h"
#include "app/SpritePainter.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SceneDrawer.h"

namespace {

// The settled 3x3-screen stage on the 540 x 960 logical screen with the game's painter, drawn
// into a window of the given size; everything is put back when it goes.
class DrawnStage {
public:
    DrawnStage(int windowW, int windowH) : oldW_(platform::Screen::width()), oldH_(platform::Screen::height()) {
        platform::Log::SetQuiet(true);
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        engine_ = std::make_unique<platform::Engine>();
        runner_ = std::make_unique<platform::Runner>(*engine_);
        window_.Resize(windowW, windowH);
        view_ = platform::sdl::FitLetterbox(windowW, windowH, 540, 960);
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
        Draw();
    }
    // What the window does each frame before it shows the picture.
    void Draw() { platform::sdl::DesktopWindow::DrawLetterboxed(drawer, window_.Target(), view_); }
    platform::Runner& runner() { return *runner_; }

    platform::sdl::SceneDrawer drawer;

private:
    int oldW_, oldH_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::Runner> runner_;
    platform::sdl::Framebuffer window_;
    platform::sdl::PixelRect view_;
};

void WindowSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({540, 960})->Args({1080, 1920})->Args({2160, 3840})->Unit(benchmark::kMicrosecond);
}

// Update plus drawing: the window's frame.
void BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    DrawnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    stage.runner().AddHook(platform::FramePhase::Draw, [&stage] { stage.Draw(); });
    stage.Settle();
    for (auto _ : state) stage.runner().RunFrame();
    state.SetItemsProcessed(state.iterations());  // items are frames: items_per_second = frames/s
    state.counters["cached_sprites"] = static_cast<double>(stage.drawer.cachedSpriteCount());
    state.counters["paints"] = static_cast<double>(stage.drawer.paintCount());
}
BENCHMARK(BM_FrameWithSoftwareDrawingOfAThreeByThreeScreenStage)->Apply(WindowSizes);

// The drawing alone, the scene standing still.
void BM_SoftwareDrawingOfAThreeByThreeScreenStage(benchmark::State& state) {
    DrawnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    stage.Settle();
    for (auto _ : state) stage.Draw();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoftwareDrawingOfAThreeByThreeScreenStage)->Apply(WindowSizes);

}  // namespace
