#pragma once
// One turn state of a stage. Each kind lives once in the stage's turn loop and is entered again
// and again; the machine restarts it before every Enter, so per-visit fields always start fresh
// and only statics of a state class carry over between visits.
#include <optional>
#include <string>

class LogicState {
public:
    virtual ~LogicState() = default;

    // The state's name, written by its Enter; empty (no name) before that.
    std::optional<std::string> STATE_NAME;
    // Seconds spent in the state; each state decides whether and when it advances it.
    float StateTime = 0.f;

    // Puts every field back to its first value; called just before each Enter. State code that
    // changed the state touches its own fields no more in that call: it may have been restarted.
    virtual void Restart() = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

    const std::optional<std::string>& GetStateName() const { return STATE_NAME; }

protected:
    LogicState() = default;
    LogicState(const LogicState&) = default;
    LogicState(LogicState&&) = default;
    LogicState& operator=(const LogicState&) = default;
    LogicState& operator=(LogicState&&) = default;
};

// The turn states' Restart: the state takes the value of a new one of its kind.
template <class Self>
class FreshLogicState : public LogicState {
public:
    void Restart() final { static_cast<Self&>(*this) = Self{}; }
};
