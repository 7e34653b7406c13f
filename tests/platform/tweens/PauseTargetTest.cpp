/*
 * Gives two objects the same half-second move, pauses one object's tweens after one frame, and
 * checks that its position holds and its handle stays active while the other tween completes.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/tweens/Tween.h"

namespace {

class PauseTargetTest : public platform::testing::EngineTest {};

TEST_F(PauseTargetTest, PausesOnlyTheTweensOfThatObjectAndKeepsThemAlive) {
    platform::GameObject* paused = platform::GameObject::Create("Paused");
    platform::GameObject* other = platform::GameObject::Create("Other");
    platform::Tween a = platform::Tweens::Move(paused->transform(), {1.f, 0.f, 0.f}, 0.5f);
    platform::Tween b = platform::Tweens::Move(other->transform(), {1.f, 0.f, 0.f}, 0.5f);
    runner.RunFrame();
    platform::Tweens::Pause(paused);
    const float x = paused->transform().position().x;
    // Sixty frames is twice what 0.5 s takes, so the unpaused tween has certainly ended.
    runner.RunFrames(60);
    EXPECT_FLOAT_EQ(paused->transform().position().x, x);
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FLOAT_EQ(other->transform().position().x, 1.f);
    EXPECT_FALSE(b.IsActive());
}

}  // namespace
