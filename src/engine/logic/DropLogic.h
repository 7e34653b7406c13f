#pragma once
// Starts drop and refill; pops again one frame later.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class DropLogic : public FreshLogicState<DropLogic> {
public:
    // Frame time summed over drop updates since new blocks were last made; process-wide.
    static inline float createTime = 0.f;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
