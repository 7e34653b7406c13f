#include "platform/render/Camera.h"

#include <cmath>
#include <vector>
#include <string>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

namespace {
// Every camera alive, in the order they were made: the main camera is asked for every frame by the
// board and the effects, and walking this short list spares a walk over every component.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    const Engine& engine = Engine::Current();
    for (Camera* c : Cameras())
        if (engine.Holds(c) && !c->IsMarkedForDestroy() && c->isActiveAndEnabled() &&
            c->gameObject().tag == "MainCamera")
            return c;
    return nullptr;
}

namespace {
// Pixels per world unit, or 0 when the view is degenerate.
float PixelsPerUnit(float orthographicSize, Vector2 screen) {
    if (screen.y <= 0.f || orthographicSize == 0.f) return 0.f;
    return screen.y / (2.f * orthographicSize);
}

Vector3 RotateZ(Vector3 v, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const float ppu = PixelsPerUnit(orthographicSize, screenSize);
    if (ppu == 0.f) {
        Log::Error("Camera on '" + name() + "': no view for a screen of height " + std::to_string(screenSize.y) +
                   " at size " + std::to_string(orthographicSize));
        return Vector3::Zero();
    }
    const Vector3 rel = RotateZ(world - transform().position(), -transform().rotationZ());
    return {rel.x * ppu + screenSize.x * 0.5f, rel.y * ppu + screenSize.y * 0.5f, rel.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    const float ppu = PixelsPerUnit(orthographicSize, screenSize);
    if (ppu == 0.f) {
        Log::Error("Camera on '" + name() + "': no view for a screen of height " + std::to_string(screenSize.y) +
                   " at size " + std::to_string(orthographicSize));
        return transform().position();
    }
    const Vector3 rel{(screen.x - screenSize.x * 0.5f) / ppu, (screen.y - screenSize.y * 0.5f) / ppu, screen.z};
    return transform().position() + RotateZ(rel, transform().rotationZ());
}

}  // namespace platform
