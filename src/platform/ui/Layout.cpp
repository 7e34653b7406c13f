/*
 * Stacks the active rows by rewriting their anchors, pivot, position and width on each rebuild,
 * reading only their heights.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void VerticalLayoutGroup::Rebuild() {
    float y = paddingTop;
    bool first = true;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* row = gameObject().GetChild(i);
        if (!row->activeSelf() || row->IsMarkedForDestroy()) continue;
        auto* rt = row->GetComponent<RectTransform>();
        if (!rt) continue;
        if (!first) y += spacing;
        first = false;
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        // y counts down from the top edge: paddingTop 10, spacing 5 and heights 40 and 30 place
        // rows at -10 and -55 and end the stack at 85.
        rt->anchoredPosition = {0.f, -y};
        rt->sizeDelta.x = 0.f;
        y += rt->sizeDelta.y;
    }
    if (!resizeToContent) return;
    if (auto* own = GetComponent<RectTransform>()) own->sizeDelta.y = y + paddingBottom;
}

}  // namespace platform
