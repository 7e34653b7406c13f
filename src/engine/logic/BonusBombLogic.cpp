#include "engine/logic/BonusBombLogic.h"

namespace LogicStates {

void BonusBombLogic::Enter() { STATE_NAME = "BONUS_BOMB"; }

void BonusBombLogic::Update() {}

void BonusBombLogic::Exit() {}

}  // namespace LogicStates
