/*
 * Finds the canvases above an object by walking up its parents, and works out how a screen maps to
 * canvas units. The root and sorting lookups build on that walk; SizeFor divides the screen by
 * ScaleFactor, so both must agree on the scale.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

const Canvas& Canvas::sortingCanvas() const {
    if (overrideSorting) return *this;
    GameObject* parent = gameObject().parent();
    Canvas* above = parent ? Of(*parent) : nullptr;
    return above ? above->sortingCanvas() : *this;
}

float Canvas::ScaleFactor(Vector2 screen) const {
    if (renderMode == RenderMode::WorldSpace) return 1.f;
    if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    // Blending in log space lets opposite ratios cancel out. With a 1080x1920 reference, a
    // 2160x1920 screen gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::SizeFor(Vector2 screen) const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* rt = GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vector2{};
    }
    return screen * (1.f / ScaleFactor(screen));
}

}  // namespace platform
