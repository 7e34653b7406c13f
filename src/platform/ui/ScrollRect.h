#pragma once
// A scroll view: content larger than its viewport, shown through it. The normalized position
// says where the content stands on each axis: 0 shows its left or bottom end, 1 its right or top
// end. A drag moves the content with the pointer; let go, it glides on with its speed and slows
// down (inertia). Past an end the content stretches and springs back (elastic), stops (clamped)
// or goes on (unrestricted). The mouse wheel moves it a step a notch, never past an end.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component, public IUIDragHandler, public IUIScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed left after one second of gliding
    float scrollSensitivity = 120.f;  // canvas units a wheel notch moves the content
    UIEvent<Vector2> onValueChanged;

    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(const UIPointerEvent& event) override;
    void OnDrag(const UIPointerEvent& event) override;
    void OnEndDrag(const UIPointerEvent& event) override;
    void OnScroll(const UIPointerEvent& event) override;
    // The glide and the spring, once a frame.
    void LateUpdate() override;

    // Read from where the content stands now; on an axis where the content is not larger than
    // the viewport it reads 0. Without content it reads (0, 0).
    Vector2 normalizedPosition() const;
    // Moves the content on the axes that scroll; values are kept within 0..1. Calls
    // onValueChanged when the content moved.
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

private:
    // Moves the content by a distance in canvas units and reports the change.
    void MoveBy(Vector2 canvasDelta);
    // How far the content must move (canvas units) to stand within its ends.
    Vector2 BoundsOffset() const;
    float ScreenToCanvas() const;

    Vector2 velocity_;
    Vector2 prevPosition_;
    Vector2 dragStartPosition_;  // the content's anchored position when the drag began
    Vector2 dragPointerStart_;
    bool dragging_ = false;
};

}  // namespace platform
