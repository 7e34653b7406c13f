// A screenshot of stage 1 taken through the program's own path (window on SDL's offscreen
// driver, simulated clock), checked against the layout of the same stage run headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "TempPath.h"
#include "app/DesktopGame.h"
#include "app/SpritePainter.h"
#include "app/scenes/Scenes.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "services/ADManager.h"

namespace {

constexpr std::uint32_t kSeed = 2024;
constexpr int kFrames = 150;  // the board has fallen into place; the hint comes after 3 idle seconds
constexpr int kWindowW = 720, kWindowH = 960;

// Where things are on the game's 540 x 960 screen after the same frames, without a window.
struct Layout {
    platform::Vector2 redCell, yellowCell;  // the level's fixed blocks at (2,4) and (4,4)
    float boardTop = 0.f;                   // screen y of the board's upper edge
    platform::Color background;
};

Layout HeadlessLayout() {
    Layout out;
    const int oldW = platform::Screen::width(), oldH = platform::Screen::height();
    platform::Screen::SetSize(540, 960);
    platform::Random::InitState(kSeed);
    {
        platform::Engine engine;
        platform::Runner runner(engine);
        platform::sdk::SimulatedAdNetwork::InstallOn(runner);
        platform::GameObject::Create("ADManager")->AddComponent<ADManager>();
        scenes::RegisterScenes(engine);
        StageManager::StageNumber = 1;
        EXPECT_TRUE(engine.LoadSceneNow("GameScene"));
        runner.RunFrames(kFrames);
        const platform::Camera* camera = platform::Camera::main();
        const TileManager* tiles = TileManager::GetInstance();
        if (camera && tiles) {
            auto screenOf = [&](platform::Vector3 world) {
                return camera->WorldToScreenPoint(world, {540.f, 960.f}).XY();
            };
            out.redCell = screenOf(tiles->GetTileOrNull({2, 4})->transform().position());
            out.yellowCell = screenOf(tiles->GetTileOrNull({4, 4})->transform().position());
            out.boardTop = screenOf(tiles->GetTileOrNull({4, 0})->transform().position()).y;
            out.background = camera->backgroundColor;
            EXPECT_EQ(tiles->GetTileOrNull({4, 4})->NormalBlock()->Color(), EColor::YELLOW);
        }
    }
    StageManager::StageNumber = 0;
    platform::Screen::SetSize(oldW, oldH);
    return out;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::Log::SetQuiet(true);
    }
    void TearDown() override { platform::Log::SetQuiet(false); }
};

TEST_F(ScreenshotTest, StageOneScreenshotShowsBackgroundBlocksAndLetterboxBars) {
    const Layout layout = HeadlessLayout();
    const std::string path = testpath::Temp("stage1.png");
    DesktopRun run;
    run.stage = 1;
    run.seed = kSeed;
    run.frames = kFrames;
    run.screenshotPath = path;
    run.windowWidth = kWindowW;
    run.windowHeight = kWindowH;
    std::ostringstream err;
    platform::sdl::Framebuffer picture;
    ASSERT_EQ(RunDesktopGame(run, err, &picture), 0) << err.str();
    EXPECT_EQ(StageManager::StageNumber, 0) << "the run gives the chosen stage back";
    EXPECT_EQ(platform::Screen::width(), 1080) << "and the screen size";

    // The file holds the picture.
    platform::sdl::Framebuffer saved;
    std::string error;
    ASSERT_TRUE(platform::sdl::ReadPng(path, saved, &error)) << error;
    EXPECT_EQ(saved.pixels, picture.pixels);
    ASSERT_EQ(picture.width, kWindowW);
    ASSERT_EQ(picture.height, kWindowH);

    // A 720-wide window shows the 540-wide screen between two 90-pixel black bars.
    const platform::sdl::PixelRect view = platform::sdl::FitLetterbox(kWindowW, kWindowH, 540, 960);
    for (int y : {0, 480, 959}) {
        EXPECT_EQ(picture.At(0, y), 0xFF000000u);
        EXPECT_EQ(picture.At(89, y), 0xFF000000u);
        EXPECT_EQ(picture.At(630, y), 0xFF000000u);
        EXPECT_EQ(picture.At(719, y), 0xFF000000u);
    }
    auto pixelAt = [&](platform::Vector2 screen) {
        const platform::Vector2 w = platform::sdl::ScreenToWindow(screen, view, 540, 960);
        return picture.At(static_cast<int>(w.x), static_cast<int>(w.y));
    };
    EXPECT_EQ(pixelAt(layout.yellowCell), platform::sdl::PackColor(art::BlockColor(EColor::YELLOW)));
    EXPECT_EQ(pixelAt(layout.redCell), platform::sdl::PackColor(art::BlockColor(EColor::RED)));
    // Above the board and below the top bar (which ends 180 pixels below the top) is the camera's background.
    const float gap = (layout.boardTop + 60.f + 780.f) * 0.5f;
    ASSERT_LT(layout.boardTop + 60.f, 780.f) << "the board reaches under the top bar";
    EXPECT_EQ(pixelAt({270.f, gap}), platform::sdl::PackColor(layout.background));
    std::remove(path.c_str());
}

