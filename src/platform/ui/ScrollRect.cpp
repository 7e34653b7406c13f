#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
struct Frames {
    Rect content, view;
    Vector2 parentScale;  // canvas units per unit of the content's anchoredPosition
};

Frames Measure(const ScrollRect& scroll, const RectTransform& content) {
    const Vector2 canvasSize = CanvasSizeOf(content.gameObject());
    const RectTransform* view = scroll.viewport.Get();
    const GameObject* parent = content.gameObject().parent();
    return {content.GetCanvasRect(canvasSize),
            view ? view->GetCanvasRect(canvasSize) : PlaceInCanvas(scroll.gameObject(), canvasSize).rect,
            parent ? PlaceInCanvas(*parent, canvasSize).scale : Vector2{1.f, 1.f}};
}

float AxisPosition(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float room = contentSize - viewSize;
    return room > 0.f ? (viewMin - contentMin) / room : 0.f;
}
}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* rt = content.Get();
    if (!rt) return {};
    const Frames f = Measure(*this, *rt);
    return {AxisPosition(f.content.x, f.content.width, f.view.x, f.view.width),
            AxisPosition(f.content.y, f.content.height, f.view.y, f.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* rt = content.Get();
    if (!rt) return;
    const Frames f = Measure(*this, *rt);
    const Vector2 wanted{std::isnan(value.x) ? 0.f : Mathf::Clamp01(value.x),
                         std::isnan(value.y) ? 0.f : Mathf::Clamp01(value.y)};
    // The content's lower edge for a position n: the view's lower edge minus n times the room.
    auto shift = [](bool scrolls, float scale, float contentMin, float contentSize, float viewMin, float viewSize,
                    float n) {
        const float room = contentSize - viewSize;
        if (!scrolls || room <= 0.f || scale == 0.f) return 0.f;
        return (viewMin - n * room - contentMin) / scale;
    };
    const Vector2 delta{
        shift(horizontal, f.parentScale.x, f.content.x, f.content.width, f.view.x, f.view.width, wanted.x),
        shift(vertical, f.parentScale.y, f.content.y, f.content.height, f.view.y, f.view.height, wanted.y)};
    if (delta.x == 0.f && delta.y == 0.f) return;
    rt->anchoredPosition = rt->anchoredPosition + delta;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

}  // namespace platform
