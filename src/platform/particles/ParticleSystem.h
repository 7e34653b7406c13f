#pragma once
// A particle effect as a timed object. Headless no particle is simulated one by one: a burst of
// emissionCount particles leaves at the start of each cycle, and each lives startLifetime
// seconds. Timing follows the game clock, so the end of an effect (and its stop action) comes at
// the same simulated time with or without a window.
//
// A system is alive while it is waiting out its start delay, emitting, or still has particles.
// When it stops being alive after it played, its stop action runs once.
#include <deque>
#include <functional>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/objects/GameObject.h"

namespace platform {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem : public Component, public Animated {
public:
    ParticleSystem();

    float duration = 1.f;  // of one cycle; at least 0.05 s when played
    bool loop = false;
    float startDelay = 0.f;
    float startLifetime = 1.f;
    int emissionCount = 10;   // particles per cycle
    bool playOnAwake = true;  // plays whenever the system is enabled
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    std::function<void()> onStopped;  // for ParticleSystemStopAction::Callback

    // Starts over from the start delay.
    void Play();
    // Ends emission; the particles live out their time unless clear is set.
    void Stop(bool clear = false);
    void Clear();

    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && !IsAlive(); }
    bool IsAlive() const;
    int particleCount() const;
    // Seconds since each living burst left, oldest first (what a drawer spreads its particles by).
    std::vector<float> BurstAges() const {
        std::vector<float> ages;
        for (double at : bursts_) ages.push_back(static_cast<float>(elapsed_ - at));
        return ages;
    }

    void AnimationTick(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(double at);
    void DropDead();
    void Finish();

    bool playing_ = false;       // emitting or waiting to emit
    bool armed_ = false;         // played since the stop action last ran
    double elapsed_ = 0.0;       // since Play, start delay included
    long long cycles_ = 0;       // bursts emitted since Play
    std::deque<double> bursts_;  // emission times of the bursts still alive
};

}  // namespace platform
