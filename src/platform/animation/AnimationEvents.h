#pragma once
// Receivers of animation events. A component that wants a clip to call one of its operations
// derives from AnimationEventTarget as well as from Component, and registers the operation by
// name, usually in its constructor:
//
//   class AnimEventListener : public Component, public AnimationEventTarget {
//   public:
//       AnimEventListener() { RegisterAnimationEvent("EndAnim", [this] { EndAnim(); }); }
//   };
//
// An event is delivered to every component on the animator's object that registered its name,
// enabled or not; an event that none registered is logged as an error.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

class AnimationEventTarget {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventTarget() = default;

    bool HasAnimationEvent(const std::string& name) const { return handlers_.count(name) != 0; }
    std::vector<std::string> AnimationEventNames() const;
    // False when this target has no handler of the event's name.
    bool InvokeAnimationEvent(const AnimationEvent& e);

protected:
    // The handler takes the event (for its int, float or string argument) or nothing.
    template <class F>
    void RegisterAnimationEvent(const std::string& name, F fn) {
        if constexpr (std::is_invocable_v<F&, const AnimationEvent&>)
            handlers_[name] = Handler(std::move(fn));
        else
            handlers_[name] = [fn = std::move(fn)](const AnimationEvent&) mutable { fn(); };
    }

private:
    std::map<std::string, Handler> handlers_;
};

class GameObject;

// True when some live component on the object handles events of that name.
bool HasAnimationEventHandler(const GameObject& object, const std::string& name);

}  // namespace platform
