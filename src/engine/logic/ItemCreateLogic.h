#pragma once
// Places the queued special blocks; drops once no block moves.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class ItemCreateLogic : public FreshLogicState<ItemCreateLogic> {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
