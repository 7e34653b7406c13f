#pragma once
// Holds the one current turn state. A state may change the state from inside its own Enter or
// Update; the nested change completes at once, and every state left during a call stays alive
// until the outermost call into the machine returns, since its own code may still be running.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/logic/LogicState.h"

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Init and ChangeState behave alike: a null state is ignored; otherwise the current state's
    // Exit runs, the new state becomes current and its Enter runs.
    void Init(std::unique_ptr<LogicState> state);
    void ChangeState(std::unique_ptr<LogicState> state);
    void Update();
    // Exits the current state and leaves none.
    void Clear();
    // The current state's name; no value when there is no state (or it has not named itself).
    std::optional<std::string> GetStateName() const;

    // Called once for every state entered, in the order the states were entered, when the
    // outermost call into the machine returns (by then each has named itself, even one that
    // changed the state from inside its own Enter). For traces of headless runs and tests; the
    // listener only looks and never calls back into the machine.
    using EnterListener = std::function<void(const LogicState&)>;
    void SetEnterListener(EnterListener listener) { _enterListener = std::move(listener); }

    // Plain accessors: setting runs neither Exit nor Enter.
    void Set_CurrentState(std::unique_ptr<LogicState> state);
    LogicState* GetCurrentState() const { return _current_state.get(); }

private:
    class CallScope;
    void Retire(std::unique_ptr<LogicState> state);
    void ReportEntered();

    std::unique_ptr<LogicState> _current_state;
    // States left during the running call; released when the outermost call returns.
    std::vector<std::unique_ptr<LogicState>> _exited;
    int _depth = 0;
    EnterListener _enterListener;
    // States entered during the running call, for the listener; all alive until it returns.
    std::vector<const LogicState*> _entered;
};
