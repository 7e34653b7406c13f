/*
 * Checks what a frame of the runner does and in which order, by letting hooks, a recorded
 * component, routines and a tween write to one shared journal. The larger fixture runs a first
 * frame, then sets up its participants and empties the journal with Take, so a test sees just the
 * frame it runs itself. The scene test adds a scene change to that frame. The remaining tests use
 * the bare engine for frame budgets, the simulated clock, pausing and quitting.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tween.h"

namespace platform::testing {
namespace {

using FrameOrder = EngineTest;

// The note comes after the await, so it marks the point in the frame where the runner resumes the
// routine. The journal is passed by pointer and has to outlive the suspended routine.
Routine NoteNextFrame(Journal* j) {
    co_await NextFrame{};
    j->push_back("routine");
}

Routine NoteEndOfFrame(Journal* j) {
    co_await WaitForEndOfFrame{};
    j->push_back("endOfFrame");
}

class FrameOrderWithEverything : public FrameOrder {
protected:
    FrameOrderWithEverything() {
        runner.AddHook(FramePhase::Input, [this] { journal.push_back("input"); });
        runner.AddHook(FramePhase::Animation, [this] { journal.push_back("animation"); });
        runner.AddHook(FramePhase::Draw, [this] { journal.push_back("draw"); });
        runner.RunFrame();  // from here on every frame owes a fixed step
        Take();

        // Everything below has its first say in the next frame.
        MakeRecorded("A");
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        host->StartRoutine(NoteNextFrame(&journal));
        host->StartRoutine(NoteEndOfFrame(&journal));
        // The setter runs on every tween step, but one line is wanted. The flag is copied into the
        // mutable lambda, and std::exchange gives back the old value while setting it, so just the
        // first call writes.
        bool once = false;
        engine.tweens().ToFloat(
            {}, [] { return 0.f; },
            [this, once](float) mutable {
                if (!std::exchange(once, true)) journal.push_back("tween");
            },
            1.f, 1.f);
        // Drops the lines written during setup, so the next frame starts with an empty journal.
        Take();
    }
};

TEST_F(FrameOrderWithEverything, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    // Destroyed before its first frame, so it never gets Start or Update. Its OnDisable and
    // OnDestroy show where the destroy queue is flushed: after the end-of-frame routines and
    // before drawing.
    Destroy(MakeRecorded("Doomed"));
    Take();
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"input", "A.Start", "A.FixedUpdate", "A.Update", "routine", "tween", "animation",
                               "A.LateUpdate", "endOfFrame", "Doomed.OnDisable", "Doomed.OnDestroy", "draw"}));
}

TEST_F(FrameOrderWithEverything, TheSceneChangeComesAfterEndOfFrameRoutinesAndBeforeTheDestroyQueue) {
    // A duplicate that removes itself in Awake goes through the same frame's destroy queue.
    struct SelfRemoving : Component {
        Journal* j = nullptr;
        void Awake() override {
            j->push_back("Duplicate.Awake");
            Destroy(&gameObject());
        }
        void OnDestroy() override { j->push_back("Duplicate.OnDestroy"); }
    };
    engine.RegisterScene("Next", [this](Scene&) {
        journal.push_back("scene");
        // j is set after AddComponent returns, yet Awake writes through it. This relies on Awake
        // being held back while the scene is being built.
        GameObject::Create("Duplicate")->AddComponent<SelfRemoving>()->j = &journal;
    });
    // Carries A over to the new scene; otherwise its own OnDisable and OnDestroy would show up in
    // the journal.
    DontDestroyOnLoad(GameObject::Find("A"));
    // Only asks for the change, which happens inside the frame run next.
    engine.LoadScene("Next");
    runner.RunFrame();
    EXPECT_EQ(Take(),
              (Journal{"input", "A.Start", "A.FixedUpdate", "A.Update", "routine", "tween", "animation", "A.LateUpdate",
                       "endOfFrame", "scene", "Duplicate.Awake", "Duplicate.OnDestroy", "draw"}));
}

TEST_F(FrameOrder, RunUntilStopsWhenThePredicateHoldsOrAfterTheFrameBudget) {
    EXPECT_TRUE(runner.RunUntil([&] { return engine.clock().frameCount() == 10; }, 100));
    EXPECT_EQ(engine.clock().frameCount(), 10);
    // A predicate that never holds uses up the budget: five more frames on top of ten make 15, and
    // the result is false.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 5));
    EXPECT_EQ(engine.clock().frameCount(), 15);
}

TEST_F(FrameOrder, TheSimulatedClockAdvancesExactlyOneSixtiethPerFrame) {
    runner.RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    // The time is built up from sixtieths, which have no exact binary form, hence the small
    // tolerance.
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60.f);
}

TEST_F(FrameOrder, PauseAndQuitAreBroadcastAndQuitEndsRunFrames) {
    struct AppWatcher : Component {
        Journal* j = nullptr;
        void OnApplicationPause(bool paused) override { j->push_back(paused ? "paused" : "resumed"); }
        void OnApplicationQuit() override { j->push_back("quit"); }
    };
    GameObject::Create("W")->AddComponent<AppWatcher>()->j = &journal;

    runner.Pause(true);
    runner.Pause(false);
    runner.Quit();
    // A second quit is not broadcast again; the journal holds a single "quit".
    runner.Quit();
    EXPECT_EQ(Take(), (Journal{"paused", "resumed", "quit"}));
    EXPECT_TRUE(runner.quitRequested());
    // After a quit no further frame starts, so the count stays at 0. Pause and Quit above reached
    // the component without any frame.
    runner.RunFrames(3);
    EXPECT_EQ(engine.clock().frameCount(), 0);
}

}  // namespace
}  // namespace platform::testing
