// What the window shows of a stage: stage 1 played headless on the simulated clock and drawn by
// the desktop back end with the game's painter, then read pixel by pixel.
#include <gtest/gtest.h>

#include <string>

#include "app/SpritePainter.h"
#include "app/scenes/Scenes.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "ingame/GameUI.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/sdk/ads/SimulatedAdNetwork.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/ADManager.h"

namespace {

using platform::Rect;
using platform::Vector2;
using platform::sdl::PackColor;

constexpr int kW = 540, kH = 960;

// Each test gets a freshly loaded stage that has already settled. Tests change objects directly
// and call Draw without running more frames, so the game cannot undo the change before the picture
// is read.
class StagePictureTest : public ::testing::Test {
protected:
    // The old screen size is saved in the initialisers, before the body sets the test's own, so
    // that the destructor can put it back.
    StagePictureTest() : oldW_(platform::Screen::width()), oldH_(platform::Screen::height()) {
        platform::Log::SetQuiet(true);
        platform::Screen::SetSize(kW, kH);
        art::InstallSpritePainter();
        // A fixed seed, set before the scene loads, keeps random choices the same from run to run.
        platform::Random::InitState(2024);
        platform::sdk::SimulatedAdNetwork::InstallOn(runner);
        platform::GameObject::Create("ADManager")->AddComponent<ADManager>();
        scenes::RegisterScenes(engine);
        StageManager::StageNumber = 1;
        // A fatal assertion cannot be used in a constructor, so a failed load carries on from
        // here; that is why the tests check tiles or hud for null before using them.
        EXPECT_TRUE(engine.LoadSceneNow("GameScene"));
        runner.RunFrames(150);  // the board has fallen into place
        tiles = TileManager::GetInstance();
        hud = platform::FindObjectOfType<GameUI>();
        picture.Resize(kW, kH);
    }
    // The stage number, painter, screen size and log setting are global, so they are reset here
    // lest they leak into the next test.
    ~StagePictureTest() override {
        StageManager::StageNumber = 0;
        platform::SetSpritePainter(nullptr);
        platform::Screen::SetSize(oldW_, oldH_);
        platform::Log::SetQuiet(false);
    }

