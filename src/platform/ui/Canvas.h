#pragma once
// The root of a UI tree. A screen-space canvas covers the screen; its layout works in reference
// pixels: the screen is scaled to the reference resolution by width, by height, or a blend of
// both in log space (matchWidthOrHeight 0 = width, 1 = height). A world-space canvas is a flat
// panel in the scene, its rect transform's size in world units around its object.
// Canvases sort among each other by sortingOrder (higher on top); a canvas inside another one
// belongs to that one's sorting unless it overrides it.
#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"

namespace platform {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another canvas
    Vector2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.f;

    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    // The canvas whose sortingOrder this one draws with: itself when it is a root or overrides
    // the sorting, else the canvas above it.
    const Canvas& sortingCanvas() const;

    // Screen pixels per canvas unit of a screen-space root canvas; 1 for a world-space one and
    // for a degenerate screen or reference size.
    float ScaleFactor(Vector2 screenSize) const;
    // The canvas's own size: the scaled screen, or a world-space canvas's rect size.
    Vector2 SizeFor(Vector2 screenSize) const;

    // The nearest canvas at or above an object, or null when it is not part of a UI.
    static Canvas* Of(const GameObject& object);
};

}  // namespace platform
