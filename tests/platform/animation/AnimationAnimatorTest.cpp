// The animator's state machine: triggers, exit times, bool and int conditions, state hooks.
#include "platform/animation/AnimationFixture.h"
#include "platform/render/Renderer.h"

namespace platform::testing {
namespace {

using AnimatorTest = AnimationTest;

// Writes "enter <state>" and "exit <state>" to a journal.
class HookRecorder : public StateMachineBehaviour {
public:
    explicit HookRecorder(Journal& journal) : journal_(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { journal_.push_back("enter " + s.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { journal_.push_back("exit " + s.name); }

private:
    // Held by reference, so the journal has to stay alive for as long as a hook can still run.
    Journal& journal_;
};

// An "On" state that leaves for "Off" on the trigger "Off"; with a journal, both states record
// their hooks in it.
AnimatorController OnOff(Journal* hooks = nullptr) {
    AnimatorController c;
    c.Trigger("Off");
    // This reference is used again after the next State call, so adding a state must leave
    // references to earlier ones valid.
    AnimatorState& on = c.State("On", Clip("On", 1.f));
    AnimatorState& off = c.State("Off", Clip("Off", 0.5f).Event(0.f, "Closing").Event(0.5f, "EndAnim"));
    if (hooks) {
        on.AddBehaviour<HookRecorder>(*hooks);
        off.AddBehaviour<HookRecorder>(*hooks);
    }
    c.Transition("On", "Off").If("Off");
    return c;
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionInTheSameFrame) {
    // The list names the events the object answers; one without a handler would be logged as an
    // error.
    Animator* a = MakeAnimated("Popup", OnOff(), {"Closing", "EndAnim"});
    runner.RunFrames(5);
    a->SetTrigger("Off");
    runner.RunFrame();
    EXPECT_TRUE(a->IsInState("Off"));
    runner.RunFrames(40);
    // Off is entered on frame 6, and that frame already advances its clip by 1/60 s, so 0.5 s, or
    // 30 steps, is reached on frame 35 and not 36. Running on to frame 46 shows that the end event
    // does not repeat.
    EXPECT_EQ(journal, (Journal{"6 Closing", "35 EndAnim"}));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
    // The trigger is set during a 0.1 s intro that ignores it; "On" uses it one frame after the
    // intro ends, and a used trigger does not send the animator back again.
    AnimatorController c;
    c.Trigger("Off");
    c.State("Intro", Clip("Intro", 0.1f));
    c.State("On", Clip("On", 1.f));
    c.State("Off", Clip("Off", 1.f));
    c.Transition("Intro", "On").ExitTime(1.f);
    c.Transition("On", "Off").If("Off");
    // The way back waits for the same trigger, so Off would have a transition to take if using the
    // trigger did not clear it.
    c.Transition("Off", "On").If("Off");
    Animator* a = MakeAnimated("Popup", std::move(c));
    a->SetTrigger("Off");
    runner.RunFrames(6);
    EXPECT_TRUE(a->IsInState("On"));
    runner.RunFrame();
    EXPECT_TRUE(a->IsInState("Off"));
    runner.RunFrames(10);
    EXPECT_TRUE(a->IsInState("Off"));
}

TEST_F(AnimatorTest, AResetTriggerIsNotTaken) {
    Animator* a = MakeAnimated("Popup", OnOff());
    a->SetTrigger("Off");
    a->ResetTrigger("Off");
    runner.RunFrames(3);
    EXPECT_TRUE(a->IsInState("On"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionLeavesAfterTheClipsLastEvent) {
    AnimatorController c;
    c.State("Open", Clip("Open", 0.5f).Event(0.5f, "Opened"));
    c.State("Idle", Clip("Idle", 1.f).Loop().Event(0.f, "IdleStart"));
    // An exit time is a fraction of the clip's length: 1 means the full 0.5 s, reached on frame
    // 30.
    c.Transition("Open", "Idle").ExitTime(1.f);
    Animator* a = MakeAnimated("Popup", std::move(c), {"Opened", "IdleStart"});
    runner.RunFrames(29);
    EXPECT_TRUE(a->IsInState("Open"));
    runner.RunFrame();
    EXPECT_TRUE(a->IsInState("Idle"));
    // Both fall on frame 30: the old clip is played to its end first, then the new state starts
    // and fires its event at time 0 in the same step.
    EXPECT_EQ(journal, (Journal{"30 Opened", "30 IdleStart"}));
}

TEST_F(AnimatorTest, AnExitTimeBelowOneLeavesPartWayThroughTheClip) {
    AnimatorController c;
    c.State("Open", Clip("Open", 0.5f).Event(0.4f, "Late"));
    c.State("Idle", Clip("Idle", 1.f));
    // Half of a 0.5 s clip is 0.25 s, which is frame 15; the event at 0.4 s would need frame 24.
    c.Transition("Open", "Idle").ExitTime(0.5f);
    Animator* a = MakeAnimated("Popup", std::move(c), {"Late"});
    runner.RunFrames(14);
    EXPECT_TRUE(a->IsInState("Open"));
    runner.RunFrame();
    EXPECT_TRUE(a->IsInState("Idle"));
    runner.RunFrames(30);
    EXPECT_TRUE(journal.empty());  // the event after the exit point never comes
}

TEST_F(AnimatorTest, BoolAndIntConditionsPickTheFirstTransitionThatHolds) {
    // The comparisons are strict: kind 2 is not greater than 2 and kind 0 is not less than 0, so
    // with open false both stay in Idle.
    const struct {
        bool open;
        int kind;
        const char* expected;
    } cases[] = {{true, 0, "A"},   {false, 3, "B"},    {false, 1, "C"},   {true, 1, "A"},
                 {false, -1, "D"}, {false, 0, "Idle"}, {false, 2, "Idle"}};
    for (const auto& k : cases) {
        AnimatorController c;
        c.Bool("Open").Int("Kind");
        for (const char* s : {"Idle", "A", "B", "C", "D"}) c.State(s, Clip(s, 1.f));
        c.Transition("Idle", "A").If("Open");
        c.Transition("Idle", "B").Greater("Kind", 2);
        // Both conditions must hold: with open false and kind 0 the second holds but the first
        // does not, and the animator stays in Idle.
        c.Transition("Idle", "C").Equals("Kind", 1).IfNot("Open");
        c.Transition("Idle", "D").Less("Kind", 0);
        Animator* a = MakeAnimated("Gauge", std::move(c));
        // Set after the animator is built, since enabling it puts parameters back to their
        // defaults.
        a->SetBool("Open", k.open);
        a->SetInteger("Kind", k.kind);
        EXPECT_EQ(a->GetBool("Open"), k.open);
        EXPECT_EQ(a->GetInteger("Kind"), k.kind);
        // One step is given by hand, without the runner. These transitions have no exit time, so
        // one that holds is taken long before the 1 s clip ends.
        a->Advance(0.01f);
        EXPECT_EQ(a->currentStateName(), k.expected) << "open " << k.open << " kind " << k.kind;
        Destroy(&a->gameObject());
    }
}

TEST_F(AnimatorTest, StateHooksRunWhenStatesAreEnteredAndLeft) {
    Journal hooks;
    Animator* a = MakeAnimated("Popup", OnOff(&hooks), {"Closing", "EndAnim"});
    runner.RunFrames(2);
    a->SetTrigger("Off");
    runner.RunFrame();
    EXPECT_EQ(hooks, (Journal{"enter On", "exit On", "enter Off"}));
}

// Deactivates the animator's object when its state is left (a sub-part hiding itself).
class HideOnExit : public StateMachineBehaviour {
public:
    // This runs in the middle of a switch, so the animator has to notice afterwards that it is
    // inactive, before it plays the next state's events.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { animator.gameObject().SetActive(false); }
};

TEST_F(AnimatorTest, AnExitHookMayDeactivateItsObject) {
    AnimatorController c;
    c.Trigger("Off");
    c.State("On", Clip("On", 1.f)).AddBehaviour<HideOnExit>();
    c.State("Off", Clip("Off", 0.5f).Event(0.f, "Closing"));
    c.Transition("On", "Off").If("Off");
    Animator* a = MakeAnimated("Part", std::move(c), {"Closing"});
    a->SetTrigger("Off");
    runner.RunFrames(3);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(journal.empty());  // an inactive animator plays nothing
}

// Moves straight on to "B" when "A" is entered.
class SkipToB : public StateMachineBehaviour {
public:
    // The switch to A is still under way here, so the request waits until it is done; A's exit
    // hook then runs before B is entered.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.Play("B"); }
};

TEST_F(AnimatorTest, PlayFromAHookIsServedOnceTheSwitchIsDone) {
    AnimatorController c;
    Journal hooks;
    c.State("Idle", Clip("Idle", 1.f)).AddBehaviour<HookRecorder>(hooks);
    c.State("A", Clip("A", 1.f)).AddBehaviour<HookRecorder>(hooks).AddBehaviour<SkipToB>();
    c.State("B", Clip("B", 1.f)).AddBehaviour<HookRecorder>(hooks);
    Animator* a = MakeAnimated("Chest", std::move(c));
    runner.RunFrame();
    a->Play("A");
    // No frame is run after Play: both switches, Idle to A and A to B, are done when the outer
    // call returns.
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_EQ(hooks, (Journal{"enter Idle", "exit Idle", "enter A", "exit A", "enter B"}));
}

TEST_F(AnimatorTest, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    ExpectErrors();
    Animator* a = MakeAnimated("Popup", OnOff());
    a->Play("Nowhere");
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(a->IsInState("On"));
}

TEST_F(AnimatorTest, AnUndeclaredParameterIsOnlyAWarning) {
    Animator* a = MakeAnimated("Block", OnOff());
    Log::SetQuiet(true);
    a->SetTrigger("Move");
    // If this write set the trigger of that name, the next frame would move the animator to Off.
    a->SetBool("Off", true);  // declared, but as a trigger
    runner.RunFrame();
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_TRUE(a->IsInState("On"));
}

TEST_F(AnimatorTest, ATransitionToAnUnknownStateIsLoggedWhenBuiltAndNeverTaken) {
    ExpectErrors();
    AnimatorController c;
    c.Trigger("Go");
    c.State("On", Clip("On", 1.f));
    c.Transition("On", "Nowhere").If("Go");
    Animator* a = MakeAnimated("Popup", std::move(c));
    // Counted before the trigger is set or a frame runs: the target is checked while the animator
    // is set up, not when the transition would fire.
    EXPECT_EQ(Log::ErrorCount(), 1);
    a->SetTrigger("Go");
    runner.RunFrames(3);
    EXPECT_TRUE(a->IsInState("On"));
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaultStateAndDefaults) {
    AnimatorController c = OnOff();
    c.Bool("Lit");
    Animator* a = MakeAnimated("Fx", std::move(c), {"Closing", "EndAnim"});
    a->SetBool("Lit", true);
    a->SetTrigger("Off");
    runner.RunFrame();
    // Without this check the test could pass with an animator that had never left On.
    ASSERT_TRUE(a->IsInState("Off"));
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_TRUE(a->IsInState("On"));
    EXPECT_FALSE(a->GetBool("Lit"));
}

TEST_F(AnimatorTest, ClipKeysDriveTheObjectAndItsChildrenAndHoldAtTheEnd) {
    GameObject* root = GameObject::Create("Star");
    GameObject* glow = GameObject::Create("Glow", root);
    glow->AddComponent<SpriteRenderer>();
    GameObject* spark = GameObject::Create("Spark", glow);
    // Paths start at the sampled object, and keys without a path drive that object itself.
    // "Missing" matches no child and is passed over, while the other keys still apply.
    const AnimationClip clip = Clip("Grow", 1.f)
                                   .Key(0.f, KeyScale(0.f))
                                   .Key(1.f, KeyScale(2.f))
                                   .Key(0.f, KeyPosition(0.f, 0.f))
                                   .Key(1.f, KeyPosition(4.f, 2.f))
                                   .Key(0.f, KeyRotation(0.f))
                                   .Key(1.f, KeyRotation(90.f))
                                   .Key("Glow", 0.f, KeyColor(1.f, 0.f, 0.f, 0.f))
                                   .Key("Glow", 1.f, KeyColor(1.f, 0.f, 0.f, 1.f))
                                   .Key("Glow/Spark", 0.f, KeyActive(false))
                                   .Key("Glow/Spark", 0.5f, KeyActive(true))
                                   .Key("Missing", 0.f, KeyActive(false));
    // Sample poses the tree directly, with no animator on it. Active keys are not blended: at 0.25
    // s the key at 0 still holds, and Spark turns on at 0.5 s.
    clip.Sample(*root, 0.25f);
    EXPECT_FALSE(spark->activeSelf());
    clip.Sample(*root, 0.5f);
    // Halfway between two keys these values are halfway too: scale 0 to 2 gives 1, and position
    // (0, 0) to (4, 2) gives (2, 1).
    EXPECT_NEAR(root->transform().localScale.x, 1.f, 1e-5f);
    EXPECT_NEAR(root->transform().localPosition.x, 2.f, 1e-5f);
    EXPECT_NEAR(root->transform().localPosition.y, 1.f, 1e-5f);
    EXPECT_NEAR(root->transform().localRotationZ, 45.f, 1e-4f);
    EXPECT_NEAR(glow->GetComponent<SpriteRenderer>()->color.a, 0.5f, 1e-5f);
    EXPECT_TRUE(spark->activeSelf());

    // Played by an animator, the clip holds its last pose once it is over.
    root->AddComponent<Animator>()->SetController(AnimatorController::Single(clip));
    // 90 frames are 1.5 s, half a second past the end of a clip that does not loop.
    runner.RunFrames(90);
    EXPECT_NEAR(root->transform().localScale.y, 2.f, 1e-5f);
    EXPECT_NEAR(glow->GetComponent<SpriteRenderer>()->color.a, 1.f, 1e-5f);
}

}  // namespace
}  // namespace platform::testing
