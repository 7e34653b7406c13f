/*
 * Jitters one object around a stored rest position. SetObject has to come before Shaking, as it
 * supplies both the object and the rest position; without an object the routine ends after its
 * first wait. Each pass returns the object to rest and then adds a fresh random offset, so the
 * offsets never add up to a drift.
 */
#include "ingame/CameraShake.h"

#include <cmath>

#include "platform/loop/Clock.h"
#include "platform/random/Random.h"

using platform::Vector3;

void CameraShake::SetTime(float value) {
    if (value > _time) _time = value;
}

void CameraShake::SetStrong(float value) {
    if (value > _strong) _strong = value;
}

void CameraShake::SetObject(platform::GameObject* object) {
    ShakingObj = object;
    if (object) _defalutPosition = object->transform().position().XY();
}

void CameraShake::Shaking(float time, float strength) {
    StopAllRoutines();
    StartRoutine(Shake(time, strength));
}

void CameraShake::PlaceAtRest(platform::GameObject& object) const {
    object.transform().SetPosition(Vector3(_defalutPosition.x, _defalutPosition.y, 0.f));
}

platform::Routine CameraShake::Shake(float time, float strength) {
    co_await platform::WaitForEndOfFrame{};
    if (!ShakingObj) co_return;
    float elapsed = 0.f;
    // Replaces what SetStrong stored earlier. A SetStrong during the shake still counts, because
    // _strong is read again each frame.
    _strong = strength;
    while (true) {
        // The object may go while the shake runs; the shake then just ends.
        platform::GameObject* object = ShakingObj.Get();
        if (!object) co_return;
        if (elapsed >= time) {
            PlaceAtRest(*object);
            co_return;
        }
        elapsed += platform::Time::deltaTime();
        PlaceAtRest(*object);
        _rangeX = platform::Random::Presentation().Range(-_strong, _strong);
        _rangeY = platform::Random::Presentation().Range(-_strong, _strong);
        // The offset is in the object's own axes.
        const float radians = object->transform().rotationZ() * platform::Mathf::Deg2Rad;
        // Rotates the offset by the object's angle: at 90 degrees, (x, y) becomes (-y, x).
        const float c = std::cos(radians), s = std::sin(radians);
        object->transform().SetPosition(object->transform().position() +
                                        Vector3(_rangeX * c - _rangeY * s, _rangeX * s + _rangeY * c, 0.f));
        co_await platform::WaitForEndOfFrame{};
        _strong *= 0.9f;
    }
}
