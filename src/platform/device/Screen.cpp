#include "platform/device/Screen.h"

namespace platform::Screen {
namespace {
int gWidth = 1080;
int gHeight = 1920;
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
Vector2 Size() { return {static_cast<float>(gWidth), static_cast<float>(gHeight)}; }

void SetSize(int w, int h) {
    gWidth = w < 1 ? 1 : w;
    gHeight = h < 1 ? 1 : h;
}
}  // namespace platform::Screen
