// The world map with every stage known (the level tables loaded): opening it, and frames of
// scrolling with the software drawing into the portrait screen (540 x 960), in frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/SpritePainter.h"
#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "meta/IntroController.h"
#include "meta/WorldMapList.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/storage/PreferenceStore.h"
#include "services/DontDestroy.h"
#include "services/PlayerData.h"

namespace {

// The game brought up to the map (loader, intro closed) on a 540 x 960 screen with the game's
// painter; everything is put back when it goes.
class MapRun {
public:
    MapRun() : oldW_(platform::Screen::width()), oldH_(platform::Screen::height()) {
        platform::Log::SetQuiet(true);
        previous_ = platform::SetPrefs(std::make_unique<platform::MemoryPreferenceStore>());
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        engine_ = std::make_unique<platform::Engine>();
        runner_ = std::make_unique<platform::Runner>(*engine_);
        scenes::RegisterScenes(*engine_);
        picture.Resize(540, 960);
        runner_->AddHook(platform::FramePhase::Draw, [this] { drawer.Draw(picture); });
        engine_->LoadSceneNow(scenes::kFirstScene);
        for (int i = 0; i < 1200 && platform::SceneManager::GetActiveSceneName() != "MainScene"; ++i)
            runner_->RunFrame();
        runner_->RunFrame();
        if (IntroController* intro = platform::FindObjectOfType<IntroController>()) intro->OnClickPlay();
        runner_->RunFrames(60);
    }
    ~MapRun() {
        runner_.reset();
        engine_.reset();
        platform::SetSpritePainter(nullptr);
        platform::Screen::SetSize(oldW_, oldH_);
        platform::SetPrefs(std::move(previous_));
        platform::Log::SetQuiet(false);
    }
    platform::Engine& engine() { return *engine_; }
    platform::Runner& runner() { return *runner_; }

    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;

private:
    int oldW_, oldH_;
    std::unique_ptr<platform::PreferenceStore> previous_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::Runner> runner_;
};

// Building the map scene, laying out its rows around the next stage and drawing its first frame.
void BM_OpenTheWorldMap(benchmark::State& state) {
    MapRun run;
    if (!DataContainer::GetInstance() || DataContainer::GetInstance()->GetMissionID().empty())
        state.SkipWithError("the level tables did not load");
    for (auto _ : state) {
        run.engine().LoadSceneNow("MainScene");
        run.runner().RunFrame();
    }
    state.SetItemsProcessed(state.iterations());  // items are openings
}
BENCHMARK(BM_OpenTheWorldMap)->Unit(benchmark::kMillisecond);

// One frame of scrolling at a swipe's speed (a row every few frames, up to the top and back),
// with the rows recycled and the whole screen drawn: items_per_second is frames per second.
void BM_ScrollTheWorldMapWithSoftwareDrawing(benchmark::State& state) {
    MapRun run;
    DynamicScrollList_Nimbolt* list = platform::FindObjectOfType<DynamicScrollList_Nimbolt>();
    if (!list) {
        state.SkipWithError("no map");
        return;
    }
    const float top = -(list->viewPortSizeY - 1920.f);
    float speed = -60.f;  // canvas units a frame: 3600 a second
    for (auto _ : state) {
        const float y = list->ContentY() + speed;
        if (y < top || y > 0.f) speed = -speed;
        list->_myViewPort->anchoredPosition.y = std::clamp(y, top, 0.f);
        list->CheckRecycle();
        run.runner().RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollTheWorldMapWithSoftwareDrawing)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
