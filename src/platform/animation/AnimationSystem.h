#pragma once
// Advances everything that animates with the game clock (animators, particle systems) at the
// animation point of the frame. Each such component registers itself when it is made; the
// system skips it while it is disabled or its object is inactive, and forgets it once destroyed.
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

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
    std::size_t registeredCount() const;

private:
    struct Entry {
        ObjectId id;
        Component* component = nullptr;  // valid while id resolves
        Animated* animated = nullptr;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
