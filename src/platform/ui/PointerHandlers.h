#pragma once
// What UI components hear of the pointer beyond clicks. The input system finds the nearest
// enabled component at or above the UI element under the pointer that takes the event: a scroll
// view takes drags and the mouse wheel, a scroll bar its presses as well. A press that moves more
// than DragThreshold pixels becomes a drag and no longer clicks the control it began on.
#include "platform/core/Math.h"

namespace platform {

struct UIPointerEvent {
    Vector2 position;   // screen pixels from the bottom-left corner
    Vector2 delta;      // screen pixels moved since the last event of this press
    float wheel = 0.f;  // wheel notches; positive when the wheel turns away from the player
};

inline constexpr float DragThreshold = 10.f;

class IUIPointerDownHandler {
public:
    virtual ~IUIPointerDownHandler() = default;
    virtual void OnUIPointerDown(const UIPointerEvent& event) = 0;
};

class IUIDragHandler {
public:
    virtual ~IUIDragHandler() = default;
    virtual void OnBeginDrag(const UIPointerEvent& /*event*/) {}
    virtual void OnDrag(const UIPointerEvent& event) = 0;
    virtual void OnEndDrag(const UIPointerEvent& /*event*/) {}
};

class IUIScrollHandler {
public:
    virtual ~IUIScrollHandler() = default;
    virtual void OnScroll(const UIPointerEvent& event) = 0;
};

}  // namespace platform
