/*
 * Moves its own object toward an end point at constant speed, so that a trail on that object draws
 * the line behind it. Both end-point setters store the target and start the same routine,
 * differing in the flag that decides how it finishes. The start position has to be set first,
 * because the routine moves on from wherever the object stands.
 */
#include "ingame/effects/LightningAnimScript.h"

#include "platform/loop/Clock.h"

using platform::Vector3;

void LightningAnimScript::Awake() { mLineRenderer = GetComponent<platform::LineRenderer>(); }

void LightningAnimScript::SetStartPosition(platform::Vector2 position) {
    transform().localPosition = Vector3{position.x, position.y, 0.f};
}

void LightningAnimScript::SetEndPosition(platform::Vector2 position) {
    mEndPosition = Vector3{position.x, position.y, 0.f};
    StartRoutine(LineStart(false));
}

void LightningAnimScript::SetEndPosition_Tutorial(platform::Vector2 position) {
    mEndPosition = Vector3{position.x, position.y, 0.f};
    StartRoutine(LineStart(true));
}

void LightningAnimScript::Setting(GameTile* tile) { _tile = tile; }

void LightningAnimScript::BoardShaking(float /*time*/, float /*strength*/) {}

platform::Routine LightningAnimScript::LineStart(bool tutorial) {
    co_await platform::WaitForEndOfFrame();
    float elapsed = 0.f;
    // A trail's lifetime replaces any value set before; without a trail renderer the existing
    // ParticleEndTime stays in force.
    if (const auto* trail = GetComponent<platform::TrailRenderer>()) ParticleEndTime = trail->time;
    while (elapsed < ParticleEndTime) {
        const float step = Speed * platform::Time::deltaTime();
        const Vector3 here = transform().localPosition;
        const platform::Vector2 toEnd = mEndPosition.XY() - here.XY();
        const float distance = toEnd.Magnitude();
        // With a distance of 0 this is false for any step from 0 up, so the division below is
        // skipped and the object snaps to the end.
        if (distance > step) {
            const platform::Vector2 moved = here.XY() + toEnd * (step / distance);
            transform().localPosition = Vector3{moved.x, moved.y, here.z};
        } else {
            transform().localPosition = mEndPosition;
            if (platform::GameObject* particle = Particle.Get()) particle->SetActive(true);
        }
        // Time keeps counting after arrival, so the object stays at the end point until the full
        // duration has passed.
        elapsed += platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    if (tutorial) {
        gameObject().SetActive(false);
        if (platform::GameObject* particle = Particle.Get()) particle->SetActive(false);
    } else {
        platform::Destroy(this);
    }
}
