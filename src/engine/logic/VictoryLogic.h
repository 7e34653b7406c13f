#pragma once
// Shows the victory popup and waits for its ceremony.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class VictoryLogic : public FreshLogicState<VictoryLogic> {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
