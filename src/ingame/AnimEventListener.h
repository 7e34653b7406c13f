#pragma once
// Sits on effect objects (combination effects, rockets, booster animations) and turns their
// animation events into busy-counter releases, board shakes, follow-up particles and returns to
// the object pool.
#include "platform/animation/AnimationEvents.h"
#include "platform/objects/GameObject.h"

class AnimEventListener : public platform::Component, public platform::AnimationEventTarget {
public:
    AnimEventListener();

    void StartAnim() {}
    // The end event of every counted effect clip: releases the count its starter took.
    void EndAnim();
    // The double rhombus bursts: its particle here and a shake of 0.3 s at 0.15.
    void BigBombPop();
    // The double rainbow bursts: its particle here and a shake of 0.4 s at 0.2.
    void BigRainPop();
    void RocketPop();
    // Also called by the rainbow's animator state.
    static void BoardShaking(float time, float strength);
    // Hands the object back to the pool without keeping it; an object the pool does not know is
    // only deactivated.
    void SetActiveFalse();
    // Starts the shine of the item on the first child.
    void ShineItem();
};
