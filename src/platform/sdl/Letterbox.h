#pragma once
// The game draws a fixed portrait screen; the window shows it as large as fits, centred, with
// bars on the sides it does not fill. These map window pixels (top-left origin) to the game's
// screen pixels (bottom-left origin, as the Camera and the input expect) and back.
#include "platform/core/Math.h"

namespace platform::sdl {

// Pixels of the window, from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where a logical screen of logicalW x logicalH shows in a window of windowW x windowH: the
// largest rect of the same aspect, centred. A degenerate size gives an empty rect.
PixelRect FitLetterbox(int windowW, int windowH, int logicalW, int logicalH);

// A window point to the game's screen pixels; points on the bars land on the nearest edge of
// the picture (a drag that leaves the picture keeps following the pointer along its edge).
Vector2 WindowToScreen(Vector2 window, const PixelRect& view, int logicalW, int logicalH);
Vector2 ScreenToWindow(Vector2 screen, const PixelRect& view, int logicalW, int logicalH);

}  // namespace platform::sdl
