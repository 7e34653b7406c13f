// The lightning and rainbow effects: a lightning line's growth, arrival, hold and release; the
// colour bomb's effect object with its scrolling materials; the tutorial lightning; the double
// rainbow's approach and the UI rainbow's trail heads.
#include <memory>
#include <string>

#include "app/templates/LightningTemplates.h"
#include "board/GameBlock.h"
#include "board/LightningEffects.h"
#include "ingame/AnimEventListener.h"
#include "ingame/CameraShake.h"
#include "ingame/IngameFixture.h"
#include "ingame/effects/AnimationLightning.h"
#include "ingame/effects/LightningAnimScript.h"
#include "ingame/effects/LightningLine.h"
#include "ingame/effects/LineRendererManager.h"
#include "ingame/effects/RainbowEffects.h"
#include "platform/animation/Animator.h"
#include "platform/render/Lines.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::Vector3;

// Tolerance for values built up from float steps. Final positions are compared exactly, because an
// effect that arrives is set to its end point and does not stop near it.
constexpr float kNear = 1e-4f;

// Runs the effects on the simulated clock, 60 frames to the second, and counts frames to check
// their timing. For a lightning line the tests raise the sender's counter, name the two blocks and
// the new id with SetBossBlock, then start the run with RendererSetting. The line grows, turns the
// target on arrival and lowers the counter when it lets go. The fixtures derived from this one add
// the objects for the colour bomb, the double rainbow and the trail heads.
class LightningEffectsTest : public IngameTest {
protected:
    // The position is set first, so a block stands in its place before Init and Setting run. The
    // colour and the last two arguments are the same for all blocks here; the tests differ in id
    // and position.
    GameBlock* MakeBlock(const std::string& name, Vector3 position, EID id) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* block = object->AddComponent<GameBlock>();
        block->Init();
        block->Setting(EColor::RED, id, 1, 0);
        return block;
    }

    // Instantiates the template directly and not through the pool, so no owner takes the line
    // back. EXPECT_NE is used because GoogleTest's ASSERT macros do not compile in a function that
    // returns a value; the caller gets null on failure.
    LightningLine* MakeLine() {
        GameObject* object = engine.Instantiate(kRainbowLineTemplate);
        EXPECT_NE(object, nullptr);
        return object ? object->GetComponent<LightningLine>() : nullptr;
    }

    // Point 1 is the growing end and point 0 stays with the sender.
    static Vector3 Head(const LightningLine& line) { return line.mLineRenderer.Get()->GetPosition(1); }
    // Counts sprite renderers by the name of their object. For the arrival particle, 0 means that
    // it has not appeared yet or has already removed itself.
    static int LiveNamed(const std::string& name) {
        int n = 0;
        for (auto* particle : platform::FindObjectsOfType<platform::SpriteRenderer>())
            if (particle->gameObject().name == name) ++n;
        return n;
    }
};

// ---- the lightning line ----

