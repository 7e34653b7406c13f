/*
 * Passes animator state changes on to the block on the same object and drops a leftover "Move"
 * trigger, so that it cannot start a move later.
 */
#include "engine/obstacles/ObstacleAnimationHooks.h"

#include "engine/obstacles/ActingObstacles.h"

void BlockAnimationControll::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
    animator.ResetTrigger("Move");
    // Blocks of other kinds have no ChameleonBlock and just get the reset.
    if (auto* chameleon = animator.gameObject().GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimInit();
}

void BlockAnimationControll::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
    animator.ResetTrigger("Move");
}

void ChameleonController::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
    if (auto* chameleon = animator.gameObject().GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimEnd();
}
