#pragma once
// Turns the remaining moves into missiles, then sets off the clear bombs.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class BonusBombLogic : public FreshLogicState<BonusBombLogic> {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
