#include "engine/logic/LogicManager.h"

#include "engine/logic/MapSettingLogic.h"
#include "engine/logic/ObstacleLogic.h"

void LogicManager::Init() {
    // No move of the new stage awaits its obstacle phase.
    LogicStates::ObstacleLogic::ObstacleActive = true;
    _stateMachine.Init(std::make_unique<LogicStates::MapSettingLogic>());
}

void LogicManager::Update() {
    _stateMachine.Update();
    if (StateNameLabel* label = stateName.Get()) label->text = _stateMachine.GetStateName().value_or("");
}

std::optional<std::string> LogicManager::GetStateName() const { return _stateMachine.GetStateName(); }

void LogicManager::ChangeLogicState(std::unique_ptr<LogicState> state) { _stateMachine.ChangeState(std::move(state)); }

void LogicManager::Clear() {
    LogicStates::ObstacleLogic::ObstacleActive = true;
    _stateMachine.Clear();
}
