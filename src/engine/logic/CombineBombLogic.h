#pragma once
// Sets off the combination of the swapped pair, then creates items.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class CombineBombLogic : public FreshLogicState<CombineBombLogic> {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
