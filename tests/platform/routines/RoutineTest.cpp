/*
 * Checks when routines resume, how they nest and what stops them, counted in frames. The coroutine
 * functions below report through pointers: a frame number, a count or a journal line. A test
 * starts one on a component, lets the runner play frames and compares what was written.
 * StartRoutine runs the first slice before it returns, so a routine started before any frame has
 * played notes frame 0. What a pointer refers to has to outlive the routine, because the coroutine
 * keeps the pointer and not the value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"
#include "platform/routines/Routine.h"

namespace platform::testing {
namespace {

using Frames = std::vector<std::int64_t>;

class Routines : public EngineTest {
protected:
    // Built after the EngineTest base, so the engine's set-up is done by then. The inactive-object
    // test looks for this object name in the logged error.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

// Writes nothing until the wait is over, so a caller's initial -1 means still waiting.
Routine WaitSecondsThenNote(float seconds, std::int64_t* resumedAt) {
    co_await WaitForSeconds(seconds);
    *resumedAt = Time::frameCount();
}

// Leaves count + 1 entries: one before each wait and one after the last. A count of 3 started at
// frame 0 gives 0, 1, 2, 3.
Routine NoteEveryFrame(Frames* frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames->push_back(Time::frameCount());
        co_await NextFrame{};
    }
    frames->push_back(Time::frameCount());
}

// Never ends by itself, so a count that stands still shows the routine was stopped. The count is
// the number of slices run: one at the start plus one for each frame that resumed it.
Routine CountForever(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

struct SecondsCase {
    float seconds;
    int startFrame;
    // An absolute frame number, not a distance from startFrame: 0.3 s from frame 3 is 18 frames of
    // 1/60 s, so 21.
    std::int64_t resumeFrame;
};

void PrintTo(const SecondsCase& k, std::ostream* os) { *os << k.seconds << " s from frame " << k.startFrame; }

class WaitForSecondsTiming : public Routines, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsTiming, ResumesAtTheFirstFrameWhoseTimeReachesTheTarget) {
    const SecondsCase& k = GetParam();
    // Moves the clock on first, so that the target is worked out from the time of the start and
    // not from zero.
    runner.RunFrames(k.startFrame);
    std::int64_t resumedAt = -1;
    host->StartRoutine(WaitSecondsThenNote(k.seconds, &resumedAt));
    // The longest wait in the table is 120 frames, far below the limit. A routine that never
    // resumed would leave -1 and fail the comparison below.
    runner.RunUntil([&] { return resumedAt >= 0; }, 1000);
    EXPECT_EQ(resumedAt, k.resumeFrame) << k.seconds << " s from frame " << k.startFrame;
}

// A wait ends on a whole frame, rounded up: 0.065 s is 3.9 frames, so frame 4. A wait of 0 s still
// takes one frame. The start at frame 600 checks that a larger clock value does not shift the
// result: 1.3 s is 78 frames, so 678.
INSTANTIATE_TEST_SUITE_P(Table, WaitForSecondsTiming,
                         ::testing::Values(SecondsCase{0.f, 0, 1}, SecondsCase{0.065f, 0, 4}, SecondsCase{0.1f, 0, 6},
                                           SecondsCase{0.25f, 0, 15}, SecondsCase{0.3f, 3, 21},
                                           SecondsCase{0.5f, 0, 30}, SecondsCase{0.7f, 30, 72}, SecondsCase{1.f, 7, 67},
                                           SecondsCase{2.f, 0, 120}, SecondsCase{1.3f, 600, 678}),
                         casenames::ByPrint{});

TEST_F(Routines, TheFirstSliceRunsAtOnceAndNextFrameResumesOnEachFollowingFrame) {
    Frames frames;
    host->StartRoutine(NoteEveryFrame(&frames, 3));
    // The braces make a list with the single entry 0, not an empty one.
    EXPECT_EQ(frames, Frames{0});
    // Two frames more than the routine needs, so an extra resume after its end would show.
    runner.RunFrames(5);
    EXPECT_EQ(frames, (Frames{0, 1, 2, 3}));
}

Routine NoteSliceThenEndOfFrame(Journal* j) {
    co_await NextFrame{};
    j->push_back("slice@" + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    j->push_back("endOfFrame@" + std::to_string(Time::frameCount()));
}

// Pins the order within a frame: Update, then resumed routines, then LateUpdate, then the
// end-of-frame waits.
TEST_F(Routines, WaitForEndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    MakeRecorded("A");
    host->StartRoutine(NoteSliceThenEndOfFrame(&journal));
    // Drops what was recorded while the object was set up, leaving the journal to the one frame
    // under test.
    Take();
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "slice@1", "A.LateUpdate", "endOfFrame@1"}));
}

Routine WaitUntilThenNote(const bool* flag, std::int64_t* resumedAt) {
    // The lambda copies the pointer and reads the flag anew at each check, so it sees a change
    // made later by another component.
    co_await WaitUntil([flag] { return *flag; });
    *resumedAt = Time::frameCount();
}

struct FlagRaiser : Component {
    bool flag = false;
    std::int64_t atFrame = 0;
    void Update() override {
        if (Time::frameCount() == atFrame) flag = true;
    }
};

TEST_F(Routines, WaitUntilResumesInTheFrameItsConditionTurnsTrue) {
    auto* raiser = host->gameObject().AddComponent<FlagRaiser>();
    raiser->atFrame = 5;
    std::int64_t resumedAt = -1;
    host->StartRoutine(WaitUntilThenNote(&raiser->flag, &resumedAt));
    // Frames 1 to 4 leave the flag down. In frame 5 Update raises it and the condition is checked
    // afterwards, so the routine goes on in frame 5 and not 6.
    runner.RunFrames(4);
    EXPECT_EQ(resumedAt, -1);
    runner.RunFrame();
    EXPECT_EQ(resumedAt, 5) << "routines run after Update in the same frame";
}

// The condition is tested before the routine is suspended, so the note is written inside
// StartRoutine, at frame 0.
TEST_F(Routines, WaitUntilThatAlreadyHoldsDoesNotWait) {
    const bool flag = true;
    std::int64_t resumedAt = -1;
    host->StartRoutine(WaitUntilThenNote(&flag, &resumedAt));
    EXPECT_EQ(resumedAt, 0);
}

// With 0 frames the loop is skipped and the routine ends in its first slice without ever
// suspending.
Routine Inner(int frames, std::int64_t* endedAt) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    *endedAt = Time::frameCount();
}

// The inner routine is started on the host in its own right and awaited through its handle;
// OuterAwaitingInner awaits the routine object directly.
Routine OuterAwaitingHandle(Host* host, int innerFrames, std::int64_t* innerEnd, std::int64_t* outerResumed) {
    RoutineHandle h = host->StartRoutine(Inner(innerFrames, innerEnd));
    co_await h;
    *outerResumed = Time::frameCount();
}

Routine OuterAwaitingInner(int innerFrames, std::int64_t* innerEnd, std::int64_t* outerResumed) {
    co_await Inner(innerFrames, innerEnd);
    *outerResumed = Time::frameCount();
}

TEST_F(Routines, AwaitingAStartedRoutineResumesInTheFrameItEnds) {
    std::int64_t innerEnd = -1, outerResumed = -1;
    host->StartRoutine(OuterAwaitingHandle(host, 3, &innerEnd, &outerResumed));
    runner.RunFrames(2);
    EXPECT_EQ(outerResumed, -1);
    // Runs on to frame 5, so an outer routine resumed one frame late would have noted 4 instead of
    // 3.
    runner.RunFrames(3);
    EXPECT_EQ(innerEnd, 3);
    EXPECT_EQ(outerResumed, 3);
}

TEST_F(Routines, AwaitingAnInnerRoutineResumesInTheFrameItEnds) {
    std::int64_t innerEnd = -1, outerResumed = -1;
    host->StartRoutine(OuterAwaitingInner(3, &innerEnd, &outerResumed));
    runner.RunFrames(5);
    EXPECT_EQ(innerEnd, 3);
    EXPECT_EQ(outerResumed, 3);
}

TEST_F(Routines, AwaitingARoutineThatEndsInItsFirstSliceGoesOnAtOnce) {
    std::int64_t innerEnd = -1, outerResumed = -1;
    host->StartRoutine(OuterAwaitingInner(0, &innerEnd, &outerResumed));
    EXPECT_EQ(outerResumed, 0);
    host->StartRoutine(OuterAwaitingHandle(host, 0, &innerEnd, &outerResumed));
    EXPECT_EQ(outerResumed, 0);
    // No outer or inner routine may be left registered after ending without a wait.
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, StopRoutineStopsItForGood) {
    int count = 0;
    RoutineHandle h = host->StartRoutine(CountForever(&count));
    runner.RunFrames(3);
    EXPECT_TRUE(h.IsRunning());
    host->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    runner.RunFrames(3);
    // One slice at the start and three resumed ones; the three frames after the stop add nothing.
    EXPECT_EQ(count, 4);
    host->StopRoutine(h);  // stopping again is harmless
}

Routine OuterCountingInner(int* count) { co_await CountForever(count); }

// The test has no handle to the inner routine, so stopping the outer one must reach it. One slice
// at the start plus two frames make 3.
TEST_F(Routines, StoppingARoutineStopsTheInnerRoutineItAwaits) {
    int count = 0;
    RoutineHandle outer = host->StartRoutine(OuterCountingInner(&count));
    runner.RunFrames(2);
    host->StopRoutine(outer);
    runner.RunFrames(3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    int mine = 0, mineToo = 0, theirs = 0;
    host->StartRoutine(CountForever(&mine));
    host->StartRoutine(CountForever(&mineToo));
    other->StartRoutine(CountForever(&theirs));
    runner.RunFrame();
    host->StopAllRoutines();
    runner.RunFrames(2);
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(mineToo, 2);
    // The other component's routine keeps going: one slice at the start, one frame before the stop
    // and two after it.
    EXPECT_EQ(theirs, 4);
}

Routine StopsItself(Host* host, RoutineHandle* self, Journal* j) {
    // The wait is needed: self is assigned when StartRoutine returns, which is after the first
    // slice has run.
    co_await NextFrame{};
    host->StopRoutine(*self);
    j->push_back("rest of the slice");
    co_await NextFrame{};
    j->push_back("resumed");
}

Routine StopsAllOfItsComponent(Host* host, Journal* j) {
    // Runs while StartRoutine is still executing the first slice, so the stop arrives before the
    // caller has a handle.
    host->StopAllRoutines();
    j->push_back("rest of the first slice");
    co_await NextFrame{};
    j->push_back("resumed");
}

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsSliceAndNeverResumes) {
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(host, &self, &journal));
    other->StartRoutine(StopsAllOfItsComponent(other, &journal));
    runner.RunFrames(4);
    // The first-slice line comes first because it is written during StartRoutine; the other
    // routine gets to its stop in frame 1. Neither "resumed" line may appear.
    EXPECT_EQ(Take(), (Journal{"rest of the first slice", "rest of the slice"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, RoutinesStopWhenTheirComponentIsDestroyed) {
    int count = 0;
    RoutineHandle h = host->StartRoutine(CountForever(&count));
    runner.RunFrames(2);
    Destroy(&host->gameObject());
    runner.RunFrame();
    EXPECT_FALSE(h.IsRunning());
    // Read after the destroying frame instead of being fixed, so the test does not depend on
    // whether that frame still ran a slice.
    const int atDestroy = count;
    runner.RunFrames(3);
    EXPECT_EQ(count, atDestroy);
}

TEST_F(Routines, RoutinesStopWhenTheObjectOrAParentIsDeactivatedAndDoNotRestart) {
    GameObject* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent)->AddComponent<Host>();
    int own = 0, underParent = 0;
    RoutineHandle ownHandle = host->StartRoutine(CountForever(&own));
    RoutineHandle childHandle = child->StartRoutine(CountForever(&underParent));

    host->gameObject().SetActive(false);
    parent->SetActive(false);
    // Checked before any frame is played, so deactivation has to stop the routines at once, also
    // through a parent.
    EXPECT_FALSE(ownHandle.IsRunning());
    EXPECT_FALSE(childHandle.IsRunning());
    host->gameObject().SetActive(true);
    parent->SetActive(true);
    runner.RunFrames(3);
    // Still the first slice alone: activating the object again does not revive its routine.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(underParent, 1);
}

TEST_F(Routines, InvokeCallsOnceAfterTheDelay) {
    Frames calls;
    host->Invoke([&] { calls.push_back(Time::frameCount()); }, 0.5f);
    host->Invoke([&] { calls.push_back(Time::frameCount()); }, 0.f);
    runner.RunFrames(60);
    // The shorter delay fires first although it was asked for second. A delay of 0 waits for frame
    // 1, 0.5 s is 30 frames, and the remaining frames up to 60 show that neither call repeats.
    EXPECT_EQ(calls, (Frames{1, 30}));
}

Routine MarksThatItRan(bool* ran) {
    *ran = true;
    // Makes this function a coroutine, which it would not be without a co_ keyword in its body.
    co_return;
}

TEST_F(Routines, StartRoutineOnAnInactiveObjectLogsAnErrorAndDoesNotRun) {
    ExpectErrors();
    host->gameObject().SetActive(false);
    bool ran = false;
    RoutineHandle h = host->StartRoutine(MarksThatItRan(&ran));
    runner.RunFrames(2);
    EXPECT_FALSE(ran);
    // The refused start gives an empty handle, and asking that handle whether it runs is still
    // allowed.
    EXPECT_FALSE(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("'Host'"), std::string::npos) << Log::LastError();
}

Routine Throws() {
    // Puts the throw into a resumed slice, so it happens while the runner plays a frame and not
    // inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("bad cell");
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnError) {
    ExpectErrors();
    RoutineHandle h = host->StartRoutine(Throws());
    // The exception must not come out of this call; it ends the routine and its text goes into the
    // logged error.
    runner.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("bad cell"), std::string::npos) << Log::LastError();
}

}  // namespace
}  // namespace platform::testing
