#include "platform/input/BoxCollider2D.h"

#include <cmath>

namespace platform {

bool BoxCollider2D::OverlapPoint(Vector3 world) const {
    const Vector3 scale = transform().lossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return false;
    const Vector3 local = transform().InverseTransformPoint(Vector3(world.x, world.y, transform().position().z));
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    const float dx = local.x - offset.x, dy = local.y - offset.y;
    // Lower and left edges inside, upper and right ones outside: neighbouring cells never share a point.
    return dx >= -hx && dx < hx && dy >= -hy && dy < hy;
}

}  // namespace platform
