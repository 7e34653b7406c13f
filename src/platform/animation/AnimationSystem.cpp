#include "platform/animation/AnimationSystem.h"

#include "platform/objects/GameObject.h"

namespace platform {

void AnimationSystem::Register(Component& component, Animated& animated) {
    // The engine puts it into the roster once it is attached to its object.
    component.animated_ = &animated;
    component.animationOrder_ = nextOrder_++;
}

void AnimationSystem::Tick(float dt) {
    roster_.Walk(nextOrder_, [dt](Component* c) {
        if (c->IsMarkedForDestroy() || !c->isActiveAndEnabled()) return;
        c->animated_->AnimationTick(dt);
    });
}

}  // namespace platform
