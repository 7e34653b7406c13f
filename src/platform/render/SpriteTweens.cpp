#include "platform/render/SpriteTweens.h"

#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"

namespace platform::Tweens {

Tween SpriteColor(SpriteRenderer& renderer, Color to, float duration) {
    // Bound to the renderer itself: the raw pointer is only used while the renderer lives.
    SpriteRenderer* r = &renderer;
    return Engine::Current().tweens().ToColor(
        renderer.Id(), [r] { return r->color; }, [r](Color c) { r->color = c; }, to, duration);
}

}  // namespace platform::Tweens
