// Cameras and canvases fitted to a notched screen's safe area.
#include "ingame/SafeArea.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

// Fits a camera's viewport and the anchors of canvases to the safe area of a simulated phone,
// expressed as fractions of the screen. The camera test calls UpdateCameraProperty directly. The
// canvas tests instead rely on a SafeAreaController on the root, which reaches the
// CanvasPropertyOverrider components below it at the moment its UpdateTimming selects.
class SafeAreaTest : public UiTest {
protected:
    // A 1080 x 2340 phone whose notch and home bar leave (0, 80, 1080, 2180).
    SafeAreaTest() {
        Screen::SetSize(1080, 2340);
        Screen::SetSafeArea({0.f, 80.f, 1080.f, 2180.f});
    }
};

TEST_F(SafeAreaTest, ACameraTakesTheSafeAreaAsItsViewport) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* overrider = camera->gameObject().AddComponent<CameraPropertyOverrider>();
    overrider->UpdateCameraProperty();
    EXPECT_FLOAT_EQ(camera->rect.x, 0.f);
    // 80 / 2340 = 0.0342 for the lower edge, and 2180 / 2340 = 0.9316 for the height below.
    EXPECT_NEAR(camera->rect.y, 0.0342f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->rect.width, 1.f);
    EXPECT_NEAR(camera->rect.height, 0.9316f, 1e-4f);

    // A viewport covering only part of the screen, with its right and top edges at 0.1 + 0.5 =
    // 0.6. Those edges are the limits checked once the safe area is switched back on.
    camera->rect = {0.1f, 0.1f, 0.5f, 0.5f};
    overrider->isSafeAreaCamera = false;
    overrider->useFullSize = false;
    overrider->UpdateCameraProperty();
    EXPECT_FLOAT_EQ(camera->rect.x, 0.1f) << "with both flags off the viewport stays";
    EXPECT_FLOAT_EQ(camera->rect.width, 0.5f);
    overrider->isSafeAreaCamera = true;
    overrider->UpdateCameraProperty();
    EXPECT_LE(camera->rect.x + camera->rect.width, 0.6f + 1e-6f) << "a sub-viewport stays within its part";
    EXPECT_LE(camera->rect.y + camera->rect.height, 0.6f + 1e-6f);
}

TEST_F(SafeAreaTest, TheControllerAnchorsCanvasesBelowItAndOffsetsTheirSortingOrder) {
    GameObject* root = MakeCanvas("Root", 10);
    GameObject* safe = GameObject::Create("Safe", root);
    safe->AddComponent<RectTransform>();
    safe->AddComponent<Canvas>();
    auto* inner = safe->AddComponent<CanvasPropertyOverrider>();
    inner->additionalSortingOrder = 5;
    GameObject* plain = GameObject::Create("Plain", root);
    plain->AddComponent<RectTransform>();
    plain->AddComponent<Canvas>();
    auto* unsafe = plain->AddComponent<CanvasPropertyOverrider>();
    unsafe->isSafeCanvas = false;
    unsafe->additionalSortingOrder = 5;
    // Added after the canvases, so that they are already below it when the frame runs and it
    // applies.
    auto* controller = root->AddComponent<SafeAreaController>();
    runner.RunFrame();

    const RectTransform* rt = safe->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rt->anchorMin.x, 0.f);
    EXPECT_NEAR(rt->anchorMin.y, 0.0342f, 1e-4f);
    EXPECT_FLOAT_EQ(rt->anchorMax.x, 1.f);
    // The top edge is (80 + 2180) / 2340 = 0.9658, an anchor position and not a height as in the
    // camera's rect.
    EXPECT_NEAR(rt->anchorMax.y, 0.9658f, 1e-4f);
    // The root canvas's order of 10 plus the additional 5.
    EXPECT_EQ(safe->GetComponent<Canvas>()->sortingOrder, 15);
    EXPECT_EQ(plain->GetComponent<Canvas>()->sortingOrder, 15) << "the order is offset also off the safe area";
    // Still the anchor a new RectTransform starts with, so the safe area left this canvas alone.
    EXPECT_EQ(plain->GetComponent<RectTransform>()->anchorMax.y, 0.5f);
    EXPECT_TRUE(controller->haveMask(AreaUpdateTiming::Awake));
}

TEST_F(SafeAreaTest, AControllerThatWaitsForAMessageNeverApplies) {
    engine.BeginBuild();  // as a scene builder does: the controller wakes with its flags set
    GameObject* root = MakeCanvas("Root", 10);
    GameObject* safe = GameObject::Create("Safe", root);
    auto* rt = safe->AddComponent<RectTransform>();
    safe->AddComponent<CanvasPropertyOverrider>();
    // Set before EndBuild, so the controller already has this timing when it wakes. The previous
    // test keeps the default, which includes Awake.
    root->AddComponent<SafeAreaController>()->UpdateTimming = AreaUpdateTiming::OnReciveMessage;
    engine.EndBuild();
    runner.RunFrames(3);
    // The untouched default; an applied safe area would have moved it to 0.0342.
    EXPECT_EQ(rt->anchorMin.y, 0.5f);
}

}  // namespace
}  // namespace platform::testing
