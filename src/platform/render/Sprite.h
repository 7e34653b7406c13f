#pragma once
// A sprite is a name and a size: no image files exist. The desktop back end draws each sprite
// procedurally from its name (every colour with its own shape, for colour-blind players).
#include <string>
#include <utility>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
    std::string name;        // empty: no sprite
    Vector2 size{1.f, 1.f};  // world units at scale 1
    float pixelsPerUnit = 100.f;
    // The pivot in pixels from the bottom-left of the picture; negative means its centre.
    Vector2 pivot{-1.f, -1.f};

    // The picture's size in pixels.
    Vector2 rectSize() const { return {size.x * pixelsPerUnit, size.y * pixelsPerUnit}; }
    Vector2 pivotPixels() const {
        Vector2 r = rectSize();
        return pivot.x < 0.f || pivot.y < 0.f ? Vector2{r.x * 0.5f, r.y * 0.5f} : pivot;
    }

    Sprite() = default;
    explicit Sprite(std::string n, Vector2 s = {1.f, 1.f}) : name(std::move(n)), size(s) {}

    bool IsNone() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
