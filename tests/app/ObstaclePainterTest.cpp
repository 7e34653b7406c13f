/*
 * Paints obstacle sprites through the same name lookup and painter entry the game uses, then
 * checks the pixels. The table of looks feeds the comparisons between kinds and between hit
 * points, which rely on the share of differing pixels. The other tests read the transparency and
 * the size of single pictures directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ObstaclePainter.h"
#include "app/PictureDifference.h"
#include "app/SpritePainter.h"
#include "app/scenes/SpriteTables.h"

namespace {

using platform::Picture;

constexpr int kSize = 64;

// The obstacle kinds a player must tell apart on the board, each in its usual colour.
struct Look {
    EID id;
    EColor color;
};
constexpr Look kLooks[] = {
    {EID::BOX, EColor::NONE},         {EID::OAK, EColor::NONE},     {EID::METAL_OAK, EColor::NONE},
    {EID::GOLD, EColor::NONE},        {EID::JAM, EColor::NONE},     {EID::ICE, EColor::NONE},
    {EID::BOX_COLOR, EColor::RED},    {EID::GLASS_COLOR, EColor::RED}, {EID::LAVA, EColor::NONE},
    {EID::JAIL, EColor::NONE},        {EID::BANDAGE, EColor::NONE}, {EID::GIFTBOX, EColor::RED},
    {EID::SHIELD, EColor::NONE},      {EID::RELIC_IN_INVISIBLE_BOX, EColor::NONE}, {EID::ACTINIARIA, EColor::NONE},
    {EID::CLAM, EColor::NONE},        {EID::METAL_BOX, EColor::NONE}, {EID::FIZZ, EColor::NONE},
    {EID::TIMEBOMB_ICE, EColor::RED}, {EID::TIMEBOMB_LAVA, EColor::RED}, {EID::TABLET_FLOOR, EColor::NONE},
};

// The hit points reach the painter only through the sprite name, so a wrong name shows up here as
// well.
Picture Paint(EID id, EColor color, int hp, int size = kSize) {
    return art::PaintGameSprite(platform::Sprite(scenes::BlockSpriteName(id, color, hp)), size, size);
}

using painttest::Difference;

TEST(ObstaclePainterTest, EveryObstacleKindHasALookOfItsOwn) {
    std::vector<Picture> pictures;
    // All kinds get 2 hit points, so a difference comes from the kind and its colour.
    for (const Look& look : kLooks) pictures.push_back(Paint(look.id, look.color, 2));
    // Compares each pair once. Of 4096 pixels, more than 8 percent means at least 328 must differ.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Difference(pictures[i], pictures[j]), 0.08f)
                << ToString(kLooks[i].id) << " and " << ToString(kLooks[j].id) << " look alike";
}

TEST(ObstaclePainterTest, TheHitPointsLeftShowInThePicture) {
    for (const Look& look : kLooks) {
        if (look.id == EID::JAM || look.id == EID::ACTINIARIA) continue;  // never worn down
        // A small mark is enough: 0.005 of 4096 pixels is 20.48, so 21 differing pixels pass.
        EXPECT_GT(Difference(Paint(look.id, look.color, 1), Paint(look.id, look.color, 2)), 0.005f)
            << ToString(look.id);
        EXPECT_GT(Difference(Paint(look.id, look.color, 2), Paint(look.id, look.color, 3)), 0.005f)
            << ToString(look.id);
    }
}

// Covers stand over the block they hold: its colour must show through their middle.
TEST(ObstaclePainterTest, CoversOverABlockAreSeeThrough) {
    for (EID cover : {EID::ICE, EID::JAIL, EID::GLASS_COLOR}) {
        const Picture p = Paint(cover, EColor::RED, 1);
        // The middle third runs from 21 to 41 both ways, 441 pixels. The limit is 4096 / 9 / 3 =
        // 151, so about a third of them must let the block through.
        int clear = 0;
        for (int y = kSize / 3; y < 2 * kSize / 3; ++y)
            for (int x = kSize / 3; x < 2 * kSize / 3; ++x) clear += p.At(x, y).a < 0.75f ? 1 : 0;
        EXPECT_GT(clear, kSize * kSize / 9 / 3) << ToString(cover);
    }
}

TEST(ObstaclePainterTest, LooksAreDrawnAtTheSizeAsked) {
    for (int size : {24, 80, 160}) {
        const Picture p = Paint(EID::JAIL, EColor::NONE, 1, size);
        EXPECT_EQ(p.width, size);
        EXPECT_EQ(p.height, size);
        // A name that is no obstacle gives an empty result instead of a picture.
        EXPECT_FALSE(art::PaintObstacleSprite("NORMAL", EColor::RED, 1, size, size).has_value());
    }
}

}  // namespace
