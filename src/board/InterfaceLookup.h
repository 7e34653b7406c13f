#pragma once
// Finds the component that implements an interface among the loaded scenes and remembers it
// while it lives, the way the scene managers' singleton accessor does.
#include "platform/loop/Engine.h"

template <class I>
class InterfaceLookup {
public:
    I* Get() {
        if (platform::Component* c = cached_.Get())
            if (!c->IsMarkedForDestroy()) return cachedInterface_;
        if (!platform::Engine::HasCurrent()) return nullptr;
        // A miss is remembered until some component may have become findable.
        if (missEpoch_ != 0 && missEpoch_ == platform::Engine::lookupEpoch()) return nullptr;
        I* found = platform::FindObjectOfType<I>();
        cached_ = dynamic_cast<platform::Component*>(found);
        cachedInterface_ = found;
        missEpoch_ = found ? 0 : platform::Engine::lookupEpoch();
        return found;
    }

private:
    platform::Ref<platform::Component> cached_;
    I* cachedInterface_ = nullptr;  // valid while cached_ lives
    std::uint64_t missEpoch_ = 0;
};
