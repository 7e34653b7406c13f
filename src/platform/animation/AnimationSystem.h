#pragma once
// Advances everything that animates with the game clock (animators, particle systems) at the
// animation point of the frame. Each such component registers itself when it is made; the
// pass walks only those that are enabled on an active object (the engine keeps the roster as
// objects are switched on and off), and forgets one once destroyed.
#include <cstddef>
#include <cstdint>

#include "platform/objects/ComponentRoster.h"

namespace platform {

class Component;

class Animated {
public:
    virtual ~Animated() = default;
    virtual void AnimationTick(float dt) = 0;
};

class AnimationSystem {
public:
    void Register(Component& component, Animated& animated);
    // In registration order; what registers during the pass first runs next frame.
    void Tick(float dt);
    ComponentRoster& roster() { return roster_; }

private:
    ComponentRoster roster_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace platform
