// Animation events of effect objects: counter releases at the clip's end, follow-up particles,
// board shakes and the return to the pool.
#include "ingame/AnimEventListener.h"
#include "ingame/CameraShake.h"
#include "ingame/IngameFixture.h"
#include "ingame/ShiningItem.h"
#include "platform/animation/Animator.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class AnimEventListenerTest : public IngameTest {
protected:
    // The board object the shakes move, at rest at (1, 2).
    GameObject* MakeShakingBoard() {
        GameObject* board = GameObject::Create("Board");
        board->transform().SetPosition({1.f, 2.f, 0.f});
        GameObject::Create("CameraShake")->AddComponent<CameraShake>()->SetObject(board);
        return board;
    }

    // Copies of a template under the effects parent, live ones only.
    int LiveCopies(const std::string& name) const {
        int n = 0;
        for (const auto& child : effects->children())
            if (child->name == name && !child->IsMarkedForDestroy() && child->activeSelf()) ++n;
        return n;
    }
};

TEST_F(AnimEventListenerTest, DoubleRhombusReleasesAnimCountOnTheFrameItsClipEnds) {
    // The clip is 1 s long with its end event at 1 s: 60 frames of 1/60 s.
    MakePool();
    AnimationManager::AnimCount.Raise();
    GameObject* effect = pool->GetObjectForType("Bomb_Bomb", false);
    ASSERT_NE(effect, nullptr);
    platform::Ref<GameObject> handle = effect;

    runner.RunFrames(59);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    EXPECT_TRUE(handle);
    runner.RunFrame();
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    // Its last event gave it back to the pool, which destroys effects taken new.
    EXPECT_FALSE(handle);
}

TEST_F(AnimEventListenerTest, DoubleRhombusBurstStartsItsParticleThereAndShakesTheBoard) {
    MakePool();
    GameObject* board = MakeShakingBoard();
    AnimationManager::AnimCount.Raise();
    GameObject* effect = pool->GetObjectForType("Bomb_Bomb", false);
    effect->transform().SetPosition({3.f, -1.f, 0.f});

    runner.RunFrames(23);  // the burst event sits at 0.4 s
    EXPECT_EQ(LiveCopies("BigBombParticle"), 0);
    runner.RunFrames(2);
    ASSERT_EQ(LiveCopies("BigBombParticle"), 1);
    EXPECT_EQ(effects->FindChild("BigBombParticle")->transform().position(), Vector3(3.f, -1.f, 0.f));
    EXPECT_NE(board->transform().position(), Vector3(1.f, 2.f, 0.f));

    // The shake (0.3 s) runs out before the clip ends; the board is back at rest.
    runner.RunFrames(40);
    EXPECT_EQ(board->transform().position(), Vector3(1.f, 2.f, 0.f));
}

TEST_F(AnimEventListenerTest, DoubleRainbowBurstStartsItsParticle) {
    MakePool();
    AnimationManager::AnimCount.Raise();
    pool->GetObjectForType("Rainbow_Rainbow", false);
    EXPECT_TRUE(RunUntil([&] { return LiveCopies("Particle_DoubleRainbow") == 1; }, 60));
}

TEST_F(AnimEventListenerTest, EndAnimLowersTheCountAndNeverBelowZero) {
    GameObject* object = GameObject::Create("Effect");
    auto* listener = object->AddComponent<AnimEventListener>();
    AnimationManager::AnimCount.Raise();
    AnimationManager::AnimCount.Raise();
    listener->EndAnim();
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    listener->EndAnim();
    platform::Log::SetQuiet(true);
    listener->EndAnim();
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
}

TEST_F(AnimEventListenerTest, SetActiveFalseDestroysAPoolTemplateAndOnlyHidesAnythingElse) {
    MakePool();
    GameObject* rocket = pool->GetObjectForType("RocketH0", false);
    platform::Ref<GameObject> rocketHandle = rocket;
    GameObject* booster = GameObject::Create("Item_Hammer");
    booster->AddComponent<AnimEventListener>()->SetActiveFalse();
    rocket->GetComponent<AnimEventListener>()->SetActiveFalse();
    runner.RunFrame();

    EXPECT_FALSE(rocketHandle);
    ASSERT_FALSE(booster->IsMarkedForDestroy());
    EXPECT_FALSE(booster->activeSelf());
}

TEST_F(AnimEventListenerTest, RocketClipShakesTheBoardBrieflyAndReturnsTheRocket) {
    MakePool();
    GameObject* board = MakeShakingBoard();
    GameObject* rocket = pool->GetObjectForType("RocketH5", false);
    platform::Ref<GameObject> handle = rocket;
    rocket->GetComponent<platform::Animator>()->SetTrigger("NotX");
    runner.RunFrame();
    EXPECT_NE(board->transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 60));
    EXPECT_EQ(board->transform().position(), Vector3(1.f, 2.f, 0.f));
}

TEST_F(AnimEventListenerTest, BoardShakingWithoutAShakeComponentDoesNothing) {
    AnimEventListener::BoardShaking(0.5f, 0.05f);
    runner.RunFrames(3);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(AnimEventListenerTest, ShineItemStartsTheShineOfTheFirstChild) {
    GameObject* popup = GameObject::Create("Star");
    auto* listener = popup->AddComponent<AnimEventListener>();
    GameObject* child = GameObject::Create("Shine", popup);
    auto* renderer = child->AddComponent<platform::SpriteRenderer>();
    renderer->material = std::make_shared<platform::Material>();
    auto* shine = child->AddComponent<ShiningItem>();
    runner.RunFrame();  // the item takes its renderer when it starts

    listener->ShineItem();
    EXPECT_FLOAT_EQ(renderer->material->GetFloat("_Width"), shine->width);
}

}  // namespace
}  // namespace ingame_testing
