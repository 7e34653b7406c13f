#include "engine/logic/ObstacleLogic.h"

namespace LogicStates {

void ObstacleLogic::Enter() { STATE_NAME = "OBSTACLE"; }

void ObstacleLogic::Update() {}

void ObstacleLogic::Exit() {}

}  // namespace LogicStates
