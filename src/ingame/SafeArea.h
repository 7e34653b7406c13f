#pragma once
// Fitting the screen to the device: a camera's viewport and a canvas's anchors follow the safe
// area (the part no notch or rounded corner covers), and a canvas's sorting order is offset from
// its root's. The scene's SafeAreaController applies them at the moments its flags name.
// SortingLayerExposer gives a renderer a sorting layer and order by name.
#include <string>

#include "platform/device/Rect.h"
#include "platform/objects/GameObject.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

class CameraPropertyOverrider : public platform::Component {
public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;

    // The camera's current viewport.
    platform::Rect selfSize() const;
    // The viewport for the safe area. With a sub-viewport base (useFullSize false) the safe
    // fractions are scaled into that base, so the camera stays inside its own part of the screen.
    platform::Rect _safeSize() const;
    void UpdateCameraProperty();

private:
    platform::Camera* myCamera() const;
};

class CanvasPropertyOverrider : public platform::Component {
public:
    bool isSafeCanvas = true;
    int additionalSortingOrder = 0;

    void UpdateCanvasProperty(int rootSortingOrder);
};

class SortingLayerExposer : public platform::Component {
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    void OnEnable() override { Apply(); }
    void Apply();
};

enum class SafeAreaMethodType { CanvasBased = 0, CameraBased = 1 };

// When the safe area is applied: flags that add up.
namespace AreaUpdateTiming {
enum : int {
    OnReciveMessage = 1,
    Awake = 2,
    OnEnable = 4,
    Start = 8,
    Update = 16,
    FixedUpdate = 32,
};
}  // namespace AreaUpdateTiming

class SafeAreaController : public platform::Component {
public:
    SafeAreaMethodType ControlType = SafeAreaMethodType::CanvasBased;
    int UpdateTimming = AreaUpdateTiming::Awake;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    bool haveMask(int flag) const { return (UpdateTimming & flag) != 0; }
    void UpdateSafeArea();

private:
    platform::Ref<platform::Canvas> _mainCanvas;
};
