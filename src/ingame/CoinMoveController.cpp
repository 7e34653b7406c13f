/*
 * Adds random keys to a coin's rotation curve and then runs a routine that only lets the wobble
 * time pass.
 */
#include "ingame/CoinMoveController.h"

#include <algorithm>

#include "platform/loop/Clock.h"
#include "platform/random/Random.h"

namespace {
constexpr float kWobbleEnd = 0.6f;

void AddKeyUnlessTaken(platform::AnimationCurve& curve, float time, float value) {
    const auto& keys = curve.keys();
    // Exact comparison is enough to recognise keys of an earlier call, which used the same
    // literals. The random value is drawn before this check, so it is used up even when the key is
    // kept.
    if (std::any_of(keys.begin(), keys.end(), [time](const platform::Keyframe& k) { return k.time == time; })) return;
    curve.AddKey(platform::Keyframe(time, value));
}
}  // namespace

void CoinMoveController::StartCurved() {
    AddKeyUnlessTaken(_curve_rotation, 0.f, 0.f);
    for (float time : {0.15f, 0.3f, 0.45f, kWobbleEnd})
        AddKeyUnlessTaken(_curve_rotation, time, static_cast<float>(platform::Random::Presentation().Range(-25, 25)));
    StartRoutine(Curved());
}

platform::Routine CoinMoveController::Curved() {
    float t = 0.f;
    while (t < kWobbleEnd) {
        t += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}