TEST_F(LightningEffectsTest, ALineToASpecialTargetGrowsHoldsAndReleasesButTheTargetKeepsItsKind) {
    GameBlock* sender = MakeBlock("Sender", {0.f, 0.f, 0.f}, EID::COLOR_BOMB);
    GameBlock* target = MakeBlock("Target", {2.4f, 0.f, 0.f}, EID::HORIZONTAL);
    LightningLine* line = MakeLine();
    ASSERT_NE(line, nullptr);
    // The line lowers this counter but does not raise it, so the caller does so before the start.
    // The drop to 0 is what the test takes as the release.
    sender->RainbowLightningCount = 1;
    line->SetBossBlock(sender, target, EID::RHOMBUS);
    line->RendererSetting(sender->transform(), target->transform(), GameBlock::kRainbowLineMoveTime);
    // Starting the line does not move the head yet; growth begins with the next frame.
    EXPECT_EQ(Head(*line), Vector3::Zero());
    EXPECT_EQ(line->mLineRenderer_Child.Get()->GetPosition(1), Vector3::Zero());

    // The first growth step (1/12 of 0.2 s) at the end of the next frame; the child draws along.
    runner.RunFrame();
    // The distance is 2.4 and the growth has 12 steps, so one step is 2.4 / 12 = 0.2. Six frames
    // bring the head to 1.2, half the way.
    EXPECT_NEAR(Head(*line).x, 0.2f, kNear);
    EXPECT_NEAR(line->mLineRenderer_Child.Get()->GetPosition(1).x, 0.2f, kNear);
    runner.RunFrames(5);
    EXPECT_NEAR(Head(*line).x, 1.2f, kNear);

    // Six frames have already run, 1 + 5, and the count goes on from there. The limit of 60 makes
    // a particle that never appears fail the checks below instead of looping forever.
    int frames = 6;
    while (LiveNamed(templates::kRainbowLineParticle) == 0 && frames < 60) {
        runner.RunFrame();
        ++frames;
    }
    // Arrival after about 0.2 s: full length, the particle at the target, the target unchanged.
    EXPECT_NEAR(frames / 60.f, 0.2f, 1.5f / 60.f);
    EXPECT_EQ(Head(*line), Vector3(2.4f, 0.f, 0.f));
    // The line carries RHOMBUS, but a target that is already special keeps its own id. The counter
    // is still 1 here because the line is holding and has not let go.
    EXPECT_EQ(target->ID(), EID::HORIZONTAL);
    EXPECT_EQ(sender->RainbowLightningCount, 1);

    while (sender->RainbowLightningCount != 0 && frames < 60) {
        runner.RunFrame();
        ++frames;
    }
    // Release comes about 0.3 s after the start, so the hold lasts about 0.1 s. The margin of one
    // and a half frames allows the change to be seen a frame early or late.
    EXPECT_NEAR(frames / 60.f, 0.3f, 1.5f / 60.f);
    EXPECT_EQ(Head(*line), Vector3(2.4f, 0.f, 0.f));
    runner.RunFrames(30);
    // Half a second later the counter is still 0, so the line reported back once and did not push
    // it to -1.
    EXPECT_EQ(sender->RainbowLightningCount, 0);
    // The particle removes itself.
    EXPECT_EQ(LiveNamed(templates::kRainbowLineParticle), 0);
}

TEST_F(LightningEffectsTest, APlainTargetTakesTheLinesIdOnArrival) {
    GameBlock* sender = MakeBlock("Sender", {0.f, 0.f, 0.f}, EID::COLOR_BOMB);
    GameBlock* target = MakeBlock("Target", {0.8f, 0.f, 0.f}, EID::NORMAL);
    LightningLine* line = MakeLine();
    sender->RainbowLightningCount = 1;
    line->SetBossBlock(sender, target, EID::X);
    line->RendererSetting(sender->transform(), target->transform(), GameBlock::kRainbowLineMoveTime);
    // Eleven of the twelve growth steps are done, so the target must still be NORMAL. The change
    // is then due within three more frames.
    runner.RunFrames(11);
    EXPECT_EQ(target->ID(), EID::NORMAL);
    EXPECT_TRUE(runner.RunUntil([&] { return target->ID() == EID::X; }, 3));
}

TEST_F(LightningEffectsTest, BothEndsFollowTheirBlocksWhileTheLineRuns) {
    GameBlock* sender = MakeBlock("Sender", {0.f, 0.f, 0.f}, EID::COLOR_BOMB);
    GameBlock* target = MakeBlock("Target", {1.f, 0.f, 0.f}, EID::NORMAL);
    LightningLine* line = MakeLine();
    sender->RainbowLightningCount = 1;
    line->SetBossBlock(sender, target, EID::NORMAL);
    line->RendererSetting(sender->transform(), target->transform(), GameBlock::kRainbowLineMoveTime);
    runner.RunFrames(3);
    // Both blocks move after 3 frames, while the line is still growing. The run of 16 more goes
    // past the arrival at about frame 12, and the ends must match the new positions, not those
    // given at the start.
    target->transform().SetPosition({1.f, -2.f, 0.f});
    sender->transform().SetPosition({0.5f, 0.f, 0.f});
    runner.RunFrames(16);
    EXPECT_EQ(line->mLineRenderer.Get()->GetPosition(0), Vector3(0.5f, 0.f, 0.f));
    EXPECT_EQ(Head(*line), Vector3(1.f, -2.f, 0.f));
}

