#pragma once
// The data of an animator: parameters, states (each playing one clip) and transitions between
// them. Built in code, then shared by every animator that uses it:
//
//   AnimatorController c;
//   c.Trigger("Off");
//   c.State("On", Clip("On", 0.5f).Event(0.5f, "Opened"));
//   c.State("Off", Clip("Off", 0.3f).Event(0.3f, "Close")).AddBehaviour<EventAnim>();
//   c.Transition("On", "Off").If("Off");
//   animator->SetController(std::move(c));
//
// Transitions are instant. A transition with an exit time fires when the state's normalized time
// reaches it (on a looping state once per pass when the exit time is below 1); one without fires
// as soon as its conditions hold (transitions from any state never wait for an exit time). A
// trigger stays set until a transition uses it.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

class Animator;

enum class AnimatorParameterType { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0.f;          // of the state's clip
    float normalizedTime = 0.f;  // passes since the state began, 1 = one clip length
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

// Attached to states; shared by every animator of the controller, so it keeps no state of its own
// (what it needs it reaches through the animator it is given).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state of length 0
    float speed = 1.f;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args&&... args) {
        behaviours.push_back(std::make_shared<T>(std::forward<Args>(args)...));
        return *this;
    }
    AnimatorState& Speed(float value) {
        speed = value;
        return *this;
    }
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    int threshold = 0;
    int parameterIndex = -1;  // filled when the controller is built
};

struct AnimatorTransition {
    std::string fromName;  // empty: from any state
    std::string toName;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;              // normalized
    bool canTransitionToSelf = false;  // for transitions from any state
    int from = -1, to = -1;            // filled when the controller is built

    // A trigger is set, or a bool is true.
    AnimatorTransition& If(std::string parameter) { return Add(ConditionMode::If, std::move(parameter), 0); }
    AnimatorTransition& IfNot(std::string parameter) { return Add(ConditionMode::IfNot, std::move(parameter), 0); }
    AnimatorTransition& Equals(std::string parameter, int v) {
        return Add(ConditionMode::Equals, std::move(parameter), v);
    }
    AnimatorTransition& NotEqual(std::string parameter, int v) {
        return Add(ConditionMode::NotEqual, std::move(parameter), v);
    }
    AnimatorTransition& Greater(std::string parameter, int v) {
        return Add(ConditionMode::Greater, std::move(parameter), v);
    }
    AnimatorTransition& Less(std::string parameter, int v) { return Add(ConditionMode::Less, std::move(parameter), v); }
    AnimatorTransition& ExitTime(float normalized = 1.f) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& ToSelf(bool value = true) {
        canTransitionToSelf = value;
        return *this;
    }

private:
    AnimatorTransition& Add(ConditionMode mode, std::string parameter, int threshold) {
        conditions.push_back({mode, std::move(parameter), threshold, -1});
        return *this;
    }
};

class AnimatorController {
public:
    AnimatorController& Trigger(std::string name);
    AnimatorController& Bool(std::string name, bool defaultValue = false);
    AnimatorController& Int(std::string name, int defaultValue = 0);

    // The first state added is the default state unless DefaultState names another.
    AnimatorState& State(std::string name, AnimationClip clip);
    AnimatorState& State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorController& DefaultState(std::string name);
    AnimatorTransition& Transition(std::string from, std::string to);
    AnimatorTransition& AnyStateTransition(std::string to);

    // Resolves the names used by transitions; an unknown state or parameter is logged and that
    // transition never fires.
    std::shared_ptr<const AnimatorController> Build() &&;

    // A controller of one state that plays one clip.
    static std::shared_ptr<const AnimatorController> Single(AnimationClip clip);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, int value);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;  // a deque keeps references from State() valid
    std::deque<AnimatorTransition> transitions_;
    std::string defaultName_;
    int defaultState_ = 0;
};

}  // namespace platform
