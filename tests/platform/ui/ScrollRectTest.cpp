// A scroll view under the pointer: the content follows a drag, glides on after the release and
// slows down, stops or springs back at its ends, and the wheel moves it a step at a time.
#include <cmath>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

// Y() is 0 at the lower end and falls as the content slides down to show what is higher up, to
// -(19200 - 1920) = -17280 at the upper end. Anchor and pivot both lie on the bottom edge, so
// neither height adds an offset.
class ScrollRectTest : public UiTest {
protected:
    // A full-screen view over a content ten screens high, standing at its lower end.
    ScrollRectTest() {
        GameObject* canvas = MakeCanvas("Canvas");
        view = MakeBackdrop("View", canvas);
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* contentObject = GameObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        content->anchorMin = content->anchorMax = {0.5f, 0.f};
        content->pivot = {0.5f, 0.f};
        content->sizeDelta = {1080.f, 19200.f};
        scroll->content = content;
        button = MakeButton("Stage", contentObject, {540.f, 960.f});
        scroll->onValueChanged.AddListener([this](Vector2) { ++changes; });
        runner.RunFrame();
    }
    // Pointer down, moves of `step` pixels a frame, and the release.
    void Swipe(Vector2 from, Vector2 step, int frames) {
        // Each move gets a frame of its own, so the view sees a steady speed to carry on with. The
        // release repeats the last position and adds no movement.
        Input::PointerDown(from);
        runner.RunFrame();
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            Input::PointerDrag(at);
            runner.RunFrame();
        }
        Input::PointerUp(at);
        runner.RunFrame();
    }
    float Y() const { return content->anchoredPosition.y; }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithThePointerAndDoesNotClickTheButtonItBeganOn) {
    Input::PointerDown({540.f, 960.f});
    runner.RunFrame();
    Input::PointerDrag({540.f, 760.f});
    runner.RunFrame();
    EXPECT_FLOAT_EQ(Y(), -200.f);
    EXPECT_TRUE(scroll->dragging());
    Input::PointerUp({540.f, 760.f});
    runner.RunFrame();
    EXPECT_TRUE(Take().empty()) << "a drag is not a click";
    EXPECT_GT(changes, 0);
}

TEST_F(ScrollRectTest, AMoveWithinTheDragThresholdStillClicks) {
    Press({540.f, 960.f}, {540.f, 964.f});
    EXPECT_EQ(Take(), (Journal{"Stage.click"}));
    EXPECT_FLOAT_EQ(Y(), 0.f);
}

TEST_F(ScrollRectTest, AReleasedSwipeGlidesOnSlowsDownAndStops) {
    Swipe({540.f, 1500.f}, {0.f, -40.f}, 10);
    const float released = Y();
    // The drag covers 10 x 40 = 400 units. The looser bound is a precondition: without real
    // movement the glide checks below would mean nothing.
    ASSERT_LT(released, -300.f);
    EXPECT_LT(scroll->velocity().y, 0.f);
    runner.RunFrames(10);
    const float early = released - Y();
    EXPECT_GT(early, 0.f) << "the content glides on after the release";
    runner.RunFrames(600);
    // The speed has to reach zero itself, not merely shrink towards it, and the ten further frames
    // confirm that the content then stays where it is.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f) << "and comes to rest";
    const float rest = Y();
    runner.RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_LT(rest - released, 0.f);
}

struct EndCase {
    const char* name;
    ScrollRect::MovementType movement;
    bool overshootsWhileHeld;
};

class ScrollEnds : public ScrollRectTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ScrollEnds, PullingPastTheLowerEndStopsOrSpringsBack) {
    scroll->movementType = GetParam().movement;
    // The press lands below the button, which covers y 910 to 1010, and the drag pulls up 400
    // units from the lower end. Clamped content stays at 0; elastic content follows by less than
    // 400 and has 120 frames to return after the release.
    Input::PointerDown({540.f, 500.f});
    runner.RunFrame();
    Input::PointerDrag({540.f, 900.f});
    runner.RunFrame();
    EXPECT_EQ(Y() > 0.f, GetParam().overshootsWhileHeld);
    if (GetParam().overshootsWhileHeld) {
        EXPECT_LT(Y(), 400.f) << "an elastic end gives less than the pointer moved";
    }
    Input::PointerUp({540.f, 900.f});
    runner.RunFrames(120);
    EXPECT_NEAR(Y(), 0.f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Movements, ScrollEnds,
                         ::testing::Values(EndCase{"Clamped", ScrollRect::MovementType::Clamped, false},
                                           EndCase{"Elastic", ScrollRect::MovementType::Elastic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, TheWheelMovesTheContentAStepANotchAndNeverPastAnEnd) {
    Input::Wheel({540.f, 960.f}, 2.f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(Y(), -2.f * scroll->scrollSensitivity) << "turned away, it shows what lies above";
    // Two notches one way and five back would end three steps past the lower end; the wheel stops
    // at 0 instead.
    Input::Wheel({540.f, 960.f}, -5.f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(Y(), 0.f);
    // The 400 notches arrive in one frame and together exceed the 17280 units of travel, so the
    // position is capped at the upper end, and no speed is left to glide on.
    for (int i = 0; i < 400; ++i) Input::Wheel({540.f, 960.f}, 1.f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(Y(), -(19200.f - 1920.f));
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f);
}

TEST_F(ScrollRectTest, TheWheelOverAnotherPanelLeavesTheViewAlone) {
    GameObject* popupCanvas = MakeCanvas("Popup", 10);
    // The panel covers x 340 to 740 and y 760 to 1160 and sorts above the view, so it takes the
    // first notch. The second, at (100, 100), misses it, which is why exactly one step is
    // expected.
    MakePanel("Panel", popupCanvas, {540.f, 960.f}, {400.f, 400.f});
    Input::Wheel({540.f, 960.f}, 1.f);
    Input::Wheel({100.f, 100.f}, 1.f);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(Y(), -scroll->scrollSensitivity);
}

}  // namespace
}  // namespace platform::testing
