/*
 * Paints sprites by name into 64 by 64 pictures and judges the pixels in memory, with no window or
 * scene drawn. Names come from BlockSpriteName or from a filled SpriteContainer, and Paint turns
 * each into a picture. Two pictures are then compared by outline through Silhouette or by one
 * number from Difference, while single pictures are checked for their centre colour or for having
 * something to see. Only the last test needs an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PictureDifference.h"
#include "app/SpritePainter.h"
#include "app/scenes/SpriteTables.h"
#include "platform/loop/Engine.h"
#include "platform/sdl/SceneDrawer.h"

namespace {

using platform::Picture;

constexpr EColor kColors[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE};
constexpr int kSize = 64;

Picture Paint(const std::string& name) { return art::PaintGameSprite(platform::Sprite(name), kSize, kSize); }

// Which pixels are mostly covered: the outline of what was painted.
std::vector<bool> Silhouette(const Picture& p) {
    // Pixels go in row by row, so one index means the same pixel in two outlines as long as both
    // pictures have the same size.
    std::vector<bool> out;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) out.push_back(p.At(x, y).a > 0.5f);
    return out;
}

using painttest::Difference;

TEST(SpritePainterTest, EveryBlockColourHasItsOwnShape) {
    std::vector<std::vector<bool>> shapes;
    for (EColor c : kColors) shapes.push_back(Silhouette(Paint(scenes::BlockSpriteName(EID::NORMAL, c, 1))));
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            // The limit is worked out in whole numbers: 64 * 64 * 3 / 100 gives 122, so a pair of
            // colours passes from 123 differing pixels on.
            int differ = 0;
            for (std::size_t k = 0; k < shapes[i].size(); ++k) differ += shapes[i][k] != shapes[j][k] ? 1 : 0;
            // Told apart by outline alone, without the colour: at least 3% of the picture.
            EXPECT_GT(differ, kSize * kSize * 3 / 100) << "colours " << i << " and " << j;
        }
}

TEST(SpritePainterTest, ABlockShowsItsPureColourAtItsCentre) {
    for (EColor c : kColors) {
        const Picture p = Paint(scenes::BlockSpriteName(EID::NORMAL, c, 1));
        // Both colours are packed first, so they are compared as the window would store them and
        // not as raw floats.
        EXPECT_EQ(platform::sdl::PackColor(p.At(kSize / 2, kSize / 2)), platform::sdl::PackColor(art::BlockColor(c)))
            << static_cast<int>(c);
    }
}

TEST(SpritePainterTest, SpecialsLookDifferentFromThePlainBlockAndFromEachOther) {
    const std::string plain = scenes::BlockSpriteName(EID::NORMAL, EColor::BLUE, 1);
    const std::vector<std::string> specials = {
        scenes::BlockSpriteName(EID::HORIZONTAL, EColor::BLUE, 1),
        scenes::BlockSpriteName(EID::VERTICAL, EColor::BLUE, 1),
        scenes::BlockSpriteName(EID::X, EColor::BLUE, 1),
        scenes::BlockSpriteName(EID::RHOMBUS, EColor::BLUE, 1),
        scenes::BlockSpriteName(EID::COLOR_BOMB, EColor::NONE, 1),
        scenes::BlockSpriteName(EID::FISH, EColor::BLUE, 1),
    };
    for (std::size_t i = 0; i < specials.size(); ++i) {
        // Being unlike the plain block is held to a stricter limit (0.03) than being unlike
        // another special (0.02).
        EXPECT_GT(Difference(Paint(plain), Paint(specials[i])), 0.03f) << specials[i];
        for (std::size_t j = i + 1; j < specials.size(); ++j)
            EXPECT_GT(Difference(Paint(specials[i]), Paint(specials[j])), 0.02f) << specials[i] << " / " << specials[j];
    }
}

TEST(SpritePainterTest, ObstaclesShowTheirHitPoints) {
    for (EID id : {EID::BOX, EID::ICE, EID::OAK}) {
        // Only the hit points differ between the two names, so whatever difference is found comes
        // from them.
        const Picture one = Paint(scenes::BlockSpriteName(id, EColor::NONE, 1));
        const Picture three = Paint(scenes::BlockSpriteName(id, EColor::NONE, 3));
        EXPECT_GT(Difference(one, three), 0.005f) << ToString(id);
    }
}

TEST(SpritePainterTest, EveryNameTheGameSceneUsesGetsAVisiblePicture) {
    platform::Engine engine;
    SpriteContainer& container = *platform::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
    scenes::FillSpriteContainer(container);
    // The last name belongs to no sprite: an unknown name must still paint something visible.
    std::vector<std::string> names = {"Hud_Top_BG", "Hud_Pause",      "Hud_Star_Off",
                                      "Coin",       "TILE_LINE_SIDE", "no such sprite"};
    for (const BlockSpriteInfo& info : container.list)
        for (const HpColorMatrix& row : info.colors)
            for (const platform::Sprite& s : row.hp) names.push_back(s.name);
    for (const std::string& name : names) {
        const Picture p = Paint(name);
        ASSERT_EQ(p.width, kSize) << name;
        bool visible = false;
        // Alpha is the fourth value of each pixel, so the indexes run 3, 7, 11 and so on; one
        // pixel that is not fully transparent is enough and ends the search.
        for (std::size_t i = 3; i < p.rgba.size() && !visible; i += 4) visible = p.rgba[i] > 0;
        EXPECT_TRUE(visible) << name;
    }
}

}  // namespace
