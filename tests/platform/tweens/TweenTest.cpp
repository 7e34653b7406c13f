/*
 * Drives tweens frame by frame and checks the values they write, how often they complete and on
 * which frame they end. Tests start tweens through the static Tweens calls or through
 * engine.tweens(), advance time with runner, then read the transform, the tint or the completed
 * counter. A frame is 1/60 s, so 0.5 s is 30 frames, and many tests stop one frame short before
 * checking the end. Two parameterised suites cover the end value of each tween kind and the ease
 * curves; the rest cover timing, sequences, pausing, killing and destroyed objects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"
#include "platform/tweens/Tween.h"

namespace platform::testing {
namespace {

// Colour holder for colour tweens.
struct Tint : Component {
    Color color{0.1f, 0.05f, 0.07f, 1.f};
};

// The block hangs under a board at x = 10, so its world and local positions differ by 10 and a
// tween that mixes up the two spaces ends in the wrong place.
class Tweening : public EngineTest {
protected:
    Tweening() {
        parent->transform().localPosition = {10.f, 0.f, 0.f};
        target->transform().localPosition = {0.1f, 0.2f, 0.f};
        target->transform().localScale = {0.3f, 0.3f, 1.f};
    }

    // The lambdas hold a raw Tint pointer, so they must not run once the component is gone.
    // Passing target->Id() ties the tween to the object, which lets it be dropped when the object
    // is destroyed.
    Tween Fade(Color to, float duration) {
        Tint* t = tint;
        return engine.tweens().ToColor(
            target->Id(), [t] { return t->color; }, [t](Color c) { t->color = c; }, to, duration);
    }

    Transform& tr() { return target->transform(); }

    // Members are initialised in this order: the target needs its parent and the tint needs the
    // target. The constructor body runs after all three exist.
    GameObject* parent = GameObject::Create("Board");
    GameObject* target = GameObject::Create("Block", parent);
    Tint* tint = target->AddComponent<Tint>();
    // Raised by completion callbacks. Some tests add 10 instead of 1 from a second source, so that
    // the total tells which callbacks ran.
    int completed = 0;
};

enum class Kind { Move, LocalMove, Scale, Color };

struct TargetCase {
    const char* name;
    Kind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TargetCase. It makes failure messages show the case name.
void PrintTo(const TargetCase& k, std::ostream* os) { *os << k.name; }

// Start and end values are picked so that start + (end - start) * 1 is not exactly end in floats.
class TweenReachesTarget : public Tweening, public ::testing::WithParamInterface<TargetCase> {
protected:
    static constexpr Vector3 kTo{0.7f, 0.9f, 1.f};
    static constexpr Color kColor{0.7f, 0.34f, 0.21f, 0.6f};

    // Runs after the Tweening constructor and replaces its values. With the parent at zero, world
    // and local positions agree, so a parent offset adds no rounding of its own to the Move case.
    TweenReachesTarget() {
        parent->transform().localPosition = Vector3::Zero();
        tr().localPosition = {-3.f, -3.f, 0.f};
        tr().localScale = {-3.f, -3.f, 1.f};
    }

    Tween Make(float duration) {
        switch (GetParam().kind) {
            case Kind::Move:
                return Tweens::Move(tr(), kTo, duration);
            case Kind::LocalMove:
                return Tweens::LocalMove(tr(), kTo, duration);
            case Kind::Scale:
                return Tweens::Scale(tr(), kTo, duration);
            case Kind::Color:
                return Fade(kColor, duration);
        }
        // Reached only for a value outside the enum; every listed kind returns from the switch.
        return {};
    }
    bool AtTarget() {
        switch (GetParam().kind) {
            case Kind::Move:
                return tr().position() == kTo;
            case Kind::LocalMove:
                return tr().localPosition == kTo;
            case Kind::Scale:
                return tr().localScale == kTo;
            case Kind::Color:
                return tint->color == kColor;
        }
        return false;
    }
};

TEST_P(TweenReachesTarget, ExactlyAtTheEndAndCompletesOnce) {
    Tween t = Make(0.5f).OnComplete([this] { ++completed; });
    // 0.5 s is 30 frames: after 29 the value must still be short of the end, and the next frame
    // must both reach it and complete.
    runner.RunFrames(29);
    EXPECT_FALSE(AtTarget());
    EXPECT_EQ(completed, 0);
    runner.RunFrame();
    EXPECT_TRUE(AtTarget());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Extra frames show that a finished tween neither writes again nor calls back a second time.
    runner.RunFrames(10);
    EXPECT_TRUE(AtTarget());
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenReachesTarget,
                         ::testing::Values(TargetCase{"Move", Kind::Move}, TargetCase{"LocalMove", Kind::LocalMove},
                                           TargetCase{"Scale", Kind::Scale}, TargetCase{"Color", Kind::Color}),
                         [](const ::testing::TestParamInfo<TargetCase>& p) { return std::string(p.param.name); });

TEST_F(Tweening, LongTweensAndDelaysEndOnTheirFrame) {
    // Frame times summed as floats drift by more than a microsecond within two seconds.
    struct Case {
        float delay, duration;
        std::int64_t endFrame;
    };
    // The end frame is (delay + duration) * 60: a 2 s delay with a 1 s duration gives 180, the
    // same as 3 s without a delay.
    for (const Case& k : {Case{0.f, 2.f, 120}, Case{0.f, 3.f, 180}, Case{2.f, 1.f, 180}, Case{0.f, 10.f, 600}}) {
        // -1 means not ended yet. The callback writes to this loop-local by reference, so the
        // tween has to finish within its own iteration.
        std::int64_t endedAt = -1;
        engine.tweens()
            .ToFloat(
                {}, [] { return 0.f; }, [](float) {}, 1.f, k.duration)
            .SetDelay(k.delay)
            .OnComplete([&] { endedAt = Time::frameCount(); });
        // Earlier cases have already advanced the frame counter, so the end is measured relative
        // to this point.
        const std::int64_t start = Time::frameCount();
        runner.RunUntil([&] { return endedAt >= 0; }, 1000);
        EXPECT_EQ(endedAt - start, k.endFrame) << "delay " << k.delay << ", duration " << k.duration;
    }
}

TEST_F(Tweening, MoveWorksInWorldSpaceAndLocalMoveInTheParentsSpace) {
    // World x 12 under a parent at x 10 is local x 2. The local move to 3 below then gives world x
    // 13. Each takes 0.1 s, or 6 frames.
    Tweens::Move(tr(), {12.f, 1.f, 0.f}, 0.1f);
    runner.RunFrames(6);
    EXPECT_EQ(tr().localPosition, Vector3(2.f, 1.f, 0.f));
    Tweens::LocalMove(tr(), {3.f, 1.f, 0.f}, 0.1f);
    runner.RunFrames(6);
    EXPECT_EQ(tr().position(), Vector3(13.f, 1.f, 0.f));
}

struct EaseCase {
    const char* name;
    Ease ease;
    float at0, atHalf, at1;
};

void PrintTo(const EaseCase& k, std::ostream* os) { *os << k.name; }

// Needs no engine fixture: Evaluate is a free function of the ease and the progress.
class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, HasItsValuesAtStartMiddleAndEnd) {
    const EaseCase& k = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(k.ease, 0.f), k.at0);
    // The tolerance leaves room for rounding in curves such as the sine ease.
    EXPECT_NEAR(Evaluate(k.ease, 0.5f), k.atHalf, 1e-6f);
    EXPECT_FLOAT_EQ(Evaluate(k.ease, 1.f), k.at1);
}

// Halfway, the quadratic ease-out gives 1 - 0.5^2 = 0.75 and the quartic one 1 - 0.5^4 = 0.9375.
// Default has the same row as OutQuad, so changing the default ease means changing this table too.
INSTANTIATE_TEST_SUITE_P(Table, Easing,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.f, 0.5f, 1.f},
                                           EaseCase{"Default", Ease::Default, 0.f, 0.75f, 1.f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.f, 0.75f, 1.f},
                                           EaseCase{"OutQuart", Ease::OutQuart, 0.f, 0.9375f, 1.f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.f, 0.5f, 1.f}),
                         [](const ::testing::TestParamInfo<EaseCase>& p) { return std::string(p.param.name); });

TEST_F(Tweening, TheEaseShapesTheValueOnTheWay) {
    float linear = 0.f, eased = 0.f;
    engine.tweens()
        .ToFloat(
            {}, [] { return 0.f; }, [&](float v) { linear = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear);
    engine.tweens().ToFloat(
        {}, [] { return 0.f; }, [&](float v) { eased = v; }, 10.f, 1.f);
    // 30 frames is half of the 1 s duration: linear gives 10 * 0.5 = 5, the default ease 10 * 0.75
    // = 7.5.
    runner.RunFrames(30);
    EXPECT_NEAR(linear, 5.f, 1e-3f);
    EXPECT_NEAR(eased, 7.5f, 1e-3f) << "the default ease is OutQuad";
}

TEST_F(Tweening, ASpeedBasedTweenTakesDistanceOverSpeed) {
    tr().localPosition = {0.f, 0.f, 0.f};
    // With SetSpeedBased the last argument of LocalMove is a speed, not a duration. The distance
    // from (0, 0) to (3, 4) is 5, and 5 / 10 = 0.5 s, or 30 frames.
    Tween t = Tweens::LocalMove(tr(), {3.f, 4.f, 0.f}, 10.f).SetSpeedBased().OnComplete([this] { ++completed; });
    // The duration depends on the start position, so it is asked for after the tween has run a
    // frame.
    runner.RunFrame();
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    runner.RunFrames(28);
    EXPECT_EQ(completed, 0);
    runner.RunFrame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tr().localPosition, Vector3(3.f, 4.f, 0.f));
}

TEST_F(Tweening, ADelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
    tr().localPosition = {0.f, 0.f, 0.f};
    // 15 frames of delay and 15 of movement, so completion is due on frame 30.
    Tweens::LocalMove(tr(), {1.f, 0.f, 0.f}, 0.25f).SetDelay(0.25f).OnComplete([this] { ++completed; });
    runner.RunFrames(10);
    EXPECT_EQ(tr().localPosition.x, 0.f);
    tr().localPosition.x = 0.5f;  // moved by someone else while the tween waits
    // Frame 15 ends the delay. A start value read at creation would pull x back to 0 here; reading
    // it now keeps the 0.5 set meanwhile.
    runner.RunFrames(5);
    EXPECT_FLOAT_EQ(tr().localPosition.x, 0.5f);
    // Frame 23 is 8/15 of the way through the movement, so x lies strictly between the new start
    // and the end.
    runner.RunFrames(8);
    EXPECT_GT(tr().localPosition.x, 0.5f);
    EXPECT_LT(tr().localPosition.x, 1.f);
    runner.RunFrames(6);
    EXPECT_EQ(completed, 0);
    runner.RunFrame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tr().localPosition.x, 1.f);
}

TEST_F(Tweening, ASequencePlaysAppendedJoinedAndInsertedItemsOnTime) {
    tr().localPosition = {0.f, 0.f, 0.f};
    int called = 0;
    std::int64_t calledAt = -1, completedAt = -1;
    Sequence seq = Tweens::NewSequence(target);
    // Append places an item at the current end, Join starts it together with the last appended
    // one, and Insert takes an absolute time.
    seq.Append(Tweens::LocalMove(tr(), {1.f, 0.f, 0.f}, 0.25f))            // 0.00 .. 0.25
        .Append(Tweens::LocalMove(tr(), {1.f, 1.f, 0.f}, 0.25f))           // 0.25 .. 0.50
        .Join(Tweens::Scale(tr(), 1.f, 0.25f))                             // 0.25 .. 0.50
        .AppendInterval(0.25f)                                             // 0.50 .. 0.75
        .AppendCallback([&] { ++called, calledAt = Time::frameCount(); })  // 0.75
        .Insert(0.f, Fade(Color(1.f, 1.f, 1.f, 1.f), 0.5f));               // 0.00 .. 0.50
    seq.OnComplete([&] { ++completed, completedAt = Time::frameCount(); });
    // Only the two appended moves and the interval add length: 3 * 0.25 s. The joined scale and
    // the inserted fade end at 0.50 and do not extend it.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);

    // Frame 15 is 0.25 s, the border between the two moves. The fade is only half done there.
    runner.RunFrames(15);
    EXPECT_EQ(tr().localPosition.x, 1.f);
    EXPECT_NEAR(tr().localPosition.y, 0.f, 1e-4f) << "the second move starts where the first ends";
    EXPECT_NEAR(tr().localScale.x, 0.3f, 1e-4f) << "the joined scale starts with the second move";
    EXPECT_LT(tint->color.r, 1.f);
    // Frame 30 is 0.50 s: both moves, the scale and the fade have ended, while the interval still
    // holds back the callback.
    runner.RunFrames(15);
    EXPECT_EQ(tr().localPosition, Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(tr().localScale, Vector3::One());
    EXPECT_EQ(tint->color, Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(called, 0);

    runner.RunFrames(30);
    EXPECT_EQ(called, 1);
    // 0.75 s * 60 = 45. The frame number is absolute, so this relies on no frame having run before
    // the sequence started. A callback at the very end still fires, on the frame that completes
    // the sequence.
    EXPECT_EQ(calledAt, 45);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAt, 45);
    // The items inside the sequence must be released along with it, not just the sequence itself.
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, PauseHoldsTheTweenAndPlayGoesOn) {
    float v = 0.f;
    Tween t = engine.tweens()
                  .ToFloat(
                      {}, [] { return 0.f; }, [&](float x) { v = x; }, 1.f, 0.5f)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { ++completed; });
    runner.RunFrames(10);
    // 10 of 30 frames are used up. The 20 paused frames must not count, so 20 more are needed
    // after Play: 19 leave it unfinished and one completes it.
    t.Pause();
    const float held = v;
    runner.RunFrames(20);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(v, held);
    t.Play();
    runner.RunFrames(19);
    EXPECT_EQ(completed, 0);
    runner.RunFrame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v, 1.f);
}

TEST_F(Tweening, KillStopsWhereItIsWithoutCallbacks) {
    Tween t = Fade(Color(1.f, 1.f, 1.f, 1.f), 0.5f).OnComplete([this] { ++completed; });
    runner.RunFrames(10);
    // Stopped a third of the way in: the colour stays at its intermediate value instead of going
    // to the end or back to the start.
    t.Kill();
    const Color held = tint->color;
    runner.RunFrames(30);
    EXPECT_EQ(tint->color, held);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweening, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    Tween t = Tweens::Scale(tr(), 2.f, 0.5f).OnComplete([this] { ++completed; });
    runner.RunFrames(3);
    // No frame runs before the checks, so the end value and the callback must both be delivered
    // inside this call. The single 2.f passed to Scale applies to all three axes.
    t.Kill(true);
    EXPECT_EQ(tr().localScale, Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(completed, 1);
    runner.RunFrames(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, KillAllDropsEveryTweenAndWithCompleteFinishesEach) {
    for (int i = 0; i < 3; ++i) Tweens::Scale(tr(), 2.f, 0.5f).OnComplete([this] { ++completed; });
    Tweens::KillAll();
    // One frame more than the tweens would have needed to complete.
    runner.RunFrames(31);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);

    for (int i = 0; i < 3; ++i) Tweens::Scale(tr(), 2.f, 0.5f).OnComplete([this] { ++completed; });
    Tweens::NewSequence().AppendCallback([this] { completed += 10; });
    Tweens::KillAll(true);
    // 3 * 1 from the tweens plus 10 from the sequence: every callback ran exactly once, including
    // one in a sequence without length or target.
    EXPECT_EQ(completed, 13);
    EXPECT_EQ(tr().localScale, Vector3(2.f, 2.f, 2.f));
}

TEST_F(Tweening, KillAllFromACompletionCallbackIsSafe) {
    // A popup that closes everything when its own tween finishes.
    for (int i = 0; i < 4; ++i)
        Tweens::Scale(tr(), 2.f, 0.5f).OnComplete([this] {
            ++completed;
            // Re-enters KillAll while the outer call is still finishing tweens. The tween whose
            // callback is running must already count as done, or it would complete again and
            // recurse without end. A total of 4 shows that each completed once.
            Tweens::KillAll(true);
        });
    Tweens::KillAll(true);
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
    // A normal update must also cope with the store emptied by the nested calls.
    runner.RunFrame();
}

TEST_F(Tweening, ATweenWhoseObjectIsDestroyedIsDroppedWithoutCallbacks) {
    Tween move = Tweens::Move(tr(), {0.f, 5.f, 0.f}, 0.5f).OnComplete([this] { ++completed; });
    Tween fade = Fade(Color(1.f, 1.f, 1.f, 1.f), 0.5f).OnComplete([this] { ++completed; });
    // Covers a third way of tying to the object: the move goes through its transform, the fade
    // through its id and the sequence through its target.
    Sequence seq = Tweens::NewSequence(target);
    seq.AppendInterval(0.1f).AppendCallback([this] { ++completed; });
    // Stops before the earliest callback, which the sequence would make at 0.1 s, or frame 6. Any
    // later count would come from a destroyed object's tween.
    runner.RunFrames(3);
    Destroy(target);
    runner.RunFrame();

    move.Kill(true);  // completing a tween of a destroyed object must not touch the object
    Tweens::KillAll(true);
    runner.RunFrames(40);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, KillByObjectOnlyTouchesThatObjectsTweens) {
    GameObject* other = GameObject::Create("Other");
    Tweens::Scale(tr(), 2.f, 0.5f).OnComplete([this] { ++completed; });
    Tweens::Scale(other->transform(), 2.f, 0.5f).OnComplete([this] { completed += 10; });
    Tweens::Kill(target);
    runner.RunFrames(30);
    // Exactly 10 means only the other object's tween completed; 11 would mean that the killed one
    // did too.
    EXPECT_EQ(completed, 10);
}

TEST_F(Tweening, GoingBeyondTheCapacityGrowsTheStores) {
    Tweens::SetCapacity(2, 1);
    EXPECT_EQ(engine.tweens().tweenCapacity(), 2);
    EXPECT_EQ(engine.tweens().sequenceCapacity(), 1);
    for (int i = 0; i < 5; ++i) Tweens::Scale(tr(), 2.f, 0.1f).OnComplete([this] { ++completed; });
    for (int i = 0; i < 3; ++i) Tweens::NewSequence().AppendInterval(0.1f).OnComplete([this] { ++completed; });
    // 5 tweens plus 3 sequences: an interval takes no tween of its own.
    EXPECT_EQ(engine.tweens().ActiveCount(), 8u);
    runner.RunFrames(6);
    EXPECT_EQ(completed, 8);
}

TEST_F(Tweening, ATweenStartedFromACompletionCallbackRunsFromTheNextFrame) {
    float v = 0.f;
    std::int64_t restartedFirstAt = -1;
    engine.tweens()
        .ToFloat(
            {}, [] { return 0.f; }, [&](float x) { v = x; }, 1.f, 0.1f)
        .OnComplete([&] {
            // Runs on frame 6, when the first tween ends. The new tween must not be updated in
            // that same frame, so its setter is first called on frame 7.
            engine.tweens().ToFloat(
                {}, [] { return 0.f; },
                [&](float) {
                    if (restartedFirstAt < 0) restartedFirstAt = Time::frameCount();
                },
                1.f, 0.1f);
        });
    runner.RunFrames(8);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(restartedFirstAt, 7);
}

}  // namespace
}  // namespace platform::testing
