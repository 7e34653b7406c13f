#include "engine/logic/PopLogic.h"

namespace LogicStates {

void PopLogic::Enter() { STATE_NAME = "POP"; }

void PopLogic::Update() {}

void PopLogic::Exit() {}

}  // namespace LogicStates
