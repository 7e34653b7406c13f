// The small behaviours that let an animation tidy up after itself, the sound listener, and the
// text outline.
#include "CaseNames.h"
#include "ingame/AnimationBehaviours.h"
#include "ingame/AnimationListener.h"
#include "ingame/IngameFixture.h"
#include "ingame/TextOutline.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace ingame_testing {
namespace {

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;

class AnimationBehavioursTest : public IngameTest {
protected:
    // A child whose animator plays "Show" for 0.1 s and then leaves it for "Done".
    template <class Behaviour>
    GameObject* MakeLeaving(GameObject* parent) {
        // The parent may be null, as the daily bonus and relic tests pass it; the object then
        // stands at the root of the scene.
        GameObject* object = GameObject::Create("Part", parent);
        AnimatorController c;
        // The behaviour hangs on "Show", not on "Done", so what it does is tied to leaving the
        // first state.
        c.State("Show", Clip("Show", 0.1f)).AddBehaviour<Behaviour>();
        c.State("Done");
        // An exit time of 1 is one full length of the clip: 0.1 s, or 6 frames of 1/60 s. That is
        // why the tests look after 5 frames (0.083 s, still in "Show") and again after 8 (0.133 s,
        // in "Done").
        c.Transition("Show", "Done").ExitTime(1.f);
        object->AddComponent<platform::Animator>()->SetController(std::move(c));
        return object;
    }
};

// Five behaviours run side by side, each under a parent of its own, so that none can hide the
// effect of another. SubPartActive and EventAnim act on the object that carries the animator and
// leave the parent active; the other three act on the parent.
TEST_F(AnimationBehavioursTest, LeavingAStateDeactivatesOrDestroysWhatItsBehaviourNames) {
    GameObject* parentA = GameObject::Create("A");
    GameObject* hidden = MakeLeaving<SubPartActive>(parentA);
    GameObject* parentB = GameObject::Create("B");
    GameObject* destroyed = MakeLeaving<EventAnim>(parentB);
    GameObject* parentC = GameObject::Create("C");
    MakeLeaving<DestroyParent>(parentC);
    GameObject* parentD = GameObject::Create("D");
    MakeLeaving<SetActiveParent>(parentD);
    GameObject* parentE = GameObject::Create("E");
    MakeLeaving<SetActivePerrent>(parentE);
    // Handles turn false once their object is destroyed, whereas a raw pointer would dangle. The
    // objects that are merely hidden are still alive at the end, so plain pointers do for them.
    platform::Ref<GameObject> destroyedHandle = destroyed;
    platform::Ref<GameObject> parentCHandle = parentC;

    runner.RunFrames(5);
    EXPECT_TRUE(hidden->activeSelf());  // still in "Show"
    runner.RunFrames(3);

    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(parentA->activeSelf());
    EXPECT_FALSE(destroyedHandle);
    EXPECT_TRUE(parentB->activeSelf());
    EXPECT_FALSE(parentCHandle);
    EXPECT_FALSE(parentD->activeSelf());
    EXPECT_FALSE(parentE->activeSelf());
}

// Counts the coin popup's end.
class CoinPopupProbe : public platform::Component, public ICoinPopupEnd {
public:
    explicit CoinPopupProbe(int& ends) : ends_(ends) {}
    void End() override { ++ends_; }

private:
    // The count belongs to the test because the probe is destroyed along with the popup, before
    // the final count is read.
    int& ends_;
};

TEST_F(AnimationBehavioursTest, DailyBonusStateFinishesTheCoinPopupThenDestroysIt) {
    GameObject* popup = MakeLeaving<DailyBonusEvent>(nullptr);
    int ends = 0;
    popup->AddComponent<CoinPopupProbe>(ends);
    platform::Ref<GameObject> handle = popup;
    runner.RunFrames(5);
    EXPECT_EQ(ends, 0);
    runner.RunFrames(3);
    // Exactly one: leaving the state must not report the end twice, nor may the popup go without
    // reporting it.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handle);
}

TEST_F(AnimationBehavioursTest, RelicDropStatePlaysTheRelicDropSound) {
    GameObject* sound = GameObject::Create("SoundManager");
    auto* source = sound->AddComponent<platform::AudioSource>();
    auto* manager = sound->AddComponent<SoundManager>();
    manager->SFXSource = {source};
    // The clip lasts 1 s, so a sound started at about 0.1 s is still playing when the test looks
    // at 0.133 s.
    manager->RelicDrop = platform::AudioClips::Register("RelicDropTest", 1.f);
    GameObject* relic = MakeLeaving<DropRelicSoundPlay>(nullptr);
    relic->AddComponent<AnimationListener>();

    runner.RunFrames(5);
    EXPECT_FALSE(source->isPlaying());
    runner.RunFrames(3);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AnimationBehavioursTest, AutoDestroyWaitsMinTimeWhenItExceedsMaxTime) {
    GameObject* effect = GameObject::Create("Spark");
    auto* autoDestroy = effect->AddComponent<AutoDestroy>();
    autoDestroy->minTime = 2.f;
    autoDestroy->maxTime = 1.f;
    platform::Ref<GameObject> handle = effect;
    // The delay is worked out during this first frame, from the limits set after the component was
    // added. A limit changed later would come too late for this check.
    runner.RunFrame();
    EXPECT_FLOAT_EQ(autoDestroy->destroyTime, 2.f);
    // 119 frames have now run, 1.98 s, just short of the 2 s delay. The object must go within the
    // next three frames, which leaves a little room for rounding.
    runner.RunFrames(118);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 3));
}

