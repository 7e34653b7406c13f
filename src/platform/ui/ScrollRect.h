#pragma once
// A scroll view: content larger than its viewport, shown through it. The normalized position
// says where the content stands on each axis: 0 shows its left or bottom end, 1 its right or top
// end. Headless nothing drags it; code and the window set the position.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    UIEvent<Vector2> onValueChanged;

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
};

}  // namespace platform