    void Draw() { drawer.Draw(picture); }
    // Window pixels (from the top) of a world point.
    Vector2 PixelOf(platform::Vector3 world) const {
        // Screen points count y from the bottom but the picture's rows count from the top: in a
        // 960 high window, y 700 becomes row 260.
        const Vector2 s = platform::Camera::main()->WorldToScreenPoint(world, {kW, kH}).XY();
        return {s.x, static_cast<float>(kH) - s.y};
    }
    // Fractions are cut off, so 270.9 reads column 270. The point has to lie inside the picture.
    std::uint32_t At(Vector2 p) const { return picture.At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // A HUD object's rect in screen pixels, from the bottom-left.
    static Rect ScreenRect(const platform::GameObject& object) {
        // The object must sit under a canvas, since the result is used unchecked.
        const platform::Canvas* canvas = object.GetComponentInParent<platform::Canvas>()->rootCanvas();
        const Vector2 screen{kW, kH};
        const float scale = canvas->ScaleFactor(screen);
        const Rect r = platform::PlaceInCanvas(object, canvas->SizeFor(screen)).rect;
        // Canvas units become pixels by the scale: at 0.5, a rect at x 100 and 200 wide lands at x
        // 50, 100 wide. The origin stays at the bottom-left, as in BoardRect, so the two can be
        // compared.
        return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
    }
    // The board's play window (the screen of cells in view) in screen pixels, from the bottom-left.
    Rect BoardRect() const {
        // A tile's position is its centre, so half a tile is added outward to reach the outer
        // edges of the corner cells.
        const float half = tiles->tileSize.x * 0.5f;
        const platform::Camera* camera = platform::Camera::main();
        const platform::Vector3 topLeft =
            tiles->GetTileOrNull({0, 0})->transform().position() + platform::Vector3(-half, half, 0.f);
        const platform::Vector3 bottomRight =
            tiles->GetTileOrNull({8, 8})->transform().position() + platform::Vector3(half, -half, 0.f);
        const Vector2 a = camera->WorldToScreenPoint(topLeft, {kW, kH}).XY();
        const Vector2 b = camera->WorldToScreenPoint(bottomRight, {kW, kH}).XY();
        // The lower corner gives y, because y grows upward here: corners (20, 700) and (520, 200)
        // make a rect at (20, 200), 500 wide and 500 high.
        return {a.x, b.y, b.x - a.x, a.y - b.y};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so rects that merely touch do not overlap: spans 0 to 10 and
        // 10 to 20 give 10 < 10, which is false.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }

    int oldW_, oldH_;
    // Declared before the runner, which is built on it; members are destroyed in reverse, so the
    // engine also outlives the runner.
    platform::Engine engine;
    platform::Runner runner{engine};
    TileManager* tiles = nullptr;
    GameUI* hud = nullptr;
    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;
};

TEST_F(StagePictureTest, ABlockAboveTheBoardIsNotDrawnUntilItEntersThePlayWindow) {
    ASSERT_NE(tiles, nullptr);
    GameBlock* entering = tiles->GetTileOrNull({4, 0})->NormalBlock();
    GameBlock* inside = tiles->GetTileOrNull({4, 4})->NormalBlock();
    ASSERT_TRUE(entering && inside);
    // A block one cell above the top row, where a falling block waits before it drops in.
    const platform::Vector3 above = entering->transform().position() + platform::Vector3(0.f, tiles->tileSize.y, 0.f);
    entering->transform().SetPosition(above);
    Draw();
    // The exact background colour is expected where the block's centre would be, so this also
    // fails if the HUD ever reaches down to that point.
    EXPECT_EQ(At(PixelOf(above)), PackColor(platform::Camera::main()->backgroundColor))
        << "the band between the HUD and the board shows no block";
    // Guards against a false pass above: a picture with no blocks at all would satisfy the first
    // check.
    EXPECT_EQ(At(PixelOf(inside->transform().position())), PackColor(art::BlockColor(inside->Color())))
        << "blocks inside the play window are drawn";
}

TEST_F(StagePictureTest, AReachedStarLightsUpOverTheScoreBar) {
    ASSERT_NE(hud, nullptr);
    // The bar is filled past the first star, so the test also shows that the star is drawn on top
    // of the fill.
    hud->SetScoreBar(0.65f);
    hud->StarOn(0);
    Draw();
    auto centre = [&](int i) {
        // The place is measured on the star's parent object, then y is turned over to count from
        // the top as At expects.
        const Rect r = ScreenRect(*hud->stars[static_cast<std::size_t>(i)]->parent());
        return Vector2{r.center().x, static_cast<float>(kH) - r.center().y};
    };
    const std::uint32_t lit = PackColor({1.f, 0.80f, 0.20f, 1.f});
    EXPECT_EQ(At(centre(0)), lit) << "the first star is lit, over the filled bar";
    EXPECT_NE(At(centre(1)), lit) << "the second is not reached yet";
}

TEST_F(StagePictureTest, TheRewardedBoosterButtonStandsClearOfTheBoardAndTheBars) {
    ASSERT_NE(hud, nullptr);
    platform::GameObject* button = hud->reward_PlayItemObj.Get();
    ASSERT_NE(button, nullptr);
    const Rect place = ScreenRect(*button);
    EXPECT_FALSE(Overlap(place, BoardRect())) << "the button hides no cell";
    // Both bars are looked up by name among the HUD's children, so renaming either one there means
    // changing it here too.
    for (const char* bar : {"UI Top", "UI Bottom"})
        EXPECT_FALSE(Overlap(place, ScreenRect(*hud->gameObject().FindChild(bar)))) << bar;
}

TEST_F(StagePictureTest, TheHudShowsTheStageNumberOnlyWithItsWord) {
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->stageNumberText->text, "STAGE 1");
    // Only a text that is exactly "1" fails, so "STAGE 1" passes. The value follows the stage
    // number set in the fixture.
    for (const platform::Text* text : engine.FindObjectsOfType<platform::Text>())
        EXPECT_NE(text->text, "1") << "a bare stage number on '" << text->gameObject().name << "'";
}

}  // namespace
