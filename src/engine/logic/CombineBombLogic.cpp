#include "engine/logic/CombineBombLogic.h"

namespace LogicStates {

void CombineBombLogic::Enter() { STATE_NAME = "COMBINE"; }

void CombineBombLogic::Update() {}

void CombineBombLogic::Exit() {}

}  // namespace LogicStates
