/*
 * Walks an object tree and lists the animation events that no component on the animator's own
 * object handles. Each entry carries the object's path, the clip, the handler name and the event
 * time, which Describe turns into one readable line.
 */
#include "platform/animation/AnimationCheck.h"

#include <set>

#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"

namespace platform {

std::string MissingAnimationHandler::Describe() const {
    return "'" + objectPath + "': clip '" + clip + "' calls '" + handler + "' at " + std::to_string(time) +
           " but no component there handles it";
}

namespace {
void Walk(const GameObject& o, const std::string& path, std::vector<MissingAnimationHandler>& out) {
    for (const auto& c : o.components()) {
        const auto* animator = dynamic_cast<const Animator*>(c.get());
        // Animators awaiting destruction or without a controller have nothing to check.
        if (!animator || animator->IsMarkedForDestroy() || !animator->controller()) continue;
        // The set is made anew for each animator, because the same clip on another object meets
        // other components.
        std::set<const AnimationClip*> seen;  // a clip shared by several states is checked once
        for (const AnimatorState& s : animator->controller()->states()) {
            if (!s.clip || !seen.insert(s.clip.get()).second) continue;
            for (const AnimationEvent& e : s.clip->events())
                if (!HasAnimationEventHandler(o, e.functionName))
                    out.push_back({path, s.clip->name(), e.functionName, e.time});
        }
    }
    // Paths grow by name from the root, such as "Map/Row/Button"; siblings with equal names share
    // a path.
    for (const auto& child : o.children()) Walk(*child, path + "/" + child->name, out);
}
}  // namespace

std::vector<MissingAnimationHandler> FindMissingAnimationHandlers(const GameObject& root) {
    std::vector<MissingAnimationHandler> out;
    Walk(root, root.name, out);
    return out;
}

}  // namespace platform
