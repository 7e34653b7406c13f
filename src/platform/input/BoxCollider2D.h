#pragma once
// A rectangle that catches the pointer for its object: size and offset in the object's local
// units, so it follows the object's position, scale and rotation.
#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"

namespace platform {

class BoxCollider2D : public Component {
public:
    Vector2 size{1.f, 1.f};
    Vector2 offset;

    // Whether a world point (its z ignored) lies inside; a collider scaled to nothing holds none.
    bool OverlapPoint(Vector3 world) const;
};

}  // namespace platform
