/*
 * Checks that the static counters of AnimationManager count separately, stop at zero and report a
 * stray lower, and that Tuning finds its values with and without a manager in the scene. The
 * counters are static and would carry over from one test to the next, so the fixture clears them
 * on both sides of every test.
 */
#include <gtest/gtest.h>

#include "common/AnimationManager.h"
#include "platform/EngineFixture.h"

namespace {

class AnimationManagerTest : public platform::testing::EngineTest {
protected:
    AnimationManagerTest() { AnimationManager::Clear(); }
    ~AnimationManagerTest() override { AnimationManager::Clear(); }
};

TEST_F(AnimationManagerTest, RaisesAndLowersEachCounterOnItsOwn) {
    AnimationManager::AnimCount.Raise();
    AnimationManager::AnimCount.Raise();
    AnimationManager::RainbowCount.Raise();
    AnimationManager::AnimCount.Lower();
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    EXPECT_EQ(AnimationManager::FactionCount, 0);
}

TEST_F(AnimationManagerTest, LowerAtZeroStaysZeroAndLogsOneError) {
    ExpectErrors();
    AnimationManager::FactionCount.Lower();
    // The first stray lower is logged and this one is silent, so two calls leave one error.
    AnimationManager::FactionCount.Lower();
    EXPECT_EQ(AnimationManager::FactionCount, 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("FactionCount"), std::string::npos);

    // A raise after the stray lower counts normally again.
    AnimationManager::FactionCount.Raise();
    EXPECT_EQ(AnimationManager::FactionCount, 1);
}

TEST_F(AnimationManagerTest, ClearSetsAllThreeToZeroAndReportsTheNextStrayLowerAgain) {
    ExpectErrors();
    AnimationManager::AnimCount.Raise();
    AnimationManager::RainbowCount.Raise();
    AnimationManager::FactionCount.Raise();
    AnimationManager::AnimCount.Lower();
    AnimationManager::AnimCount.Lower();  // one error
    AnimationManager::Clear();
    // Just before Clear the counters stood at 0, 1 and 1, so the sum would be 2 if it did nothing.
    EXPECT_EQ(AnimationManager::AnimCount + AnimationManager::RainbowCount + AnimationManager::FactionCount, 0);
    AnimationManager::AnimCount.Lower();
    // One error from before Clear and one from after it: Clear rearms the report but leaves the
    // log's count alone.
    EXPECT_EQ(platform::Log::ErrorCount(), 2);
}

TEST_F(AnimationManagerTest, TuningFallsBackToTheDefaultsWithoutAManager) {
    const MotionTuning& t = AnimationManager::Tuning();
    EXPECT_FLOAT_EQ(t.dropStartSpeed, 5.f);
    EXPECT_FLOAT_EQ(t.dropAcc, 11.f);
    EXPECT_FLOAT_EQ(t.dropMaxSpeed, 8.f);
    EXPECT_FLOAT_EQ(t.movingRange, 0.1f);
    EXPECT_FLOAT_EQ(t.swapSpeed, 0.2f);
    EXPECT_FLOAT_EQ(t.createBlockTime, 0.1f);
}

TEST_F(AnimationManagerTest, TuningReadsTheScenesManager) {
    auto* manager = platform::GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
    // Differs from the default of 8, so a fallback to the defaults would fail the check.
    manager->dropMaxSpeed = 12.f;
    EXPECT_FLOAT_EQ(AnimationManager::Tuning().dropMaxSpeed, 12.f);
}

}  // namespace
