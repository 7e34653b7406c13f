#pragma once
// Plays an AnimatorController on its object: one current state whose clip advances with the game
// clock (times the animator's and the state's speed), writes its keyed values, and fires its
// events. Events fire on the first frame whose clip time reaches them, each exactly once per pass
// of the clip, also when one frame passes several of them; an event at the clip's end fires
// before an exit-time transition leaves the state. A trigger set during Update takes effect in
// the same frame's animation step. Keyed values are written at every step, over whatever else
// set them in the frame.
//
// Enabling the animator (and activating its object) starts it over from the default state with
// the parameters at their defaults, so pooled objects replay their clips.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/objects/GameObject.h"

namespace platform {

class Animator : public Component, public Animated {
public:
    Animator();

    float speed = 1.f;  // below 0 counts as 0

    void SetController(AnimatorController controller) { SetController(std::move(controller).Build()); }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters the controller does not declare (or declares with another type) are logged
    // as warnings and ignored; reads give false or 0.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Switches to the state at once (from its start, also when it is the current state); its
    // clip advances from the next animation step. An unknown name is logged and ignored.
    void Play(const std::string& stateName);
    bool HasState(const std::string& stateName) const;
    // Back to the default state with every parameter at its default.
    void Rebind();

    // Empty when there is no controller.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    AnimatorStateInfo GetCurrentStateInfo() const;

    // One animation step of dt seconds of game time (the frame calls it; tests may too).
    void Advance(float dt);
    void AnimationTick(float dt) override { Advance(dt); }

    void OnEnable() override { Rebind(); }

private:
    const AnimatorState* CurrentState() const;
    int ParameterIndex(const std::string& name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* FindConditionTransition() const;
    double ExitPoint(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void SwitchTo(int state);
    void EnterCurrent();
    // Fires the current clip's events up to state time `to`; false when a handler changed the
    // state or stopped the animator, which ends this step.
    bool FireEventsTo(double to);
    void Dispatch(const AnimationEvent& e, const AnimationClip& clip);
    bool Alive(const std::shared_ptr<const AnimatorController>& keep) const;
    bool Running(std::uint64_t serial, const std::shared_ptr<const AnimatorController>& keep) const;
    void SampleCurrent();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;  // parameter values, in the controller's order
    int state_ = -1;
    bool entered_ = false;  // the current state's enter hooks ran
    double time_ = 0.0;     // seconds into the current state (clip time, not wrapped)
    long long pass_ = 0;    // pass of a looping clip that the event cursor is in
    std::size_t nextEvent_ = 0;
    std::uint64_t serial_ = 0;  // changes whenever the state is switched or reset
    int pendingSwitch_ = -1;
    bool switching_ = false;
};

}  // namespace platform
