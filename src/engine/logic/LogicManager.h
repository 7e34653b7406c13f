#pragma once
// Owner of the stage's turn state machine and of one state of each kind, which every change
// enters again; advances the machine once per frame. ChangeLogicState is the one way for code
// outside the states to move the turn.
#include <optional>
#include <string>
#include <tuple>

#include "board/BoardTurn.h"
#include "common/Singleton.h"
#include "engine/logic/LogicStates.h"
#include "engine/logic/StateMachine.h"

// A plain text holder for the turn's debug label, until the UI toolkit has a text component.
class StateNameLabel : public platform::Component {
public:
    std::string text;
};

class LogicManager : public Singleton<LogicManager>, public IBoardTurn {
public:
    // Scene value, may be absent: when set it shows the current state's name every frame.
    platform::Ref<StateNameLabel> stateName;

    // Starts a stage's turn loop in the map-setting state, with the turn's process-wide values at
    // rest: whatever an earlier stage left raised or half counted never holds or shifts this one.
    void Init();
    void Update() override;
    // The current state's name; no value before the first state (which differs from
    // "WAITUSERINPUT").
    std::optional<std::string> GetStateName() const;
    // Changes to this turn loop's state of the kind.
    template <class State>
    void ChangeLogicState() {
        _stateMachine.ChangeState(&std::get<State>(_states));
    }
    // Any other state (a test's); a null state is ignored. It must outlive its time as current.
    void ChangeLogicState(LogicState* state);
    // Stops the turn loop: the current state exits and none is left.
    void Clear();

    // The board's view of the turn (a booster's tap and its hand-over).
    bool IsWaitingForInput() const override;
    void ChangeToDropState() override { ChangeLogicState<LogicStates::DropLogic>(); }

    StateMachine& GetStateMachine() { return _stateMachine; }
    const StateMachine& GetStateMachine() const { return _stateMachine; }

private:
    // Declared before the machine, which points into it.
    std::tuple<LogicStates::MapSettingLogic, LogicStates::PopLogic, LogicStates::ItemCreateLogic,
               LogicStates::DropLogic, LogicStates::ObstacleLogic, LogicStates::WaitUserInputLogic,
               LogicStates::CombineBombLogic, LogicStates::VictoryLogic, LogicStates::BonusBombLogic>
        _states;
    StateMachine _stateMachine;
};
