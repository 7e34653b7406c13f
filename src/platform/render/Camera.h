#pragma once
// An orthographic camera: it shows orthographicSize world units above and below its position, and
// as much across as the screen's aspect allows. Screen points are pixels from the bottom-left
// corner; their z is the distance in front of the camera.
#include "platform/core/Math.h"
#include "platform/device/Rect.h"
#include "platform/objects/GameObject.h"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // The part of the screen it draws into, in screen fractions (the safe area sets it). The
    // desktop back end draws the whole screen; the value is kept for the game's rules.
    Rect rect{0.f, 0.f, 1.f, 1.f};

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The first active camera of the current engine whose object is tagged "MainCamera", or null.
    static Camera* main();

    // A screen with no height, or a camera of size 0, maps everything to the screen's origin
    // (and back to the camera's position) and logs an error.
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
};

}  // namespace platform
