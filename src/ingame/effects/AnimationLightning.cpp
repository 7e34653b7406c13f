/*
 * Draws a lightning stroke with a two-point line, where point 1 is the head and point 0 the tail.
 * The start call lays both points on the start position and hands over to the routine, which moves
 * the head for ParticleEndTime seconds, then draws the tail in and switches the object off. The
 * end position and the speed are read again in every frame of the run, so they must be set before
 * the start.
 */
#include "ingame/effects/AnimationLightning.h"

#include "platform/loop/Clock.h"

using platform::Vector3;

namespace {

// One step toward the target in x and y; z is kept. Within reach, the target itself.
Vector3 StepToward(Vector3 point, Vector3 target, float step) {
    const platform::Vector2 flat = target.XY() - point.XY();
    const float distance = flat.Magnitude();
    // Also catches a distance of zero, so the division below has a positive divisor. Going from
    // (0, 0) to (3, 4) with a step of 1, the distance is 5 and the point moves to (0.6, 0.8).
    if (distance <= step) return target;
    const platform::Vector2 moved = point.XY() + flat * (step / distance);
    return Vector3{moved.x, moved.y, point.z};
}

}  // namespace

void AnimationLightning::Awake() { mLineRenderer = GetComponent<platform::LineRenderer>(); }

void AnimationLightning::StartLightningAnimation() {
    if (platform::LineRenderer* line = mLineRenderer.Get()) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, mStartPosition);
        line->SetPosition(1, mStartPosition);
    }
    StartRoutine(Run());
}

platform::Routine AnimationLightning::Run() {
    co_await platform::WaitForEndOfFrame();
    float elapsed = 0.f;
    while (elapsed < ParticleEndTime) {
        const float step = Speed * platform::Time::deltaTime();
        if (platform::LineRenderer* line = mLineRenderer.Get()) {
            const Vector3 head = line->GetPosition(1);
            if ((mEndPosition.XY() - head.XY()).Magnitude() > step) {
                line->SetPosition(1, StepToward(head, mEndPosition, step));
            } else {
                // Once the head has arrived, this branch repeats in the remaining frames until the
                // time is up; setting the same values again changes nothing.
                line->SetPosition(1, mEndPosition);
                if (platform::GameObject* particle = Particle.Get()) {
                    particle->transform().localPosition = mEndPosition;
                    particle->SetActive(true);
                }
            }
        }
        elapsed += platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    for (;;) {
        platform::LineRenderer* line = mLineRenderer.Get();
        // The exact comparison can end the loop because StepToward returns the target itself, z
        // included, once it is within one step. A line renderer that is gone ends it as well.
        if (!line || line->GetPosition(0) == mEndPosition) break;
        line->SetPosition(0, StepToward(line->GetPosition(0), mEndPosition, Speed * platform::Time::deltaTime()));
        co_await platform::WaitForEndOfFrame();
    }
    gameObject().SetActive(false);
    if (platform::GameObject* particle = Particle.Get()) particle->SetActive(false);
}
