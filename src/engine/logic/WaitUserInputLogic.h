#pragma once
// The settled board: clear test, next screen, warnings, hints, shuffle, fail and the player's
// swap.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class WaitUserInputLogic : public LogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