// The same frames at the game's own size and at twice that: the fixed blocks stand at the same
// logical cells, and the large picture is drawn at its own resolution, not enlarged pixel by
// pixel (an enlarged picture is made of 2 x 2 squares of one colour).
TEST_F(ScreenshotTest, ALargerWindowShowsTheSameCellsWithSmoothEdges) {
    const Layout layout = HeadlessLayout();
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        DesktopRun run;
        run.seed = kSeed;
        run.frames = kFrames;
        run.screenshotPath = testpath::Temp("stage1_large.png");
        run.windowWidth = w;
        run.windowHeight = h;
        std::ostringstream err;
        platform::sdl::Framebuffer picture;
        ASSERT_EQ(RunDesktopGame(run, err, &picture), 0) << err.str();
        ASSERT_EQ(picture.width, w);
        ASSERT_EQ(picture.height, h);
        const platform::sdl::PixelRect view = platform::sdl::FitLetterbox(w, h, 540, 960);
        auto windowOf = [&](platform::Vector2 screen) { return platform::sdl::ScreenToWindow(screen, view, 540, 960); };
        auto pixelAt = [&](platform::Vector2 p) { return picture.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_EQ(pixelAt(windowOf(layout.yellowCell)), platform::sdl::PackColor(art::BlockColor(EColor::YELLOW)));
        EXPECT_EQ(pixelAt(windowOf(layout.redCell)), platform::sdl::PackColor(art::BlockColor(EColor::RED)));
        if (w != 1080) continue;
        // Around the red block: aligned 2 x 2 squares that are not of one colour lie on its edge.
        const platform::Vector2 c = windowOf(layout.redCell);
        int mixed = 0;
        for (int y = static_cast<int>(c.y) / 2 * 2 - 60; y < c.y + 60; y += 2)
            for (int x = static_cast<int>(c.x) / 2 * 2 - 60; x < c.x + 60; x += 2) {
                const std::uint32_t p = picture.At(x, y);
                if (picture.At(x + 1, y) != p || picture.At(x, y + 1) != p || picture.At(x + 1, y + 1) != p) ++mixed;
            }
        EXPECT_GT(mixed, 40) << "the circle's edge is smooth at the window's resolution";
        std::remove(run.screenshotPath.c_str());
    }
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsWithTheFileName) {
    DesktopRun run;
    run.frames = 2;
    run.screenshotPath = "/no/such/folder/shot.png";
    std::ostringstream err;
    EXPECT_EQ(RunDesktopGame(run, err), 1);
    EXPECT_NE(err.str().find("/no/such/folder/shot.png"), std::string::npos) << err.str();
}

TEST_F(ScreenshotTest, WithoutADisplayTheWindowSaysHowToRunAndExitsTwo) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::string saved[3];
    bool had[3] = {};
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i])) {
            had[i] = true;
            saved[i] = v;
        }
    for (const char* n : names) unsetenv(n);
    std::ostringstream err;
    EXPECT_EQ(RunDesktopGame(DesktopRun{}, err), 2);
    EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("display"), std::string::npos) << err.str();
    for (int i = 0; i < 3; ++i)
        if (had[i]) setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
