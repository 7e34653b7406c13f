// Clip events fire on the simulated frame whose clip time reaches them, once per pass.
#include "platform/animation/AnimationFixture.h"

namespace platform::testing {
namespace {

using AnimationEventTest = AnimationTest;

TEST_F(AnimationEventTest, EventsFireOnTheFrameTheirTimeIsReachedAndTheEndEventOnce) {
    // 60 frames a second: 0.25 s is frame 15, the clip's end at 0.5 s is frame 30.
    MakeAnimated("Pop",
                 AnimatorController::Single(
                     Clip("Pop", 0.5f).Event(0.f, "StartAnim").Event(0.25f, "Mid").Event(0.5f, "EndAnim")),
                 {"StartAnim", "Mid", "EndAnim"});
    runner.RunFrames(90);
    EXPECT_EQ(journal, (Journal{"1 StartAnim", "15 Mid", "30 EndAnim"}));
}

TEST_F(AnimationEventTest, EventsPassedInOneStepFireOnceEachInTimeOrder) {
    Animator* a = MakeAnimated("Pop", AnimatorController::Single(Clip("Pop", 0.5f).Event(0.2f, "B").Event(0.1f, "A")),
                               {"A", "B"});
    a->Advance(0.4f);
    a->Advance(0.4f);
    EXPECT_EQ(journal, (Journal{"0 A", "0 B"}));
}

TEST_F(AnimationEventTest, LoopingClipFiresEachEventOncePerPass) {
    // Passes of 0.1 s; a step of 0.25 s runs through two whole passes and into a third.
    Animator* a = MakeAnimated(
        "Spin", AnimatorController::Single(Clip("Spin", 0.1f).Loop().Event(0.f, "Begin").Event(0.1f, "End")),
        {"Begin", "End"});
    a->Advance(0.25f);
    EXPECT_EQ(journal, (Journal{"0 Begin", "0 End", "0 Begin", "0 End", "0 Begin"}));
    journal.clear();
    a->Advance(0.05f);
    EXPECT_EQ(journal, (Journal{"0 End", "0 Begin"}));
}

TEST_F(AnimationEventTest, EventArgumentsReachTheHandler) {
    MakeAnimated(
        "Fx",
        AnimatorController::Single(
            Clip("Fx", 0.2f).Event(0.f, "Play", 7).Event(0.f, "Fade", 0.5f).Event(0.f, "Say", std::string("hi"))),
        {"Play", "Fade", "Say"});
    runner.RunFrame();
    EXPECT_EQ(journal, (Journal{"1 Play i=7", "1 Fade f=0.500000", "1 Say s=hi"}));
}

TEST_F(AnimationEventTest, AnEventWithoutHandlerIsLoggedAsAnError) {
    ExpectErrors();
    MakeAnimated("Fx", AnimatorController::Single(Clip("Fx", 0.2f).Event(0.f, "Nobody")));
    runner.RunFrames(20);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("'Nobody'"), std::string::npos);
}

TEST_F(AnimationEventTest, SpeedsScaleWhenEventsFire) {
    // The end event of a 0.5 s clip, counted in frames from the animator's first frame.
    const struct {
        float animatorSpeed, stateSpeed;
        long long frame;
    } cases[] = {{1.f, 1.f, 30}, {2.f, 1.f, 15}, {1.f, 0.5f, 60}, {2.f, 0.5f, 30}};
    for (const auto& c : cases) {
        journal.clear();
        AnimatorController controller;
        controller.State("Pop", Clip("Pop", 0.5f).Event(0.5f, "EndAnim")).Speed(c.stateSpeed);
        Animator* a = MakeAnimated("Pop", std::move(controller), {"EndAnim"});
        a->speed = c.animatorSpeed;
        const auto before = engine.clock().frameCount();
        runner.RunFrames(70);
        Destroy(&a->gameObject());
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(std::stoll(journal[0]) - before, c.frame) << c.animatorSpeed << " x " << c.stateSpeed;
    }
}

// Answers "Gone" by destroying its object, as an effect that hands itself back to the pool.
class SelfDestroyer : public Component, public AnimationEventTarget {
public:
    SelfDestroyer() {
        RegisterAnimationEvent("Gone", [this] { Destroy(&gameObject()); });
    }
};

TEST_F(AnimationEventTest, AHandlerThatDestroysItsObjectEndsTheStep) {
    Animator* a = MakeAnimated(
        "Rocket", AnimatorController::Single(Clip("Fly", 0.2f).Event(0.f, "Gone").Event(0.f, "After")), {"After"});
    a->gameObject().AddComponent<SelfDestroyer>();
    Ref<GameObject> rocket(&a->gameObject());
    runner.RunFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(rocket);
}

TEST_F(AnimationEventTest, AReactivatedObjectReplaysItsClipFromTheStart) {
    // A pooled effect is deactivated and later activated again.
    Animator* a = MakeAnimated("Fx", AnimatorController::Single(Clip("Fx", 0.2f).Event(0.1f, "Ping")), {"Ping"});
    runner.RunFrames(10);
    a->gameObject().SetActive(false);
    runner.RunFrames(5);
    a->gameObject().SetActive(true);
    runner.RunFrames(10);
    EXPECT_EQ(journal, (Journal{"6 Ping", "21 Ping"}));
}

}  // namespace
}  // namespace platform::testing
