#pragma once
// The layout of a UI object, next to its Transform. The anchors pick a point or an area of the
// parent's rect (0..1 each way); the rect is that area widened by sizeDelta, and its pivot
// (0..1 within the rect) sits on the anchors' point, interpolated by the pivot, moved by
// anchoredPosition. The object's Transform adds to it, so clips and tweens move and scale UI as
// they do sprites: its local x and y add to anchoredPosition, its local scale scales the rect
// (and everything inside it) about the pivot. Rotation is not applied.
// An object without a RectTransform takes its parent's rect; the root canvas's rect is the canvas.
#include "platform/core/Math.h"
#include "platform/device/Rect.h"
#include "platform/objects/GameObject.h"

namespace platform {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};

    // This rect inside a parent rect (with the Transform's offset and scale).
    Rect LayoutIn(const Rect& parent) const;
    // This rect in its root canvas's space, for a root canvas of the given size: pixels from the
    // bottom-left corner of a screen-space canvas, units around the object of a world-space one.
    Rect GetCanvasRect(Vector2 canvasSize) const;
    // The same for the current screen.
    Rect GetCanvasRect() const;
};

// Where an object lies in its root canvas's space, and the scale its content is drawn at there.
struct UIPlacement {
    Rect rect;
    Vector2 scale{1.f, 1.f};
};
UIPlacement PlaceInCanvas(const GameObject& object, Vector2 canvasSize);
// The size of the root canvas above an object on the current screen (the screen itself when the
// object is not under a canvas).
Vector2 CanvasSizeOf(const GameObject& object);

}  // namespace platform
