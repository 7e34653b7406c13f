/*
 * Turns frame starts into frame time and a debt of fixed steps. BeginFrame adds the delta to the
 * running time and the accumulator, and TakeFixedStep is then called until it returns false. While
 * a fixed step is out, inFixed_ switches time() and deltaTime() to the fixed clock.
 */
#include "platform/loop/Clock.h"

#include "platform/loop/Engine.h"

namespace platform {

Clock::Clock(ClockMode mode) : mode_(mode), start_(std::chrono::steady_clock::now()), last_(start_) {}

void Clock::SetMode(ClockMode mode) {
    mode_ = mode;
    // Keeps time spent before the switch out of the next real delta.
    last_ = std::chrono::steady_clock::now();
}

void Clock::BeginFrame() {
    if (mode_ == ClockMode::Simulated) {
        delta_ = kSimulatedStep;
    } else {
        auto now = std::chrono::steady_clock::now();
        delta_ = std::chrono::duration<double>(now - last_).count();
        // A stall of 3 s counts as 0.1 s, which limits the fixed steps owed afterwards.
        if (delta_ > kMaxRealStep) delta_ = kMaxRealStep;
        last_ = now;
    }
    time_ += delta_;
    accumulator_ += delta_;
    ++frame_;
}

bool Clock::TakeFixedStep() {
    // A small tolerance keeps float noise from dropping a step that is due.
    if (accumulator_ + 1e-9 < kFixedStep) {
        inFixed_ = false;
        return false;
    }
    // The remainder carries over: two frames of 1/60 s hold 0.0333, pay one step and keep 0.0133.
    accumulator_ -= kFixedStep;
    fixedTime_ += kFixedStep;
    inFixed_ = true;
    return true;
}

double Clock::realtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

namespace Time {
float deltaTime() { return Engine::Current().clock().deltaTime(); }
float fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime(); }
double time() { return Engine::Current().clock().time(); }
float timeF() { return static_cast<float>(Engine::Current().clock().time()); }
std::int64_t frameCount() { return Engine::Current().clock().frameCount(); }
double realtimeSinceStartup() { return Engine::Current().clock().realtimeSinceStartup(); }
}  // namespace Time

}  // namespace platform
