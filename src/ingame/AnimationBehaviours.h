#pragma once
// Tiny pieces that clips, animator states and effect templates carry so that an animation tidies
// up after itself. "The object" is the object of the animator that runs the state.
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/objects/GameObject.h"

// Leaving the state deactivates the object.
class SubPartActive : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// Leaving the state destroys the object.
class EventAnim : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// What DailyBonusEvent finishes on its object: the coin-gain popup's end.
class ICoinPopupEnd {
public:
    virtual ~ICoinPopupEnd() = default;
    virtual void End() = 0;
};

// Leaving the state finishes the object's coin popup, then destroys the object.
class DailyBonusEvent : public platform::StateMachineBehaviour {
public:
    bool isTime = false;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// Leaving the state destroys the object's parent.
class DestroyParent : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// Leaving the state plays the relic-drop sound through the object's sound listener.
class DropRelicSoundPlay : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// Leaving the state deactivates the object's parent.
class SetActiveParent : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

// The same as SetActiveParent; older clips use this name.
class SetActivePerrent : public SetActiveParent {};

// Entering the state does nothing.
class SetPlantColorSc : public platform::StateMachineBehaviour {};

// Removes a pooled effect after a random time in [minTime, maxTime] (exactly minTime when it is
// the larger of the two).
class AutoDestroy : public platform::Component {
public:
    float minTime = 0.f;
    float maxTime = 1.f;
    float destroyTime = 0.f;

    void Start() override;
    // Through the pool without keeping it; an object the pool does not know is destroyed at once.
    void DestroySelf();
};

// An animation event starts a second animator (the sky behind the clear ceremony).
class AddAnimation : public platform::Component, public platform::AnimationEventTarget {
public:
    AddAnimation();

    platform::Ref<platform::Animator> SkyAnimator;

    void SkyAnimationStart();
};
