#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"

namespace platform {
namespace {

TEST(AnimationCurve, LinearKeysRunStraightBetweenKeys) {
    AnimationCurve c({{0.f, 0.f}, {1.f, 10.f}, {3.f, 0.f}});
    c.SetLinearTangents();
    const struct {
        float t, v;
    } cases[] = {{0.f, 0.f}, {0.25f, 2.5f}, {0.5f, 5.f}, {1.f, 10.f}, {2.f, 5.f}, {2.5f, 2.5f}, {3.f, 0.f}};
    for (auto [t, v] : cases) EXPECT_NEAR(c.Evaluate(t), v, 1e-5f) << "at " << t;
}

TEST(AnimationCurve, TangentsShapeTheHermiteSegment) {
    // Flat tangents ease out of 0 and into 1; steep ones overshoot the straight line early on.
    AnimationCurve flat({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.75f), 0.84375f, 1e-6f);

    AnimationCurve steep({{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 2.f, 0.f}});
    EXPECT_NEAR(steep.Evaluate(0.25f), 0.34375f, 1e-6f);

    // Segment length scales the tangents: the same shape stretched over 2 s.
    AnimationCurve stretched({{0.f, 0.f, 0.f, 1.f}, {2.f, 1.f, 1.f, 0.f}});
    EXPECT_NEAR(stretched.Evaluate(0.5f), 0.34375f, 1e-6f);
}

TEST(AnimationCurve, HoldsTheFirstValueBeforeAndTheLastValueAfterItsKeys) {
    AnimationCurve c = AnimationCurve::EaseInOut(1.f, 3.f, 2.f, 7.f);
    EXPECT_FLOAT_EQ(c.Evaluate(-5.f), 3.f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 3.f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.f), 7.f);
    EXPECT_FLOAT_EQ(c.Evaluate(100.f), 7.f);
}

TEST(AnimationCurve, EmptyOneKeyAndStackedKeysNeverDivideByZero) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1.f, 4.f}}).Evaluate(0.f), 4.f);
    // Two keys at one time: a jump, the later key wins from that time on.
    AnimationCurve jump({{0.f, 0.f}, {1.f, 1.f}, {1.f, 5.f}, {2.f, 5.f}});
    EXPECT_FLOAT_EQ(jump.Evaluate(1.f), 5.f);
    EXPECT_FLOAT_EQ(jump.Evaluate(1.5f), 5.f);
}

TEST(AnimationCurve, KeysReplacedAtRunTimeTakeEffectAtOnce) {
    AnimationCurve c = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    // Given out of order: they are kept in time order.
    c.SetKeys({{2.f, 8.f}, {0.f, 4.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(c.keys().front().time, 0.f);
    EXPECT_NEAR(c.Evaluate(1.f), 6.f, 1e-6f);
    EXPECT_EQ(c.AddKey({1.f, 0.f}), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 0.f);
}

}  // namespace
}  // namespace platform
