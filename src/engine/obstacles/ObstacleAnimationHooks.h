#pragma once
// Hooks on the states of the block animators. BlockAnimationControll, on the blocks' states:
// every entry and exit resets the "Move" trigger, and an entry sets a chameleon's colour sprites
// up again. ChameleonController, on the chameleon's colour-change state: its exit ends the
// change, which gives the turn back (AnimCount).
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

class BlockAnimationControll : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

class ChameleonController : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};
