// The template check: clip events whose handler is missing on the animator's object.
#include "platform/animation/AnimationCheck.h"
#include "platform/animation/AnimationFixture.h"

namespace platform::testing {
namespace {

using AnimationCheckTest = AnimationTest;

TEST_F(AnimationCheckTest, ListsEveryEventWhoseHandlerTheObjectLacks) {
    // Popup handles EndAnim but not SceneChange; its chest handles nothing; the inactive glow
    // handles its own event and still gets checked.
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<EventListener>(journal, std::initializer_list<std::string>{"EndAnim"});
    popup->AddComponent<Animator>()->SetController(
        AnimatorController::Single(Clip("Open", 0.5f).Event(0.3f, "SceneChange").Event(0.5f, "EndAnim")));
    GameObject* chest = GameObject::Create("Chest", popup);
    AnimatorController chestController;
    auto open = std::make_shared<const AnimationClip>(Clip("Shine", 1.f).Event(1.f, "ShineItem"));
    chestController.State("A", open);
    chestController.State("B", open);  // one clip in two states is reported once
    chest->AddComponent<Animator>()->SetController(std::move(chestController));
    GameObject* glow = GameObject::Create("Glow", chest);
    glow->AddComponent<EventListener>(journal, std::initializer_list<std::string>{"Ping"});
    glow->AddComponent<Animator>()->SetController(
        AnimatorController::Single(Clip("Glow", 1.f).Event(0.f, "Ping").Event(0.5f, "Pong")));
    glow->SetActive(false);

    const auto missing = FindMissingAnimationHandlers(*popup);
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0].objectPath, "Popup");
    EXPECT_EQ(missing[0].handler, "SceneChange");
    EXPECT_FLOAT_EQ(missing[0].time, 0.3f);
    EXPECT_EQ(missing[1].objectPath, "Popup/Chest");
    EXPECT_EQ(missing[1].clip, "Shine");
    EXPECT_EQ(missing[1].handler, "ShineItem");
    EXPECT_EQ(missing[2].objectPath, "Popup/Chest/Glow");
    EXPECT_EQ(missing[2].handler, "Pong");
    EXPECT_NE(missing[1].Describe().find("'ShineItem'"), std::string::npos);
}

TEST_F(AnimationCheckTest, ATreeWhoseEventsAllHaveHandlersPasses) {
    GameObject* fx = GameObject::Create("Fx");
    fx->AddComponent<EventListener>(journal, std::initializer_list<std::string>{"EndAnim"});
    fx->AddComponent<Animator>()->SetController(AnimatorController::Single(Clip("Fx", 0.5f).Event(0.5f, "EndAnim")));
    EXPECT_TRUE(FindMissingAnimationHandlers(*fx).empty());
}

}  // namespace
}  // namespace platform::testing
