#pragma once
// One remaining-move missile of the clear bonus: flies from the HUD's move counter to its target
// block, easing in and out along the straight line, then runs the caller's end action.
#include <functional>

#include "board/BoardPresentation.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

class Moving : public platform::Component, public IMissileFlight {
public:
    bool IsMoving = false;
    platform::AnimationCurve _MoveningPosition_X;
    platform::AnimationCurve _MoveningPosition_Y;
    platform::Ref<platform::GameObject> _StartTransform;
    platform::Ref<platform::GameObject> _EndTransform;
    float MoveTime = 0.4f;
    std::function<void()> endAction;

    void StartAnim(platform::Transform& start, platform::Transform& end, std::function<void()> action,
                   float moveTime) override;

private:
    platform::Routine Fly();
};
