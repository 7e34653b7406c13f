#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace platform::sdl {
namespace {

TEST(LetterboxTest, PictureFillsTheWindowAsFarAsItsAspectAllows) {
    struct Case {
        int winW, winH;
        PixelRect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // same aspect: no bars
        {1080, 1920, {0, 0, 1080, 1920}},  // same aspect, larger
        {720, 960, {90, 0, 540, 960}},     // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // taller: bars above and below
        {1920, 1080, {656, 0, 607, 1080}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitLetterbox(c.winW, c.winH, 540, 960), c.expected) << c.winW << "x" << c.winH;
}

TEST(LetterboxTest, DegenerateSizesGiveAnEmptyPicture) {
    EXPECT_EQ(FitLetterbox(0, 960, 540, 960), PixelRect{});
    EXPECT_EQ(FitLetterbox(540, 960, 0, 960), PixelRect{});
    EXPECT_EQ(WindowToScreen({10.f, 10.f}, PixelRect{}, 540, 960), Vector2{});
}

TEST(LetterboxTest, WindowPointsMapToScreenPixelsFromTheBottomLeft) {
    const PixelRect view = FitLetterbox(720, 960, 540, 960);  // picture from x 90 to 630
    struct Case {
        Vector2 window, screen;
    };
    const Case cases[] = {
        {{90.f, 0.f}, {0.f, 960.f}},       // top-left of the picture
        {{630.f, 960.f}, {540.f, 0.f}},    // bottom-right
        {{360.f, 480.f}, {270.f, 480.f}},  // centre
        {{0.f, 480.f}, {0.f, 480.f}},      // on the left bar: the picture's left edge
        {{719.f, 100.f}, {540.f, 860.f}},  // on the right bar
    };
    for (const Case& c : cases) {
        const Vector2 s = WindowToScreen(c.window, view, 540, 960);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.window.x << "," << c.window.y;
    }
}

TEST(LetterboxTest, ScreenToWindowUndoesWindowToScreenInsideThePicture) {
    const PixelRect view = FitLetterbox(1000, 1000, 540, 960);
    for (Vector2 screen : {Vector2{0.f, 0.f}, Vector2{123.f, 456.f}, Vector2{540.f, 960.f}}) {
        const Vector2 back = WindowToScreen(ScreenToWindow(screen, view, 540, 960), view, 540, 960);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
    }
}

}  // namespace
}  // namespace platform::sdl