TEST_F(AnimationBehavioursTest, AutoDestroyPicksItsDelayWithinTheRange) {
    // The delay is drawn at random, hence the repeats. The whole loop takes 20 frames, a third of
    // a second, which is less than the shortest delay, so no spark is destroyed while the loop
    // runs.
    for (int i = 0; i < 20; ++i) {
        auto* autoDestroy = GameObject::Create("Spark")->AddComponent<AutoDestroy>();
        autoDestroy->minTime = 0.5f;
        autoDestroy->maxTime = 1.5f;
        runner.RunFrame();
        EXPECT_GE(autoDestroy->destroyTime, 0.5f);
        EXPECT_LE(autoDestroy->destroyTime, 1.5f);
    }
}

TEST_F(AnimationBehavioursTest, DestroySelfDestroysAnObjectThePoolDoesNotKnowAtOnce) {
    MakePool();
    GameObject* stray = GameObject::Create("Stray");
    stray->AddComponent<AutoDestroy>()->DestroySelf();
    // No frame has run since the call: destruction is marked at once and carried out later, so the
    // object can still be asked about it here.
    EXPECT_TRUE(stray->IsMarkedForDestroy());
    // An effect taken new from the pool ends the same way as the stray one: it is marked for
    // destruction and not kept for reuse.
    GameObject* pooled = pool->GetObjectForType("Particle_ChangeItem", false);
    pooled->AddComponent<AutoDestroy>()->DestroySelf();
    EXPECT_TRUE(pooled->IsMarkedForDestroy());
}

TEST_F(AnimationBehavioursTest, SkyAnimationEventTriggersTheSecondAnimator) {
    GameObject* sky = GameObject::Create("Sky");
    AnimatorController skyController;
    // Declares the trigger that the transition below waits for; until it is set, the sky stays in
    // "Idle".
    skyController.Trigger("ClearAnim");
    skyController.State("Idle");
    skyController.State("Clear", Clip("Clear", 1.f));
    skyController.Transition("Idle", "Clear").If("ClearAnim");
    auto* skyAnimator = sky->AddComponent<platform::Animator>();
    skyAnimator->SetController(std::move(skyController));

    GameObject* ceremony = GameObject::Create("Ceremony");
    // The clip event calls a method by name on the components of its own object, so AddAnimation
    // sits beside the ceremony's animator and holds a pointer to the sky's.
    ceremony->AddComponent<AddAnimation>()->SkyAnimator = skyAnimator;
    ceremony->AddComponent<platform::Animator>()->SetController(
        AnimatorController::Single(Clip("Ceremony", 0.5f).Event(0.1f, "SkyAnimationStart")));
    // The event is due at 0.1 s, frame 6. Two more frames let the sky's animator take its
    // transition, and "Clear" lasts 1 s, so it cannot be over yet.
    runner.RunFrames(8);
    EXPECT_TRUE(skyAnimator->IsInState("Clear"));
}

