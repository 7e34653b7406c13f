// The loader and the world map as the window draws them, at the player's next stage near the
// start and far up the map. With FIZZLE_SCREEN_DIR set the pictures are also written there.
#include <cstdlib>
#include <string>

#include "app/SpritePainter.h"
#include "meta/LoadManager.h"
#include "meta/MetaFixture.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "services/PlayerData.h"

namespace {

class WorldMapScreensTest : public meta::testing::GameFlowTest {
protected:
    WorldMapScreensTest() {
        platform::Screen::SetSize(540, 960);
        art::InstallSpritePainter();
        picture.Resize(540, 960);
    }
    ~WorldMapScreensTest() override { platform::SetSpritePainter(nullptr); }

    void Shoot(const std::string& name) {
        drawer.Draw(picture);
        if (const char* dir = std::getenv("FIZZLE_SCREEN_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::sdl::WritePng(std::string(dir) + "/" + name, picture, &error)) << error;
        }
    }
    StageButton* ButtonOf(int stage) const {
        for (StageButton* button : platform::FindObjectsOfType<StageButton>())
            if (button->getStageNum() == stage && !button->IsPlayButton()) return button;
        return nullptr;
    }
    // The picture's colour left of a button's number, on its face.
    std::uint32_t FaceOf(const StageButton& button) const {
        const platform::Vector2 at = ScreenCentre(button.gameObject());
        return picture.At(static_cast<int>(at.x - 22.f), picture.height - 1 - static_cast<int>(at.y));
    }

    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;
};

const std::uint32_t kCurrentFace = platform::sdl::PackColor({1.f, 0.62f, 0.22f, 1.f});
const std::uint32_t kClearedFace = platform::sdl::PackColor({0.36f, 0.62f, 0.95f, 1.f});
const std::uint32_t kFutureFace = platform::sdl::PackColor({0.62f, 0.60f, 0.68f, 1.f});

TEST_F(WorldMapScreensTest, TheLoaderShowsItsBarAndTheMapOpensAtStageOne) {
    ASSERT_TRUE(engine.LoadSceneNow(scenes::kFirstScene));
    ASSERT_GE(RunUntil([] { return platform::FindObjectOfType<LoadingBarController>() != nullptr; }), 0);
    RunUntil([] { return false; }, 12);
    Shoot("loader.png");
    ReachMap();
    runner.RunFrame();
    Shoot("map_stage1.png");
    StageButton* current = ButtonOf(1);
    StageButton* next = ButtonOf(2);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(FaceOf(*current), kCurrentFace);
    EXPECT_EQ(FaceOf(*next), kFutureFace);
}

TEST_F(WorldMapScreensTest, AFarPlayerSeesClearedStagesWithStarsBelowTheCurrentOne) {
    PlayerData::SaveGameInt("PresentLevel", 1499);
    PlayerData::SaveGameInt(PlayerData::StarKeyPrefix + "1498", 3);
    ReachMap();
    runner.RunFrame();
    Shoot("map_stage1500.png");
    StageButton* current = ButtonOf(1500);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(FaceOf(*current), kCurrentFace);
    // Pulled up slowly by a row, the stages below the next one come into view.
    Drag({270.f, 300.f}, {270.f, 420.f}, 40);
    RunUntil([] { return false; }, 90);
    Shoot("map_stage1500_below.png");
    StageButton* cleared = ButtonOf(1498);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(FaceOf(*cleared), kClearedFace);
    EXPECT_EQ(cleared->_childStars->sprite.name, "Map_Stars_3");
}

}  // namespace
