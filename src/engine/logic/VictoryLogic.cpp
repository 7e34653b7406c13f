#include "engine/logic/VictoryLogic.h"

namespace LogicStates {

void VictoryLogic::Enter() { STATE_NAME = "VICTORY_BOMB"; }

void VictoryLogic::Update() {}

void VictoryLogic::Exit() {}

}  // namespace LogicStates
