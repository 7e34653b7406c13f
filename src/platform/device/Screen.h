#pragma once
// The pixel size of the screen the game draws on, and its safe area (the part that no notch or
// rounded corner covers). Headless runs keep a phone's portrait size (1080 x 1920) with the whole
// screen safe; the desktop back end sets the window's size when it opens or is resized, and tests
// set notched screens.
#include "platform/core/Math.h"
#include "platform/device/Rect.h"

namespace platform::Screen {
int width();
int height();
Vector2 Size();
// Sizes below 1 pixel are taken as 1. A new size makes the whole screen safe again; a notched
// device sets its safe area after its size.
void SetSize(int width, int height);

// Pixels from the bottom-left corner.
Rect safeArea();
// An area reaching outside the screen, or narrower than a pixel, is cut to the screen (at least
// one pixel each way) and logged, so that no one divides by an empty safe area.
void SetSafeArea(Rect area);
}  // namespace platform::Screen
