#pragma once
// Shakes one board object (not the camera) for explosions and combinations. A new shake replaces
// a running one; a shake that runs out leaves the object at its rest position.
#include "common/Singleton.h"
#include "platform/core/Math.h"
#include "platform/routines/Routine.h"

class CameraShake : public Singleton<CameraShake> {
public:
    platform::Ref<platform::GameObject> ShakingObj;
    platform::Vector2 _defalutPosition;
    float _time = 0.f;
    float _strong = 0.f;
    float _rangeX = 0.f;
    float _rangeY = 0.f;

    // Raise the stored value when the new one is larger; the shake itself uses its arguments.
    void SetTime(float value);
    void SetStrong(float value);
    // Takes the object's current world position as its rest position.
    void SetObject(platform::GameObject* object);
    // Stops the running shake where it is (it does not restore the rest position) and starts a
    // new one of `time` seconds whose strength starts at `strength` and fades by 10 % a frame.
    void Shaking(float time, float strength);

private:
    platform::Routine Shake(float time, float strength);
    void PlaceAtRest(platform::GameObject& object) const;
};
