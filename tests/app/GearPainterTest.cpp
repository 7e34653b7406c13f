#include <gtest/gtest.h>

#include <cmath>

#include "app/GearPainter.h"
#include "app/SpritePainter.h"

namespace {

using platform::Picture;

constexpr int kSize = 64;

Picture Paint(const char* name) { return art::PaintGameSprite(platform::Sprite(name), kSize, kSize); }

// The core shows the turning direction by its shape, so colour-blind players read it too: the
// two pictures are mirror images of each other, and not the same picture.
TEST(GearPainterTest, TheTwoDirectionsOfTheCoreAreMirrorImagesOfEachOther) {
    const Picture clockwise = Paint(art::kGearClockwiseSprite);
    const Picture counter = Paint(art::kGearCounterClockwiseSprite);
    // The arrow is the only coloured part of the grey hub.
    auto arrow = [](const Picture& p, int x, int y) {
        const platform::Color c = p.At(x, y);
        return c.a > 0.5f && std::fmax(c.r, std::fmax(c.g, c.b)) - std::fmin(c.r, std::fmin(c.g, c.b)) > 0.3f;
    };
    int arrowPixels = 0, unmirrored = 0, unlike = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            arrowPixels += arrow(clockwise, x, y);
            unmirrored += arrow(clockwise, x, y) != arrow(counter, kSize - 1 - x, y);
            unlike += arrow(clockwise, x, y) != arrow(counter, x, y);
        }
    EXPECT_GT(arrowPixels, kSize * kSize / 20);
    EXPECT_LT(unmirrored, arrowPixels / 20) << "mirrored, the arrows cover each other";
    EXPECT_GT(unlike, arrowPixels / 6) << "unmirrored, their heads stand on opposite sides";
}

// The ring fills the 3x3 area round its middle and leaves the middle of the corners and the
// picture's own corners clear.
TEST(GearPainterTest, TheRingIsAWheelWithAnOpenCorner) {
    const Picture ring = Paint(art::kGearRingSprite);
    EXPECT_GT(ring.At(kSize / 2, kSize / 6).a, 0.9f) << "the wheel under the top ring cell";
    EXPECT_GT(ring.At(kSize / 2, kSize / 2).a, 0.9f) << "the hub";
    EXPECT_LT(ring.At(1, 1).a, 0.1f) << "the picture's corner";
}

}  // namespace
