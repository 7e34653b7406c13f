#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

namespace platform {

void AnimationSystem::Register(Component& component, Animated& animated) {
    entries_.push_back({component.Id(), &component, &animated});
}

void AnimationSystem::Tick(float dt) {
    const std::size_t n = entries_.size();
    std::size_t dead = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!Object::Resolve(e.id)) {
            e.id = {};
            ++dead;
            continue;
        }
        if (e.component->IsMarkedForDestroy() || !e.component->isActiveAndEnabled()) continue;
        // Copy: a tick may register new components and move the vector.
        Animated* a = entries_[i].animated;
        a->AnimationTick(dt);
    }
    if (dead > 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id.IsNone(); }),
                       entries_.end());
}

std::size_t AnimationSystem::registeredCount() const { return entries_.size(); }

}  // namespace platform