// ---- the sound listener ----

struct SoundCase {
    int number;
    // A pointer to member names the clip's slot without needing a SoundManager, so the table can
    // be checked with no scene at all. Null stands for a number that has no clip.
    SoundManager::Clip SoundManager::*field;
};

class AnimationListenerTableTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AnimationListenerTableTest, NumbersNameTheirClipsAndTheGapsNameNone) {
    EXPECT_EQ(AnimationListener::ClipField(GetParam().number), GetParam().field);
}

// The test library finds this by argument lookup and prints a failing case as, say, "sound 25" in
// place of its raw bytes. No code here calls it directly, hence the attribute.
[[maybe_unused]] void PrintTo(const SoundCase& c, std::ostream* os) { *os << "sound " << c.number; }
// The gaps at 25 and 39 are listed with the numbers on both sides, and 73 follows the last clip,
// 72, so a table shifted by one entry fails.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationListenerTableTest,
    ::testing::Values(SoundCase{0, &SoundManager::DailyBonus}, SoundCase{13, &SoundManager::BlockDestroy},
                      SoundCase{24, &SoundManager::ComboMatch}, SoundCase{25, nullptr},
                      SoundCase{26, &SoundManager::Hint}, SoundCase{38, &SoundManager::CheckMissionClear},
                      SoundCase{39, nullptr}, SoundCase{40, &SoundManager::Box},
                      SoundCase{53, &SoundManager::ChangeChameleon}, SoundCase{63, &SoundManager::RelicDrop},
                      SoundCase{66, &SoundManager::IntroSFX}, SoundCase{69, &SoundManager::PlayButtonPush},
                      SoundCase{72, &SoundManager::Bravo}, SoundCase{73, nullptr}, SoundCase{-1, nullptr}),
    casenames::ByPrint{});

class AnimationListenerTest : public IngameTest {
protected:
    AnimationListenerTest() {
        GameObject* sound = GameObject::Create("SoundManager");
        source = sound->AddComponent<platform::AudioSource>();
        manager = sound->AddComponent<SoundManager>();
        // With a single source in the list, its isPlaying alone tells whether an effect was
        // started.
        manager->SFXSource = {source};
        // Every named clip is present, so that a number playing nothing shows as silence.
        const platform::AudioClip* clip = platform::AudioClips::Register("ListenerTest", 1.f);
        for (const auto& named : SoundManager::NamedClips()) manager->*named.field = clip;
        listener = GameObject::Create("Effect")->AddComponent<AnimationListener>();
    }

    platform::AudioSource* source = nullptr;
    SoundManager* manager = nullptr;
    AnimationListener* listener = nullptr;
};

TEST_F(AnimationListenerTest, UnusedAndOutOfRangeNumbersPlayNothing) {
    // The silent numbers go first, since the source would still be busy after a real sound. Number
    // 72 then proves that this setup can be heard.
    for (int number : {25, 39, 73, -1}) listener->Play(number);
    EXPECT_FALSE(source->isPlaying());
    listener->Play(72);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AnimationListenerTest, AClipEventPlaysTheNumberItCarries) {
    manager->BlockSwap = nullptr;  // 11 has no clip: silence shows the event went to 11
    listener->gameObject().AddComponent<platform::Animator>()->SetController(
        AnimatorController::Single(Clip("Swap", 0.2f).Event(0.1f, "Play", 11).Event(0.2f, "Play", 12)));
    // Frame 7 is past the first event (0.1 s, frame 6) and before the second (0.2 s, frame 12).
    // Six more frames pass the second, which sits at the very end of the clip and must still fire.
    runner.RunFrames(7);
    EXPECT_FALSE(source->isPlaying());
    runner.RunFrames(6);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AnimationListenerTest, WithoutASoundManagerNothingHappens) {
    platform::Destroy(&manager->gameObject());
    // Destruction takes effect in this frame; without it the manager would still be found by the
    // call below. Afterwards the manager pointer must not be used.
    runner.RunFrame();
    listener->Play(5);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

// ---- the text outline ----

class TextOutlineTest : public IngameTest {
protected:
    TextOutlineTest() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        // The orthographic size is half the height of the view, so 19.2 units are visible; at 100
        // pixels each that is a screen 1920 pixels high.
        cameraObject->AddComponent<platform::Camera>()->orthographicSize = 9.6f;  // 100 pixels a unit
        text = GameObject::Create("Counter");
        mesh = text->AddComponent<platform::TextMesh>();
        mesh->text = "5";
        mesh->color = {1.f, 1.f, 1.f, 0.5f};
        auto* renderer = text->AddComponent<platform::MeshRenderer>();
        renderer->material = std::make_shared<platform::Material>();
        renderer->sortingLayerName = "Board";
        outline = text->AddComponent<TextOutline>();
        outline->pixelSize = 2.f;
        outline->correctionValue = 10;
    }

    GameObject* text = nullptr;
    platform::TextMesh* mesh = nullptr;
    TextOutline* outline = nullptr;
};

