/*
 * Resolves a UI object's rect by climbing its parents to the root canvas, then laying out each
 * RectTransform inside the placement its parent returned. Scale multiplies on the way back down,
 * so offsets and sizes given in local units come out in canvas units. Nothing is cached, so each
 * query walks the chain again and sees the current fields.
 */
#include "platform/ui/RectTransform.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

UIPlacement Layout(const RectTransform& rt, const UIPlacement& parent) {
    const Transform& t = rt.transform();
    const Vector2 offset = rt.anchoredPosition + t.localPosition.XY();
    const Vector2 ownScale = t.localScale.XY();
    const Vector2 anchorLo = parent.rect.min() + Mul(rt.anchorMin, parent.rect.size());
    const Vector2 anchorHi = parent.rect.min() + Mul(rt.anchorMax, parent.rect.size());
    const Vector2 reference = anchorLo + Mul(anchorHi - anchorLo, rt.pivot) + Mul(offset, parent.scale);
    // The anchored area is already in canvas units, so only sizeDelta takes the parent's scale,
    // while the object's own scale applies to the sum. In a parent 400 wide at scale 1, anchors 0
    // to 1, sizeDelta.x -20 and own scale 0.5 give a width of 190.
    const Vector2 size = Mul((anchorHi - anchorLo) + Mul(rt.sizeDelta, parent.scale), ownScale);
    const Vector2 lo = reference - Mul(rt.pivot, size);
    return {Rect::FromCorners(lo, lo + size), Mul(parent.scale, ownScale)};
}

UIPlacement RootPlacement(const Canvas& canvas, Vector2 canvasSize) {
    if (canvas.renderMode == RenderMode::ScreenSpace) return {Rect(0.f, 0.f, canvasSize.x, canvasSize.y)};
    const RectTransform* rt = canvas.GetComponent<RectTransform>();
    const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    // Puts the pivot at the origin: 800 by 600 with pivot 0.5 starts at (-400, -300).
    const Vector2 lo = Mul(pivot, canvasSize) * -1.f;
    return {Rect(lo.x, lo.y, canvasSize.x, canvasSize.y)};
}
}  // namespace

UIPlacement PlaceInCanvas(const GameObject& object, Vector2 canvasSize) {
    // The climb ends here, so the root canvas's own anchors and Transform have no effect on the
    // result.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return RootPlacement(*canvas, canvasSize);
    const UIPlacement parent = object.parent() ? PlaceInCanvas(*object.parent(), canvasSize)
                                               : UIPlacement{Rect(0.f, 0.f, canvasSize.x, canvasSize.y)};
    const RectTransform* rt = object.GetComponent<RectTransform>();
    return rt ? Layout(*rt, parent) : parent;
}

Vector2 CanvasSizeOf(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->rootCanvas()->SizeFor(Screen::Size()) : Screen::Size();
}

Rect RectTransform::LayoutIn(const Rect& parent) const { return Layout(*this, UIPlacement{parent}).rect; }

Rect RectTransform::GetCanvasRect(Vector2 canvasSize) const { return PlaceInCanvas(gameObject(), canvasSize).rect; }

Rect RectTransform::GetCanvasRect() const { return GetCanvasRect(CanvasSizeOf(gameObject())); }

}  // namespace platform
