// The effect templates as data: every clip event is answered on its object, every name the
// effects ask the pool or the particle table for is a registered template, and every counted
// effect lowers its busy counter exactly once.
#include "CaseNames.h"
#include "ingame/AnimEventListener.h"
#include "ingame/IngameFixture.h"
#include "platform/animation/AnimationCheck.h"
#include "platform/animation/Animator.h"

namespace ingame_testing {
namespace {

using platform::GameObject;

class EffectTemplatesTest : public IngameTest {};

TEST_F(EffectTemplatesTest, EveryClipEventOfEveryEffectTemplateHasAHandlerOnItsObject) {
    const auto names = engine.TemplateNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        GameObject* object = engine.Instantiate(name);
        ASSERT_NE(object, nullptr) << name;
        for (const auto& missing : platform::FindMissingAnimationHandlers(*object)) ADD_FAILURE() << missing.Describe();
    }
}

TEST_F(EffectTemplatesTest, TheCheckCatchesAnEndEventThatNoComponentAnswers) {
    // A counted effect whose end event is misspelt would hold the turn engine for ever.
    GameObject* broken = GameObject::Create("Broken");
    broken->AddComponent<AnimEventListener>();
    broken->AddComponent<platform::Animator>()->SetController(
        platform::AnimatorController::Single(platform::Clip("Broken", 0.5f).Event(0.5f, "EndAnimation")));

    const auto missing = platform::FindMissingAnimationHandlers(*broken);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].handler, "EndAnimation");

    platform::Log::SetQuiet(true);
    AnimationManager::AnimCount.Raise();
    runner.RunFrames(60);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    EXPECT_GE(platform::Log::ErrorCount(), 1);
}

TEST_F(EffectTemplatesTest, EveryNameTheEffectsAskForIsARegisteredTemplate) {
    for (const std::string& name : templates::PooledEffectTemplateNames())
        EXPECT_TRUE(engine.HasTemplate(name)) << name;
    for (const ParticlePrefab& row : templates::PopParticleTable())
        for (const ParticleColorMatrix& cell : row.particleColors)
            for (const std::string& name : cell.particleObj) EXPECT_TRUE(engine.HasTemplate(name)) << name;
    for (const char* name : {templates::kHintParticle, templates::kScoreStarParticle, templates::kTimeBombIceParticle,
                             templates::kTimeBombLavaParticle, templates::kHammerEffect, templates::kCrossEffect,
                             templates::kCircleEffect, templates::kRainbowEffect, templates::kRewardItemFlight})
        EXPECT_TRUE(engine.HasTemplate(name)) << name;
}

// Each counted effect, started the way the game starts it, releases exactly the count taken.
struct CountedEffect {
    const char* templateName;
    bool pooled;  // taken new from the pool; otherwise a scene object switched on
};

std::string CountedEffectName(const ::testing::TestParamInfo<CountedEffect>& param) {
    std::string name = param.param.templateName;
    for (char& c : name)
        if (c == '_') c = 'X';
    return name;
}

class CountedEffectTest : public IngameTest, public ::testing::WithParamInterface<CountedEffect> {};

TEST_P(CountedEffectTest, LowersAnimCountExactlyOnceWhenItsClipEnds) {
    MakePool();
    GameObject* booster = nullptr;
    if (!GetParam().pooled) {
        booster = engine.Instantiate(GetParam().templateName);
        ASSERT_NE(booster, nullptr);
        ASSERT_FALSE(booster->activeSelf());
    }
    // Two uses: a booster object must replay its clip when it is switched on again.
    for (int use = 0; use < 2; ++use) {
        AnimationManager::AnimCount.Raise();
        if (GetParam().pooled) {
            ASSERT_NE(pool->GetObjectForType(GetParam().templateName, false), nullptr);
        } else {
            booster->SetActive(true);
        }
        EXPECT_TRUE(RunUntil([] { return AnimationManager::AnimCount.Value() == 0; }, 300)) << "use " << use;
        runner.RunFrames(120);
        EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    }
    if (booster) {
        EXPECT_FALSE(booster->activeSelf());
    }
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
}

FB_PRINT_CASES_BY(CountedEffect, templateName)
INSTANTIATE_TEST_SUITE_P(Effects, CountedEffectTest,
                         ::testing::Values(CountedEffect{"Bomb_Bomb", true}, CountedEffect{"Rainbow_Rainbow", true},
                                           CountedEffect{templates::kHammerEffect, false},
                                           CountedEffect{templates::kCrossEffect, false},
                                           CountedEffect{templates::kCircleEffect, false},
                                           CountedEffect{templates::kRainbowEffect, false}),
                         CountedEffectName);

}  // namespace
}  // namespace ingame_testing
