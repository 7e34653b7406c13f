#pragma once
// Sprite and UI conveniences: where a world point falls on a sprite's picture, and back.
#include "platform/core/Math.h"

namespace platform {
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace platform

namespace zUtils {
// True when any UI element lies under the pointer.
bool IsPointerOverUIObject();
// The sprite's pivot as a fraction of its picture's width and height.
platform::Vector2 zNormlizedPivot(const platform::Sprite& sprite);
// A world position as a pivot of the renderer's sprite (0..1 across the picture); with
// pixelAlign, the centre of the pixel it falls in. (0, 0) without a sprite.
platform::Vector2 zWorldPositionToPivot(const platform::SpriteRenderer& renderer, platform::Vector3 world,
                                        bool pixelAlign);
platform::Vector3 zPivotToLocalPosition(const platform::SpriteRenderer& renderer, platform::Vector2 pivot);
platform::Vector3 zPivotToWorldPosition(const platform::SpriteRenderer& renderer, platform::Vector2 pivot);
// Moves the transform to the centre of the parent sprite's pixel under it; nothing without a
// parent sprite.
void zSnapToParentPixelCenter(platform::Transform& transform, bool keepZ);
}  // namespace zUtils
