#pragma once
// Finds and pops the match groups, then picks the next cascade step.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class PopLogic : public FreshLogicState<PopLogic> {
public:
    // Set by Enter when nothing popped: something can still fall, be created or is falling.
    bool isGoDropLogic = false;
    // Set by Enter when nothing popped and nothing falls: the board may be settling.
    bool isGoWaitUserInputLogic = false;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
