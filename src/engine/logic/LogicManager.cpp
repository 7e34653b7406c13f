#include "engine/logic/LogicManager.h"

#include "common/AnimationManager.h"

void LogicManager::Init() {
    // No move of the new stage awaits its obstacle phase.
    LogicStates::ObstacleLogic::ObstacleActive = true;
    LogicStates::DropLogic::createTime = 0.f;
    LogicStates::ObstacleLogic::LavaCount = 0;
    LogicStates::ObstacleLogic::BandageCount = 0;
    // A stage left in the middle of an animation whose end never came would otherwise hold the
    // next one in map setting for ever. The loading overlay raises AnimCount for the mission guide
    // only after its fade-out in the new scene, which is later than this first Start of the scene.
    AnimationManager::Clear();
    ChangeLogicState<LogicStates::MapSettingLogic>();
}

void LogicManager::Update() {
    _stateMachine.Update();
    if (StateNameLabel* label = stateName.Get()) label->text = _stateMachine.GetStateName().value_or("");
}

std::optional<std::string> LogicManager::GetStateName() const { return _stateMachine.GetStateName(); }

bool LogicManager::IsWaitingForInput() const {
    const std::optional<std::string> name = GetStateName();
    return !name || *name == "WAITUSERINPUT";
}

void LogicManager::ChangeLogicState(LogicState* state) { _stateMachine.ChangeState(state); }

void LogicManager::Clear() {
    LogicStates::ObstacleLogic::ObstacleActive = true;
    _stateMachine.Clear();
}
