#pragma once
// Tweens on sprite renderers; they die with the renderer.
#include "platform/core/Math.h"
#include "platform/tweens/Tween.h"

namespace platform {

class SpriteRenderer;

namespace Tweens {
Tween SpriteColor(SpriteRenderer& renderer, Color to, float duration);
}  // namespace Tweens

}  // namespace platform
