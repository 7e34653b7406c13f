#pragma once
// Finds and pops the match groups, then picks the next cascade step.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class PopLogic : public LogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
