#pragma once
// Frame time. The simulated clock advances exactly 1/60 s a frame and never waits, so headless
// runs are reproducible and far faster than real time; the real clock measures the wall clock
// with a capped step for the window.
#include <chrono>
#include <cstdint>

namespace platform {

enum class ClockMode { Simulated, Real };

class Clock {
public:
    static constexpr double kSimulatedStep = 1.0 / 60.0;
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxRealStep = 0.1;

    explicit Clock(ClockMode mode = ClockMode::Simulated);

    ClockMode mode() const { return mode_; }
    void SetMode(ClockMode mode);
    // Starts a new frame: advances time and the frame count.
    void BeginFrame();

    double time() const { return inFixed_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixed_ ? static_cast<float>(kFixedStep) : static_cast<float>(delta_); }
    double unscaledTime() const { return time_; }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    std::int64_t frameCount() const { return frame_; }
    double realtimeSinceStartup() const;

    // Fixed steps owed for the time that passed; each Take consumes one.
    bool TakeFixedStep();
    void EndFixedSteps() { inFixed_ = false; }

private:
    ClockMode mode_;
    double time_ = 0.0;
    double delta_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    bool inFixed_ = false;
    std::int64_t frame_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

// Game-facing read-only view of the current engine's clock.
namespace Time {
float deltaTime();
float fixedDeltaTime();
double time();
float timeF();
std::int64_t frameCount();
double realtimeSinceStartup();
}  // namespace Time

}  // namespace platform
