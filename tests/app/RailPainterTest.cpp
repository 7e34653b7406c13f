#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PictureDifference.h"
#include "app/SpritePainter.h"
#include "app/scenes/SpriteTables.h"
#include "board/RailTrack.h"

namespace {

using platform::Picture;

constexpr int kSize = 64;

Picture PaintRail(int kind) {
    return art::PaintGameSprite(platform::Sprite(scenes::BlockSpriteName(EID::RAIL, EColor::NONE, kind)), kSize, kSize);
}

// Whether the track crosses the cell's edge on that side: both its rails (a tenth of the picture
// either side of the middle line) show there. The cell spans 0.8 of the picture's 1.0.
bool TouchesEdge(const Picture& p, EDirection side) {
    const int c = kSize / 2, edge = static_cast<int>(kSize * 0.1f) + 1, rail = static_cast<int>(kSize * 0.1f);
    int x = c, y = c;
    switch (side) {
        case EDirection::UP:
            y = edge;
            break;
        case EDirection::DOWN:
            y = kSize - 1 - edge;
            break;
        case EDirection::LEFT:
            x = edge;
            break;
        default:
            x = kSize - 1 - edge;
            break;
    }
    const bool acrossX = side == EDirection::UP || side == EDirection::DOWN;
    auto opaque = [&](int d) { return p.At(acrossX ? x + d : x, acrossX ? y : y + d).a > 0.5f; };
    return opaque(-rail) && opaque(rail);
}

// Each rail kind runs from the side its blocks come in by to the side they leave by, and no other.
TEST(RailPainterTest, EachTrackJoinsItsTwoSidesOnly) {
    for (int kind = 1; kind <= 12; ++kind) {
        const Picture p = PaintRail(kind);
        const RailSides sides = RailSidesOf(kind);
        for (EDirection side : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN})
            EXPECT_EQ(TouchesEdge(p, side), side == sides.pre || side == sides.next)
                << "kind " << kind << ", side " << static_cast<int>(side);
    }
}

// The same two sides in the other direction give another picture: the arrow shows the way out.
TEST(RailPainterTest, EveryKindLooksDifferentSoTheDirectionShows) {
    std::vector<Picture> pictures;
    for (int kind = 1; kind <= 12; ++kind) pictures.push_back(PaintRail(kind));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(painttest::Difference(pictures[i], pictures[j]), 0.01f)
                << "rail kinds " << i + 1 << " and " << j + 1 << " look alike";
}

}  // namespace
