#pragma once
// A self-contained lightning of the tutorial animations: its head runs from a start point to an
// end point, a particle lights there, and the tail follows into the end point; then the object
// switches off until the tutorial starts it again.
#include "board/GameTile.h"
#include "platform/core/Math.h"
#include "platform/render/Lines.h"
#include "platform/routines/Routine.h"

class AnimationLightning : public platform::Component {
public:
    platform::Ref<platform::LineRenderer> mLineRenderer;  // taken from its own object when it wakes
    platform::Vector3 mStartPosition;
    platform::Vector3 mEndPosition;
    float ParticleEndTime = 0.f;  // how long the head runs
    float Speed = 0.f;            // world units per second
    platform::Ref<platform::GameObject> Particle;
    platform::Ref<GameTile> _tile;

    void Awake() override;
    // Both points at the start point, then the head starts.
    void StartLightningAnimation();

private:
    platform::Routine Run();
};
