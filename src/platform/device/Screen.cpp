/*
 * Keeps one screen size and one safe area for the whole process. Both setters correct their input
 * before storing it, so the size is at least one pixel each way and the safe area lies within it.
 */
#include "platform/device/Screen.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace platform::Screen {
namespace {
int gWidth = 1080;
int gHeight = 1920;
Rect gSafeArea{0.f, 0.f, 1080.f, 1920.f};

std::string Describe(Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
Vector2 Size() { return {static_cast<float>(gWidth), static_cast<float>(gHeight)}; }

void SetSize(int w, int h) {
    gWidth = w < 1 ? 1 : w;
    gHeight = h < 1 ? 1 : h;
    // Replaces any area set earlier, which was cut to the old size.
    gSafeArea = Rect(0.f, 0.f, static_cast<float>(gWidth), static_cast<float>(gHeight));
}

Rect safeArea() { return gSafeArea; }

void SetSafeArea(Rect area) {
    const float W = static_cast<float>(gWidth), H = static_cast<float>(gHeight);
    // Written so that NaN fails every test and lands on the screen's edges.
    const float x0 = area.x >= 0.f ? std::min(area.x, W - 1.f) : 0.f;
    const float y0 = area.y >= 0.f ? std::min(area.y, H - 1.f) : 0.f;
    // On a screen 1080 wide, an area at x 1200 with width 50 starts at 1079 and ends at 1080, one
    // pixel wide.
    const float x1 = area.xMax() <= W ? std::max(area.xMax(), x0 + 1.f) : W;
    const float y1 = area.yMax() <= H ? std::max(area.yMax(), y0 + 1.f) : H;
    const Rect fitted(x0, y0, x1 - x0, y1 - y0);
    // NaN equals nothing, so an area holding one is logged too.
    if (!(fitted == area))
        Log::Error("Screen: safe area " + Describe(area) + " does not fit the " + std::to_string(gWidth) + " x " +
                   std::to_string(gHeight) + " screen; using " + Describe(fitted));
    gSafeArea = fitted;
}
}  // namespace platform::Screen
