/*
 * Computes where the game's screen sits in the window and converts points between the two,
 * flipping y because window rows run down and screen rows run up. Both conversions take the rect
 * that FitLetterbox returned, with the same logical size.
 */
#include "platform/sdl/Letterbox.h"

#include <cstdint>

namespace platform::sdl {

PixelRect FitLetterbox(int windowW, int windowH, int logicalW, int logicalH) {
    if (windowW <= 0 || windowH <= 0 || logicalW <= 0 || logicalH <= 0) return {};
    // Compare aspects in integers so equal aspects give no bars at all.
    const std::int64_t wide = static_cast<std::int64_t>(windowW) * logicalH;
    const std::int64_t tall = static_cast<std::int64_t>(windowH) * logicalW;
    PixelRect r;
    if (wide > tall) {  // window wider than the picture: bars left and right
        r.h = windowH;
        // A 1920 x 1080 window showing 540 x 960 gives h = 1080 and w = 1080 * 540 / 960 = 607,
        // rounded down; then x = (1920 - 607) / 2 = 656.
        r.w = static_cast<int>(static_cast<std::int64_t>(windowH) * logicalW / logicalH);
    } else {
        r.w = windowW;
        r.h = static_cast<int>(static_cast<std::int64_t>(windowW) * logicalH / logicalW);
    }
    if (r.w < 1) r.w = 1;
    if (r.h < 1) r.h = 1;
    r.x = (windowW - r.w) / 2;
    r.y = (windowH - r.h) / 2;
    return r;
}

Vector2 WindowToScreen(Vector2 window, const PixelRect& view, int logicalW, int logicalH) {
    if (view.w <= 0 || view.h <= 0) return {};
    const float u = Mathf::Clamp((window.x - static_cast<float>(view.x)) / static_cast<float>(view.w), 0.f, 1.f);
    const float v = Mathf::Clamp((window.y - static_cast<float>(view.y)) / static_cast<float>(view.h), 0.f, 1.f);
    return {u * static_cast<float>(logicalW), (1.f - v) * static_cast<float>(logicalH)};
}

// Nothing is clamped here, so this undoes WindowToScreen just for points inside the picture.
Vector2 ScreenToWindow(Vector2 screen, const PixelRect& view, int logicalW, int logicalH) {
    if (logicalW <= 0 || logicalH <= 0) return {};
    const float u = screen.x / static_cast<float>(logicalW);
    const float v = 1.f - screen.y / static_cast<float>(logicalH);
    return {static_cast<float>(view.x) + u * static_cast<float>(view.w),
            static_cast<float>(view.y) + v * static_cast<float>(view.h)};
}

}  // namespace platform::sdl
