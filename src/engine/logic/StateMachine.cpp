#include "engine/logic/StateMachine.h"

// Counts nested calls into the machine; the outermost one releases the states left meanwhile.
class StateMachine::CallScope {
public:
    explicit CallScope(StateMachine& machine) : machine_(machine) { ++machine_._depth; }
    ~CallScope() {
        if (--machine_._depth > 0) return;
        // Held here until the listener has seen every state entered, however it behaves.
        auto released = std::move(machine_._exited);
        machine_._exited.clear();
        machine_.ReportEntered();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    StateMachine& machine_;
};

void StateMachine::Init(std::unique_ptr<LogicState> state) { ChangeState(std::move(state)); }

void StateMachine::ChangeState(std::unique_ptr<LogicState> state) {
    if (!state) return;
    CallScope scope(*this);
    if (_current_state) _current_state->Exit();
    // Whatever is current now (the old state, or one that its Exit switched to) is left.
    Retire(std::move(_current_state));
    LogicState* entering = state.get();
    _current_state = std::move(state);
    if (_enterListener) _entered.push_back(entering);
    entering->Enter();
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
    Retire(std::move(_current_state));
}

std::optional<std::string> StateMachine::GetStateName() const {
    if (!_current_state) return std::nullopt;
    return _current_state->STATE_NAME;
}

void StateMachine::Set_CurrentState(std::unique_ptr<LogicState> state) {
    CallScope scope(*this);
    Retire(std::move(_current_state));
    _current_state = std::move(state);
}

void StateMachine::Retire(std::unique_ptr<LogicState> state) {
    if (state) _exited.push_back(std::move(state));
}

void StateMachine::ReportEntered() {
    if (_entered.empty()) return;
    std::vector<const LogicState*> entered = std::move(_entered);
    _entered.clear();
    if (!_enterListener) return;
    for (const LogicState* state : entered) _enterListener(*state);
}
