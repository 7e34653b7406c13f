#pragma once
// Helpers for lists of rows. A RectMask2D shows its children only inside its own rect, for
// drawing and for the pointer alike (the viewport of a scroll list). A VerticalLayoutGroup stacks
// its active children from its top edge down, each as wide as itself and as high as its own
// sizeDelta.y, and makes itself as high as the stack, so a scroll view's content grows with the
// rows added to it.
#include "platform/objects/GameObject.h"

namespace platform {

class RectMask2D : public Component {};

class VerticalLayoutGroup : public Component {
public:
    float spacing = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;
    bool resizeToContent = true;

    // Places the rows now; otherwise done once a frame, after Update.
    void Rebuild();
    void LateUpdate() override { Rebuild(); }
};

}  // namespace platform
