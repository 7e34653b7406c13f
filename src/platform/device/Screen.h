#pragma once
// The pixel size of the screen the game draws on. Headless runs keep a phone's portrait size
// (1080 x 1920); the desktop back end sets the window's size when it opens or is resized.
#include "platform/core/Math.h"

namespace platform::Screen {
int width();
int height();
Vector2 Size();
// Sizes below 1 pixel are taken as 1.
void SetSize(int width, int height);
}  // namespace platform::Screen