TEST_F(TextOutlineTest, EightCopiesSurroundTheTextInTheOutlineColourWithSquaredAlpha) {
    // The copies are made in the first frame, not when the component is added.
    runner.RunFrame();
    ASSERT_EQ(text->childCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        GameObject* copy = text->GetChild(i);
        EXPECT_EQ(copy->name, "outline");
        const auto* copyText = copy->GetComponent<platform::TextMesh>();
        EXPECT_EQ(copyText->text, "5");
        // The text's own alpha is 0.5, and 0.5 * 0.5 = 0.25.
        EXPECT_FLOAT_EQ(copyText->color.a, 0.25f);
        const auto* renderer = copy->GetComponent<platform::MeshRenderer>();
        EXPECT_EQ(renderer->sortingOrder, 411);
        EXPECT_EQ(renderer->sortingLayerName, "Board");
        // 2 pixels at 100 pixels a unit.
        const platform::Vector2 expected = TextOutline::CopyOffset(static_cast<int>(i)) * 0.02f;
        // The text was never moved from the origin, so a copy's world position equals its offset.
        EXPECT_NEAR(copy->transform().position().x, expected.x, 1e-4f);
        EXPECT_NEAR(copy->transform().position().y, expected.y, 1e-4f);
    }
}

TEST_F(TextOutlineTest, WidthDoublesOnlyOnLargeScreensWhenResolutionDependant) {
    outline->doubleResolution = 1024;
    // 1080 exceeds the limit of 1024, yet the width stays at 2 while the switch is off. With it
    // on, one side above the limit is enough to double it, and 1000 by 1000 stays at 2.
    EXPECT_FLOAT_EQ(outline->OutlineWidth(1080, 1000), 2.f);
    outline->resolutionDependant = true;
    EXPECT_FLOAT_EQ(outline->OutlineWidth(1080, 1000), 4.f);
    EXPECT_FLOAT_EQ(outline->OutlineWidth(1000, 1000), 2.f);
}

TEST_F(TextOutlineTest, DeadRemovesTheCopiesAndTheOutlineItself) {
    runner.RunFrame();
    // Looked up through the interface, as code that does not know the concrete class would do it.
    ITextOutline* seen = text->GetComponent<ITextOutline>();
    ASSERT_EQ(seen, outline);
    seen->Dead();
    // The removals are completed in this frame, after which both outline pointers are stale; the
    // checks therefore ask the text object again.
    runner.RunFrame();
    EXPECT_EQ(text->childCount(), 0u);
    EXPECT_EQ(text->GetComponent<TextOutline>(), nullptr);
}

TEST_F(TextOutlineTest, DeadBeforeAnyCopyExistsOnlyRemovesTheComponent) {
    // Called before any frame has run, so there are no copies to remove. The following frame must
    // not create them after all, and the text itself has to survive.
    outline->Dead();
    runner.RunFrame();
    EXPECT_EQ(text->childCount(), 0u);
    EXPECT_EQ(text->GetComponent<TextOutline>(), nullptr);
    EXPECT_NE(text->GetComponent<platform::TextMesh>(), nullptr);
}

}  // namespace
}  // namespace ingame_testing
