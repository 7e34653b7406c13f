#pragma once
// What a scene object hears of the pointer. A component on an object with a BoxCollider2D that
// also derives from IPointerHandler gets the press that goes down on the collider, every drag of
// that press and its release, wherever the pointer is by then. A press that goes down on the UI
// never reaches a collider.
//   class Block : public Component, public IPointerHandler {
//       void OnPointerDown(const PointerEventData& e) override { ... }
//   };
#include "platform/core/Math.h"

namespace platform {

struct PointerEventData {
    Vector2 screenPosition;  // pixels from the bottom-left corner
    Vector3 worldPosition;   // through the main camera, on the collider's plane
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
};

}  // namespace platform
