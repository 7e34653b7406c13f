#pragma once
// Holds the one current turn state; the states themselves live with the machine's owner
// (LogicManager keeps one of each kind), so a change allocates nothing. A state may change the
// state from inside its own Enter or Update; the nested change completes at once.
#include <functional>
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
    // Exit runs, the new state restarts, becomes current and its Enter runs. The state must
    // outlive its time in the machine.
    void Init(LogicState* state);
    void ChangeState(LogicState* state);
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

    // Plain accessors: setting runs neither Exit, Restart nor Enter.
    void Set_CurrentState(LogicState* state);
    LogicState* GetCurrentState() const { return _current_state; }
    // During a state's Enter, the state whose Exit ran just before it; null at any other time
    // (also after a change made from inside that Enter).
    const LogicState* EnteredFrom() const { return _enteredFrom; }

private:
    class CallScope;
    void ReportEntered();

    LogicState* _current_state = nullptr;
    const LogicState* _enteredFrom = nullptr;
    int _depth = 0;
    EnterListener _enterListener;
    // States entered during the running call, for the listener; both buffers are kept.
    std::vector<const LogicState*> _entered;
    std::vector<const LogicState*> _reporting;
};