TEST_F(LightningEffectsTest, ABombCreatorsLineIsReleasedInItsArrivalFrame) {
    GameBlock* sender = MakeBlock("Creator", {0.f, 0.f, 0.f}, EID::CREATOR_BOMB);
    GameBlock* target = MakeBlock("Target", {0.8f, 0.f, 0.f}, EID::NORMAL);
    LightningLine* line = MakeLine();
    sender->RainbowLightningCount = 1;
    line->SetBossBlock(sender, target, EID::VERTICAL);
    // The move time of 0.42 s is about 25 frames, well inside the limit of 60 below.
    line->RendererSetting(sender->transform(), target->transform(), 0.42f);
    ASSERT_TRUE(runner.RunUntil([&] { return target->ID() != EID::NORMAL; }, 60));
    // The line was given VERTICAL, yet either of the two straight kinds is accepted for a bomb
    // creator.
    EXPECT_TRUE(target->ID() == EID::HORIZONTAL || target->ID() == EID::VERTICAL);
    // Read with no further frame after the target changed, so there is no hold here, unlike the
    // 0.1 s of a colour bomb's line.
    EXPECT_EQ(sender->RainbowLightningCount, 0);
}

TEST_F(LightningEffectsTest, ALineWhoseSenderIsGoneStillTurnsItsTargetAndCallsNobodyBack) {
    GameBlock* sender = MakeBlock("Sender", {0.f, 0.f, 0.f}, EID::COLOR_BOMB);
    GameBlock* target = MakeBlock("Target", {0.8f, 0.f, 0.f}, EID::NORMAL);
    LightningLine* line = MakeLine();
    platform::Ref<LightningLine> handle = line;
    line->SetBossBlock(sender, target, EID::RHOMBUS);
    line->RendererSetting(sender->transform(), target->transform(), GameBlock::kRainbowLineMoveTime);
    runner.RunFrames(4);
    // After 4 frames the line is about a third of the way. From here it has to finish without the
    // sender's transform and without a counter to lower.
    platform::Destroy(&sender->gameObject());
    runner.RunFrames(30);
    EXPECT_EQ(target->ID(), EID::RHOMBUS);
    EXPECT_TRUE(handle);  // its owner gives it back; the line itself stays
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(LightningEffectsTest, TheGradientOfAnIdleLineScrollsBackEveryFrameAndWraps) {
    LightningLine* line = MakeLine();
    platform::LineRenderer* renderer = line->mLineRenderer.Get();
    const platform::Color red(1.f, 0.f, 0.f), green(0.f, 1.f, 0.f);
    // The two times are chosen so that one key wraps and the other only shifts. A frame moves the
    // keys back by 0.1: 0.5 becomes 0.4, while 0.05 falls below 0 and comes round to 0.95.
    renderer->colorGradient.SetKeys({{red, 0.05f}, {green, 0.5f}}, {{1.f, 0.f}, {0.2f, 1.f}});

    runner.RunFrame();
    const auto& keys = renderer->colorGradient.colorKeys();
    ASSERT_EQ(keys.size(), 2u);
    // The keys stay sorted by time, so the wrapped red key is now the last one and green the
    // first.
    EXPECT_EQ(keys[0].color, green);
    EXPECT_NEAR(keys[0].time, 0.4f, kNear);
    EXPECT_EQ(keys[1].color, red);
    EXPECT_NEAR(keys[1].time, 0.95f, kNear);
    // Only the colour keys scroll; the alpha keys keep their values and times.
    ASSERT_EQ(renderer->colorGradient.alphaKeys().size(), 2u);
    EXPECT_EQ(renderer->colorGradient.alphaKeys()[1].alpha, 0.2f);
    EXPECT_EQ(renderer->colorGradient.alphaKeys()[1].time, 1.f);

    runner.RunFrames(5);
    // Five more steps take red from 0.95 to 0.45. Green has wrapped in the meantime, which makes
    // red the first key again.
    EXPECT_NEAR(renderer->colorGradient.colorKeys()[0].time, 0.45f, kNear);  // 0.95 - 0.5
}

// ---- the colour bomb's effect object ----

class RainbowAnimTest : public LightningEffectsTest {
protected:
    // The children are made before the component is added, so it starts with them in place.
    // Managers made in one test share the same material, and so its offset.
    LineRendererManager* MakeManager(int children) {
        GameObject* object = GameObject::Create("RainbowAnim");
        for (int i = 0; i < children; ++i) GameObject::Create("Child" + std::to_string(i), object);
        auto* manager = object->AddComponent<LineRendererManager>();
        manager->LightningMat = {material};
        return manager;
    }
    // The fixture keeps its own reference, so the offset can still be read after the effect that
    // scrolled it is gone.
    std::shared_ptr<platform::Material> material = std::make_shared<platform::Material>();
};

TEST_F(RainbowAnimTest, DestroyChildKeepsOnlyTheFirstChildAndResetsTheOffsets) {
    // With one child there is nothing to remove; with three, children 1 and 2 are marked and child
    // 0 stays. The offset starts away from zero in both rounds so that the reset shows.
    for (int children : {1, 3}) {
        LineRendererManager* manager = MakeManager(children);
        material->mainTextureOffset = {0.25f, 0.5f};
        manager->DestroyChild();
        const GameObject& object = manager->gameObject();
        EXPECT_FALSE(object.GetChild(0)->IsMarkedForDestroy()) << children;
        for (int i = 1; i < children; ++i)
            EXPECT_TRUE(object.GetChild(static_cast<std::size_t>(i))->IsMarkedForDestroy());
        EXPECT_EQ(material->mainTextureOffset, platform::Vector2(0.f, 0.f)) << children;
    }
}

TEST_F(RainbowAnimTest, DestroyingTheEffectResetsTheOffsetsToo) {
    LineRendererManager* manager = MakeManager(1);
    material->mainTextureOffset = {0.25f, 0.5f};
    // DestroyChild is not called here. The reset has to come from the destruction itself, which
    // the next frame carries out.
    platform::Destroy(&manager->gameObject());
    runner.RunFrame();
    EXPECT_EQ(material->mainTextureOffset, platform::Vector2(0.f, 0.f));
}

TEST_F(RainbowAnimTest, AnOffsetOfNineTenthsWrapsToZeroOnTheNextStep) {
    MakeManager(1);
    material->mainTextureOffset = {0.25f, 0.9f};
    runner.RunFrame();  // the first step as the object starts
    // Only y scrolls; x keeps its 0.25. From 0.9 the next value is exactly 0 and not the remainder
    // of an addition.
    EXPECT_EQ(material->mainTextureOffset, platform::Vector2(0.25f, 0.f));
    runner.RunFrames(5);  // 0.07 s later the next step
    // Five frames are about 0.083 s, enough for one step of 0.167 at 0.07 s but not for a second
    // at 0.14 s.
    EXPECT_NEAR(material->mainTextureOffset.y, 0.167f, kNear);
    EXPECT_EQ(material->mainTextureOffset.x, 0.25f);
}

TEST_F(RainbowAnimTest, TheEffectFollowsItsParentUntilTheParentIsCleared) {
    LineRendererManager* manager = MakeManager(1);
    GameObject* bomb = GameObject::Create("Bomb");
    bomb->transform().SetPosition({1.f, 2.f, 0.f});
    manager->SetParentsTransform(&bomb->transform());
    runner.RunFrame();
    EXPECT_EQ(manager->transform().position(), Vector3(1.f, 2.f, 0.f));
    // Clearing the parent keeps the last position taken over. The bomb's later move to (5, 5) must
    // not reach the effect, which stays at (1, 2).
    manager->SetParentsTransform(nullptr);
    bomb->transform().SetPosition({5.f, 5.f, 0.f});
    runner.RunFrame();
    EXPECT_EQ(manager->transform().position(), Vector3(1.f, 2.f, 0.f));
}

TEST_F(RainbowAnimTest, TheTemplateShakesTheBoardAsItStartsAndEndsItselfAfterEnd) {
    MakePool();
    GameObject* board = GameObject::Create("Board");
    // The board is the object to be shaken, so a position away from zero after two frames is the
    // sign that the effect started a shake.
    GameObject::Create("CameraShake")->AddComponent<CameraShake>()->SetObject(board);
    platform::Ref<GameObject> anim = pool->GetObjectForType(kRainbowAnimTemplate, false);
    ASSERT_TRUE(anim);
    runner.RunFrames(2);
    EXPECT_NE(board->transform().position(), Vector3::Zero());

    // Two seconds without the End trigger, to show that the effect does not run out by itself.
    runner.RunFrames(120);
    EXPECT_TRUE(anim);  // it lives until it is told to end
    anim->GetComponent<platform::Animator>()->SetTrigger("End");
    // Its 0.3 s clip ends by giving it back to the store, which destroys copies taken new.
    runner.RunFrames(15);
    // Fifteen frames are 0.25 s, short of the 0.3 s clip, so the object must still be there. The
    // six further frames reach 0.35 s, by which time it has to be gone.
    EXPECT_TRUE(anim);
    EXPECT_TRUE(runner.RunUntil([&] { return !anim; }, 6));
}

TEST_F(RainbowAnimTest, TheRainbowStateWithoutAnEventListenerShakesNothing) {
    GameObject* board = GameObject::Create("Board");
    GameObject::Create("CameraShake")->AddComponent<CameraShake>()->SetObject(board);
    GameObject* object = GameObject::Create("Plain");
    platform::AnimatorController c;
    // The controller has this single state, so the behaviour is entered as soon as the animator
    // starts. The object has no event listener to pass the shake on, so the board must stay at
    // zero.
    c.State("Rainbow", platform::Clip("Rainbow", 1.f)).AddBehaviour<NormalRainbowControll>();
    object->AddComponent<platform::Animator>()->SetController(std::move(c));
    runner.RunFrames(2);
    EXPECT_EQ(board->transform().position(), Vector3::Zero());
}

// ---- the tutorial lightning ----

TEST_F(LightningEffectsTest, TheTutorialLightningRunsItsHeadLightsTheParticleAndDrawsInItsTail) {
    GameObject* object = GameObject::Create("Lightning");
    object->AddComponent<platform::LineRenderer>();
    GameObject* particle = GameObject::Create("Particle", object);
    // Switched off first, so that finding it active later is the work of the lightning.
    particle->SetActive(false);
    auto* lightning = object->AddComponent<AnimationLightning>();
    lightning->mStartPosition = {0.f, 0.f, 0.f};
    lightning->mEndPosition = {1.f, 0.f, 0.f};
    lightning->Speed = 6.f;  // 0.1 a frame
    lightning->ParticleEndTime = 0.5f;
    lightning->Particle = particle;
    lightning->StartLightningAnimation();
    platform::LineRenderer* line = lightning->mLineRenderer.Get();
    ASSERT_NE(line, nullptr);

    runner.RunFrames(5);
    EXPECT_NEAR(line->GetPosition(1).x, 0.5f, kNear);
    EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
    EXPECT_FALSE(particle->activeSelf());
    runner.RunFrames(6);
    // Eleven frames at 0.1 would make 1.1, but the head stops exactly at the end point. The
    // particle is moved there as it is switched on.
    EXPECT_EQ(line->GetPosition(1), Vector3(1.f, 0.f, 0.f));
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_EQ(particle->transform().localPosition, Vector3(1.f, 0.f, 0.f));

    // The head runs for 0.5 s, then the tail follows at the same speed and the object goes off.
    runner.RunFrames(18);
    // 5 + 6 + 18 = 29 frames have run, one short of the 0.5 s after which the tail starts.
    EXPECT_NEAR(line->GetPosition(0).x, 0.f, kNear);
    runner.RunFrames(5);
    // The margin accepts three or four steps of 0.1, so the check does not depend on the exact
    // frame in which the tail sets off.
    EXPECT_NEAR(line->GetPosition(0).x, 0.35f, 0.11f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(runner.RunUntil([&] { return !object->activeSelf(); }, 10));
    EXPECT_FALSE(particle->activeSelf());
}

// ---- the double rainbow ----

class DoubleRainbowTest : public LightningEffectsTest {
protected:
    DoubleRainbowTest() {
        GameObject* object = GameObject::Create("DoubleRainbow");
        rainbow = object->AddComponent<DoubleRainbowControll>();
        rainbow->rainbowPart_0 = GameObject::Create("Part0", object);
        rainbow->rainbowPart_1 = GameObject::Create("Part1", object);
        platform::AnimatorController c;
        // A small controller in place of the real clip: the Start trigger leads from Idle to
        // Started, so reaching Started shows that the rainbow fired the trigger.
        c.Trigger("Start");
        c.State("Idle");
        c.State("Started");
        c.Transition("Idle", "Started").If("Start");
        animator = object->AddComponent<platform::Animator>();
        animator->SetController(std::move(c));
        first = GameObject::Create("First");
        second = GameObject::Create("Second");
        // With the first object at the origin this puts the midpoint at (1, 2), where x and y
        // differ and cannot be mixed up unnoticed.
        second->transform().SetPosition({2.f, 4.f, 0.f});
    }
    DoubleRainbowControll* rainbow = nullptr;
    platform::Animator* animator = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

TEST_F(DoubleRainbowTest, StartedWithTimeZeroItStartsAtOnceWithoutMovingTheHalves) {
    rainbow->StartAnimation(first->transform(), second->transform(), 0.f);
    // The midpoint is worked out even when there is no approach. The halves stay at the two given
    // objects, and only the first half is left visible.
    EXPECT_EQ(rainbow->midPosition, platform::Vector2(1.f, 2.f));
    EXPECT_TRUE(rainbow->rainbowPart_0->activeSelf());
    EXPECT_FALSE(rainbow->rainbowPart_1->activeSelf());
    runner.RunFrame();
    EXPECT_TRUE(animator->IsInState("Started"));
    EXPECT_EQ(rainbow->rainbowPart_0->transform().position(), Vector3::Zero());
    EXPECT_EQ(rainbow->rainbowPart_1->transform().position(), Vector3(2.f, 4.f, 0.f));
}

TEST_F(DoubleRainbowTest, TheHalvesEaseIntoTheirMidpointAndThenTheClipStarts) {
    rainbow->StartAnimation(first->transform(), second->transform(), 0.15f);
    // The approach takes 0.15 s, which is 9 frames. After 4 the half must be strictly between its
    // start and the midpoint, and the 6 below carry it past the end.
    runner.RunFrames(4);
    const Vector3 halfway = rainbow->rainbowPart_0->transform().position();
    EXPECT_GT(halfway.x, 0.f);
    EXPECT_LT(halfway.x, 1.f);
    EXPECT_FALSE(animator->IsInState("Started"));
    runner.RunFrames(6);
    EXPECT_EQ(rainbow->rainbowPart_0->transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(rainbow->rainbowPart_1->transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_TRUE(runner.RunUntil([&] { return animator->IsInState("Started"); }, 2));
}

// ---- the UI rainbow and its trail heads ----

class TrailHeadTest : public LightningEffectsTest {
protected:
    // The trail's time matters because the head takes over its ParticleEndTime from it. The
    // particle starts inactive, and the fixture remembers only the one made last.
    LightningAnimScript* MakeHead(GameObject* object, float trailTime, float speed) {
        object->AddComponent<platform::TrailRenderer>()->time = trailTime;
        particle = GameObject::Create("Particle", object);
        particle->SetActive(false);
        auto* head = object->AddComponent<LightningAnimScript>();
        head->Speed = speed;
        head->Particle = particle;
        return head;
    }
    GameObject* particle = nullptr;
};

TEST_F(TrailHeadTest, AHeadAlreadyAtItsEndLightsItsParticleFirstAndKeepsItUntilTheTrailRunsOut) {
    GameObject* object = GameObject::Create("Head");
    LightningAnimScript* head = MakeHead(object, 0.25f, 1.f);
    // Start and end are the same point, so the head arrives in its first frame and must light the
    // particle without having moved.
    head->SetStartPosition({1.f, 1.f});
    head->SetEndPosition({1.f, 1.f});
    runner.RunFrame();
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_NEAR(head->ParticleEndTime, 0.25f, kNear);
    // The trail lasts 0.25 s, which is 15 frames. Fourteen have now run, so particle and component
    // must both still be there.
    runner.RunFrames(13);
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_NE(object->GetComponent<LightningAnimScript>(), nullptr);
    // Then the movement component goes; the object and its particle stay.
    EXPECT_TRUE(runner.RunUntil([&] { return object->GetComponent<LightningAnimScript>() == nullptr; }, 4));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_EQ(object->transform().localPosition, Vector3(1.f, 1.f, 0.f));
}

TEST_F(TrailHeadTest, TheTutorialHeadSwitchesItselfAndItsParticleOffAtTheEnd) {
    GameObject* object = GameObject::Create("Head");
    LightningAnimScript* head = MakeHead(object, 0.2f, 30.f);  // half a unit a frame
    head->SetStartPosition({0.f, 0.f});
    // This way of setting the end also decides how the head finishes: the object is switched off
    // and keeps its component. With SetEndPosition the component is removed and the object stays
    // active.
    head->SetEndPosition_Tutorial({1.f, 0.f});
    runner.RunFrame();
    // A speed of 30 at 60 frames a second is 0.5 a frame, so the distance of 1 takes two frames
    // and the particle lights in the second.
    EXPECT_NEAR(object->transform().localPosition.x, 0.5f, kNear);
    EXPECT_FALSE(particle->activeSelf());
    runner.RunFrame();
    EXPECT_TRUE(particle->activeSelf());
    // After arrival the trail's 0.2 s are about 12 frames, so 15 are enough to see the object go
    // off.
    EXPECT_TRUE(runner.RunUntil([&] { return !object->activeSelf(); }, 15));
    EXPECT_FALSE(particle->activeSelf());
    EXPECT_NE(object->GetComponent<LightningAnimScript>(), nullptr);
}

TEST_F(TrailHeadTest, ARainbowWithoutARainbowLineTemplateSendsNothing) {
    MakePool();
    auto* rainbow = GameObject::Create("Rainbow")->AddComponent<Rainbow>();
    rainbow->ActiveLightning({1.f, 1.f}, nullptr);
    // The store lists the pooled effects but no rainbow line here. The request has to end without
    // a new child and without an error report.
    EXPECT_EQ(effects->childCount(), 0u);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(TrailHeadTest, ARainbowSendsATrailHeadFromItsAnchoredPositionToThePoint) {
    MakePool();
    // Speed 60 is one unit a frame. The template must be known to the engine and also listed in
    // the store, with one entry added to each of the three parallel lists.
    engine.RegisterTemplate(Rainbow::kLineTemplate, [this](GameObject& o) { MakeHead(&o, 1.f, 60.f); });
    pool->_objectTemplates.emplace_back(Rainbow::kLineTemplate);
    pool->_objectParents.emplace_back(effects);
    pool->_amountToBuffer.push_back(0);

    GameObject* object = GameObject::Create("Rainbow");
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->anchoredPosition = {3.f, 4.f};
    auto* rainbow = object->AddComponent<Rainbow>();
    rainbow->_rectTransform = rect;
    rainbow->Setting({2, 5});
    EXPECT_EQ(rainbow->_matrix, (MapCell{2, 5}));

    rainbow->ActiveLightning({3.f, 0.f}, nullptr);
    GameObject* line = effects->FindChild(Rainbow::kLineTemplate);
    ASSERT_NE(line, nullptr);
    // The head starts at the rainbow's anchored position, taken over as a local position under the
    // effects object.
    EXPECT_EQ(line->transform().localPosition, Vector3(3.f, 4.f, 0.f));
    // From (3, 4) to (3, 0) is 4 units, so 4 frames are enough. The fifth shows that the head
    // stays on the end point.
    runner.RunFrames(5);
    EXPECT_EQ(line->transform().localPosition, Vector3(3.f, 0.f, 0.f));
}

}  // namespace
}  // namespace ingame_testing
