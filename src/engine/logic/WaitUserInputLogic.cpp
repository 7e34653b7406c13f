#include "engine/logic/WaitUserInputLogic.h"

namespace LogicStates {

void WaitUserInputLogic::Enter() { STATE_NAME = "WAITUSERINPUT"; }

void WaitUserInputLogic::Update() {}

void WaitUserInputLogic::Exit() {}

}  // namespace LogicStates
