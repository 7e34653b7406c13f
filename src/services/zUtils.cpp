/*
 * Converts between world points and pivots, a pivot being a fraction of the sprite's picture. Both
 * directions take the sprite's own pivot as the local origin and pixelsPerUnit as the scale, so
 * without pixel alignment one undoes the other. Snapping runs a position to an aligned pivot and
 * back through the parent's renderer.
 */
#include "services/zUtils.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace zUtils {

using platform::Vector2;
using platform::Vector3;

bool IsPointerOverUIObject() { return platform::EventSystem::IsPointerOverUI(); }

Vector2 zNormlizedPivot(const platform::Sprite& sprite) {
    Vector2 r = sprite.rectSize();
    Vector2 p = sprite.pivotPixels();
    return {r.x != 0.f ? p.x / r.x : 0.f, r.y != 0.f ? p.y / r.y : 0.f};
}

namespace {
// The centre of the pixel a fraction v of a picture s pixels wide falls in.
float PixelCentre(float v, float s) {
    if (s == 0.f) return v;
    // trunc drops the part of a pixel toward zero, so the half is added away from zero: with s =
    // 10, v = 0.37 gives 3.5 / 10 = 0.35 and v = -0.12 gives -1.5 / 10 = -0.15.
    return ((v < 0.f ? -0.5f : 0.5f) + std::trunc(s * v)) / s;
}
}  // namespace

Vector2 zWorldPositionToPivot(const platform::SpriteRenderer& renderer, Vector3 world, bool pixelAlign) {
    const platform::Sprite& sprite = renderer.sprite;
    if (sprite.IsNone()) return {0.f, 0.f};
    Vector3 local = renderer.transform().InverseTransformPoint(world);
    Vector2 r = sprite.rectSize();
    Vector2 pivot = zNormlizedPivot(sprite);
    // Local units become pixels, then a fraction: 100 pixels wide at 100 per unit with pivot 0.5,
    // local x 0.25 gives 0.75. A picture of zero size yields its pivot.
    Vector2 v{r.x != 0.f ? local.x * sprite.pixelsPerUnit / r.x + pivot.x : pivot.x,
              r.y != 0.f ? local.y * sprite.pixelsPerUnit / r.y + pivot.y : pivot.y};
    if (pixelAlign) v = {PixelCentre(v.x, r.x), PixelCentre(v.y, r.y)};
    return v;
}

Vector3 zPivotToLocalPosition(const platform::SpriteRenderer& renderer, Vector2 pivot) {
    const platform::Sprite& sprite = renderer.sprite;
    if (sprite.IsNone() || sprite.pixelsPerUnit == 0.f) return Vector3::Zero();
    Vector2 r = sprite.rectSize();
    Vector2 n = zNormlizedPivot(sprite);
    return {(pivot.x - n.x) * r.x / sprite.pixelsPerUnit, (pivot.y - n.y) * r.y / sprite.pixelsPerUnit, 0.f};
}

Vector3 zPivotToWorldPosition(const platform::SpriteRenderer& renderer, Vector2 pivot) {
    return renderer.transform().TransformPoint(zPivotToLocalPosition(renderer, pivot));
}

void zSnapToParentPixelCenter(platform::Transform& transform, bool keepZ) {
    platform::GameObject* parent = transform.gameObject().parent();
    if (!parent) return;
    auto* renderer = parent->GetComponent<platform::SpriteRenderer>();
    if (!renderer || renderer->sprite.IsNone()) return;
    Vector3 position = transform.position();
    Vector3 snapped = zPivotToWorldPosition(*renderer, zWorldPositionToPivot(*renderer, position, true));
    // The way back starts from local z 0, which puts the point on the parent's plane; keepZ
    // restores the world z.
    if (keepZ) snapped.z = position.z;
    transform.SetPosition(snapped);
}

}  // namespace zUtils
