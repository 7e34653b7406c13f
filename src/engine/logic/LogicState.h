#pragma once
// One turn state of a stage. Every transition makes a new state object, so per-state fields
// always start fresh; only statics of a state class carry over between visits.
#include <optional>
#include <string>

class LogicState {
public:
    virtual ~LogicState() = default;

    // The state's name, written by its Enter; empty (no name) before that.
    std::optional<std::string> STATE_NAME;
    // Seconds spent in the state; each state decides whether and when it advances it.
    float StateTime = 0.f;

    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

    const std::optional<std::string>& GetStateName() const { return STATE_NAME; }
};
