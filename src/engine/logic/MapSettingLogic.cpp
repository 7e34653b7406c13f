#include "engine/logic/MapSettingLogic.h"

namespace LogicStates {

void MapSettingLogic::Enter() { STATE_NAME = "MAPSETTING"; }

void MapSettingLogic::Update() {}

void MapSettingLogic::Exit() {}

}  // namespace LogicStates
