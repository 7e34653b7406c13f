#include "engine/logic/DropLogic.h"

namespace LogicStates {

void DropLogic::Enter() { STATE_NAME = "DROP"; }

void DropLogic::Update() {}

void DropLogic::Exit() {}

}  // namespace LogicStates
