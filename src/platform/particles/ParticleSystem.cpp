#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/loop/Engine.h"

namespace platform {

namespace {
constexpr double kMinDuration = 0.05;  // keeps a looping system from bursting without end
constexpr double kEps = 1e-6;
}  // namespace

ParticleSystem::ParticleSystem() {
    Engine::Current().animation().Register(*this, *this);
    SetAnimationResting(true);  // a system that never played has nothing to advance
}

void ParticleSystem::Play() {
    duration = std::max(duration, static_cast<float>(kMinDuration));
    playing_ = true;
    armed_ = true;
    elapsed_ = 0.0;
    cycles_ = 0;
    bursts_.clear();
    SetAnimationResting(false);
    if (startDelay <= 0.f) Emit(0.0);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) bursts_.clear();
}

void ParticleSystem::Clear() { bursts_.clear(); }

bool ParticleSystem::isEmitting() const { return playing_ && elapsed_ + kEps >= startDelay; }

bool ParticleSystem::IsAlive() const { return playing_ || !bursts_.empty(); }

int ParticleSystem::particleCount() const { return static_cast<int>(bursts_.size()) * std::max(0, emissionCount); }

void ParticleSystem::Emit(double at) {
    ++cycles_;
    bursts_.push_back(at);
}

void ParticleSystem::DropDead() {
    while (!bursts_.empty() && bursts_.front() + startLifetime <= elapsed_ + kEps) bursts_.pop_front();
}

void ParticleSystem::AnimationTick(float dt) {
    if (!playing_ && bursts_.empty() && !armed_) return;
    elapsed_ += std::max(0.f, dt);
    if (playing_) {
        const double cycle = duration;
        // Bursts due up to now, one per cycle; the count is bounded by the cycle's minimum length.
        while (true) {
            const double at = startDelay + static_cast<double>(cycles_) * cycle;
            if (at > elapsed_ + kEps) break;
            if (!loop && cycles_ >= 1) break;
            Emit(at);
        }
        if (!loop && elapsed_ + kEps >= startDelay + cycle) playing_ = false;
    }
    DropDead();
    if (armed_ && !IsAlive()) Finish();
    // Done and disarmed: steps do nothing until it plays again, so the pass leaves it out.
    if (!playing_ && bursts_.empty() && !armed_) SetAnimationResting(true);
}

void ParticleSystem::Finish() {
    armed_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            platform::Destroy(&gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (onStopped) {
                // The callback may replace itself, so it runs moved out of its place (a copy of a
                // big capture would allocate each time); it goes back unless a new one was set
                // meanwhile. A stop that comes again while it runs finds no callback.
                std::function<void()> fn = std::move(onStopped);
                onStopped = nullptr;
                fn();
                if (!onStopped) onStopped = std::move(fn);
            }
            break;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Deactivated effects lose their particles and run no stop action.
    playing_ = false;
    armed_ = false;
    bursts_.clear();
}

}  // namespace platform
