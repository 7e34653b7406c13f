/*
 * Collects parameters, states and transitions by name and turns the names into indexes in one pass
 * at Build. Until then a transition carries only the names it was given, so it may mention states
 * or parameters declared later. Build moves the whole description into a shared const object, so
 * it comes last, after every declaration. Bad names are logged and building goes on.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/log/Log.h"

namespace platform {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, int value) {
    // A repeated name keeps the first declaration's type and default, so each name has one entry
    // and one index.
    if (FindParameter(name) >= 0) {
        Log::Error("animator controller: parameter '" + name + "' declared twice");
        return *this;
    }
    parameters_.push_back({std::move(name), type, value});
    return *this;
}

AnimatorController& AnimatorController::Trigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}
AnimatorController& AnimatorController::Bool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1 : 0);
}
AnimatorController& AnimatorController::Int(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, defaultValue);
}

AnimatorState& AnimatorController::State(std::string name, AnimationClip clip) {
    return State(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

AnimatorState& AnimatorController::State(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // A repeated state is still appended, since the caller needs a reference to configure;
    // FindState scans from the front, so lookups by name reach the first one.
    if (FindState(name) >= 0) Log::Error("animator controller: state '" + name + "' declared twice; the first is used");
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    return states_.back();
}

AnimatorController& AnimatorController::DefaultState(std::string name) {
    defaultName_ = std::move(name);
    return *this;
}

AnimatorTransition& AnimatorController::Transition(std::string from, std::string to) {
    AnimatorTransition t;
    t.fromName = std::move(from);
    t.toName = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AnyStateTransition(std::string to) { return Transition({}, std::move(to)); }

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Build() && {
    if (!defaultName_.empty()) {
        defaultState_ = FindState(defaultName_);
        if (defaultState_ < 0) {
            Log::Error("animator controller: no default state '" + defaultName_ + "'; the first state is used");
            defaultState_ = 0;
        }
    }
    for (AnimatorTransition& t : transitions_) {
        t.from = t.fromName.empty() ? -1 : FindState(t.fromName);
        t.to = FindState(t.toName);
        // An index of -1 stands for any state but is also what FindState gives for an unknown
        // name, so the check goes back to fromName. With a misspelt source "Onn" and a valid
        // target, from is -1 and ok becomes false; without this it would look like a transition
        // from any state.
        bool ok = t.to >= 0 && (t.fromName.empty() || t.from >= 0);
        // There is no early exit, so one build logs every unknown parameter of the transition.
        for (AnimatorCondition& c : t.conditions) {
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0) {
                Log::Error("animator controller: transition " + t.fromName + " -> " + t.toName +
                           " names no parameter '" + c.parameter + "'");
                ok = false;
            }
        }
        if (!ok) {
            if (t.to < 0 || (!t.fromName.empty() && t.from < 0))
                Log::Error("animator controller: transition " + t.fromName + " -> " + t.toName +
                           " names a state that does not exist");
            t.to = -1;  // never fires
        }
    }
    return std::make_shared<const AnimatorController>(std::move(*this));
}

std::shared_ptr<const AnimatorController> AnimatorController::Single(AnimationClip clip) {
    AnimatorController c;
    // Taken before the call because argument evaluation order is unspecified: the clip could
    // already be moved from when its name is read.
    std::string name = clip.name();
    c.State(std::move(name), std::move(clip));
    return std::move(c).Build();
}

}  // namespace platform
