/*
 * Looks up and calls handlers by event name; a target without the name answers false, which leaves
 * it to the caller to report an unanswered event.
 */
#include "platform/animation/AnimationEvents.h"

#include "platform/objects/GameObject.h"

namespace platform {

std::vector<std::string> AnimationEventTarget::AnimationEventNames() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : handlers_) out.push_back(name);
    return out;
}

bool AnimationEventTarget::InvokeAnimationEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    Handler fn = it->second;  // the handler may register or replace handlers while it runs
    fn(e);
    return true;
}

bool HasAnimationEventHandler(const GameObject& object, const std::string& name) {
    // Components marked for destruction are passed over, as Animator::Dispatch does, so this check
    // agrees with what a real event would reach.
    for (const auto& c : object.components())
        if (!c->IsMarkedForDestroy())
            if (auto* t = dynamic_cast<const AnimationEventTarget*>(c.get()); t && t->HasAnimationEvent(name))
                return true;
    return false;
}

}  // namespace platform
