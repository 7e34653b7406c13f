/*
 * Fits cameras and canvases to the device's safe area, working in fractions of the screen.
 * SafeAreaController picks the moments through its flags and, by its control type, either walks
 * its own object tree for canvas overriders or looks up the camera overriders. Each overrider then
 * applies the fractions to the component beside it and does nothing for a component that is
 * absent.
 */
#include "ingame/SafeArea.h"

#include "platform/device/Screen.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
struct SafeFractions {
    float x, y, w, h;
};
SafeFractions Fractions() {
    const platform::Rect area = platform::Screen::safeArea();
    const float W = static_cast<float>(platform::Screen::width()), H = static_cast<float>(platform::Screen::height());
    // On a 1000 by 2000 screen, a safe area at y = 100 with a height of 1800 gives y = 0.05 and h
    // = 0.9. Viewports and anchors both take such 0 to 1 values.
    return {area.x / W, area.y / H, area.width / W, area.height / H};
}
}  // namespace

platform::Camera* CameraPropertyOverrider::myCamera() const { return GetComponent<platform::Camera>(); }

platform::Rect CameraPropertyOverrider::selfSize() const {
    const platform::Camera* camera = myCamera();
    return camera ? camera->rect : platform::Rect(0.f, 0.f, 1.f, 1.f);
}

platform::Rect CameraPropertyOverrider::_safeSize() const {
    const SafeFractions s = Fractions();
    if (useFullSize) return {s.x, s.y, s.w, s.h};
    // Scaled into the camera's own viewport rather than divided by it, which would push a
    // sub-viewport camera off the screen.
    const platform::Rect r = selfSize();
    // For a viewport in the upper half (y 0.5, height 0.5) and safe fractions y = 0.05, h = 0.9,
    // the result is y = 0.525 and height 0.45.
    return {r.x + s.x * r.width, r.y + s.y * r.height, s.w * r.width, s.h * r.height};
}

void CameraPropertyOverrider::UpdateCameraProperty() {
    platform::Camera* camera = myCamera();
    if (!camera) return;
    // The safe area wins over full size when both flags are set; with neither set the camera keeps
    // its viewport.
    if (isSafeAreaCamera)
        camera->rect = _safeSize();
    else if (useFullSize)
        camera->rect = {0.f, 0.f, 1.f, 1.f};
}

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder) {
    if (isSafeCanvas) {
        if (auto* rt = GetComponent<platform::RectTransform>()) {
            const SafeFractions s = Fractions();
            rt->anchorMin = {s.x, s.y};
            // Anchors are two corners, not a corner and a size, so the width and height are added
            // to the origin.
            rt->anchorMax = {s.x + s.w, s.y + s.h};
        }
    }
    // The sorting order is set even when the canvas does not follow the safe area.
    if (auto* canvas = GetComponent<platform::Canvas>())
        canvas->sortingOrder = rootSortingOrder + additionalSortingOrder;
}

void SortingLayerExposer::Apply() {
    if (auto* renderer = GetComponent<platform::Renderer>()) {
        renderer->sortingLayerName = SortingLayerName;
        renderer->sortingOrder = SortingOrder;
    }
}

void SafeAreaController::Awake() {
    // The canvas has to be fetched before the first update, which reads its sorting order.
    _mainCanvas = GetComponent<platform::Canvas>();
    // Flags combine by addition: a value of 18 (2 + 16) applies the area here and again on every
    // Update.
    if (haveMask(AreaUpdateTiming::Awake)) UpdateSafeArea();
}
void SafeAreaController::OnEnable() {
    if (haveMask(AreaUpdateTiming::OnEnable)) UpdateSafeArea();
}
void SafeAreaController::Start() {
    if (haveMask(AreaUpdateTiming::Start)) UpdateSafeArea();
}
void SafeAreaController::Update() {
    if (haveMask(AreaUpdateTiming::Update)) UpdateSafeArea();
}
void SafeAreaController::FixedUpdate() {
    if (haveMask(AreaUpdateTiming::FixedUpdate)) UpdateSafeArea();
}

void SafeAreaController::UpdateSafeArea() {
    if (ControlType == SafeAreaMethodType::CanvasBased) {
        const platform::Canvas* canvas = _mainCanvas.Get();
        // Read once before any overrider runs, so all canvases in this pass are offset from the
        // same base.
        const int rootOrder = canvas ? canvas->sortingOrder : 0;
        std::vector<CanvasPropertyOverrider*> below;
        // The walk starts at the controller's own object, so an overrider placed beside the
        // controller is included.
        std::vector<platform::GameObject*> walk{&gameObject()};
        while (!walk.empty()) {
            platform::GameObject* object = walk.back();
            walk.pop_back();
            if (auto* o = object->GetComponent<CanvasPropertyOverrider>()) below.push_back(o);
            for (const auto& child : object->children()) walk.push_back(child.get());
        }
        for (CanvasPropertyOverrider* o : below) o->UpdateCanvasProperty(rootOrder);
    } else {
        for (CameraPropertyOverrider* o : platform::FindObjectsOfType<CameraPropertyOverrider>())
            o->UpdateCameraProperty();
    }
}
