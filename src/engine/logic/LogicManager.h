#pragma once
// Owner of the stage's turn state machine; advances it once per frame. ChangeLogicState is the
// one way for code outside the states to move the turn.
#include <memory>
#include <optional>
#include <string>

#include "common/Singleton.h"
#include "engine/logic/StateMachine.h"

// A plain text holder for the turn's debug label, until the UI toolkit has a text component.
class StateNameLabel : public platform::Component {
public:
    std::string text;
};

class LogicManager : public Singleton<LogicManager> {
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
    // A null state is ignored.
    void ChangeLogicState(std::unique_ptr<LogicState> state);
    // Stops the turn loop: the current state exits and none is left.
    void Clear();

    StateMachine& GetStateMachine() { return _stateMachine; }
    const StateMachine& GetStateMachine() const { return _stateMachine; }

private:
    StateMachine _stateMachine;
};
