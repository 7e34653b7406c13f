#pragma once
// Builds the stage (progress, block registry, board), waits for the opening camera tour and
// the busy counters, then starts the cascade.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class MapSettingLogic : public FreshLogicState<MapSettingLogic> {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
