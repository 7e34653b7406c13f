#pragma once
// Prepares a random wobble for a coin of the weekly bonus.
#include "platform/animation/AnimationCurve.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

class CoinMoveController : public platform::Component {
public:
    // Template keys plus the wobble keys; nothing here turns the coin by it.
    platform::AnimationCurve _curve_rotation;

    // Adds 0 at 0 s and a random whole angle from -25 to 24 degrees at 0.15, 0.3, 0.45 and 0.6 s;
    // a time the curve already has keeps its key, so later calls keep the first call's values.
    void StartCurved();

private:
    platform::Routine Curved();
};
