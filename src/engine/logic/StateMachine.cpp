/*
 * Runs Exit, Restart and Enter around each change of turn state, while a depth counter tracks
 * calls that nest through a state's own Enter or Update. Entered states queue up and reach the
 * listener only when the outermost call unwinds.
 */
#include "engine/logic/StateMachine.h"

// Counts nested calls into the machine; the outermost one reports the states entered meanwhile.
class StateMachine::CallScope {
public:
    explicit CallScope(StateMachine& machine) : machine_(machine) { ++machine_._depth; }
    ~CallScope() {
        if (--machine_._depth == 0) machine_.ReportEntered();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    StateMachine& machine_;
};

void StateMachine::Init(LogicState* state) { ChangeState(state); }

void StateMachine::ChangeState(LogicState* state) {
    if (!state) return;
    CallScope scope(*this);
    LogicState* previous = _current_state;
    if (previous) previous->Exit();
    // Must be set before Enter: a change made inside Enter calls Exit on whatever is current, and
    // that has to be this state.
    _current_state = state;
    state->Restart();
    if (_enterListener) _entered.push_back(state);
    _enteredFrom = previous;
    state->Enter();
    _enteredFrom = nullptr;
}

void StateMachine::Update() {
    if (!_current_state) return;
    CallScope scope(*this);
    _current_state->Update();
}

void StateMachine::Clear() {
    if (!_current_state) return;
    CallScope scope(*this);
    _current_state->Exit();
    _current_state = nullptr;
}

std::optional<std::string> StateMachine::GetStateName() const {
    if (!_current_state) return std::nullopt;
    return _current_state->STATE_NAME;
}

void StateMachine::Set_CurrentState(LogicState* state) { _current_state = state; }

void StateMachine::ReportEntered() {
    if (_entered.empty()) return;
    // The swap empties _entered before the listener runs, and clearing afterwards keeps the
    // capacity for the next call.
    _reporting.swap(_entered);
    if (_enterListener)
        for (const LogicState* state : _reporting) _enterListener(*state);
    _reporting.clear();
}
