#pragma once
// The trail head of a UI rainbow: it runs from its start to an end point for as long as its trail
// lasts and lights its particle on arrival. The game's variant then drops the movement component
// and leaves the object; the tutorial's switches the object off.
#include "board/GameTile.h"
#include "platform/core/Math.h"
#include "platform/render/Lines.h"
#include "platform/routines/Routine.h"

class LightningAnimScript : public platform::Component {
public:
    float Speed = 0.f;  // world units per second
    platform::Ref<platform::GameObject> Particle;
    platform::Ref<GameTile> _tile;
    float ParticleEndTime = 0.f;                          // taken from the trail when the run starts
    platform::Ref<platform::LineRenderer> mLineRenderer;  // taken from its own object when it wakes
    platform::Vector3 mEndPosition;

    void Awake() override;
    // Puts the object at (x, y, 0) in its parent's frame.
    void SetStartPosition(platform::Vector2 position);
    // Stores the end point and starts the run.
    void SetEndPosition(platform::Vector2 position);
    void SetEndPosition_Tutorial(platform::Vector2 position);
    void Setting(GameTile* tile);
    void BoardShaking(float time, float strength);

private:
    platform::Routine LineStart(bool tutorial);
};
