#include "engine/logic/ItemCreateLogic.h"

namespace LogicStates {

void ItemCreateLogic::Enter() { STATE_NAME = "ITEM_CREATE"; }

void ItemCreateLogic::Update() {}

void ItemCreateLogic::Exit() {}

}  // namespace LogicStates
