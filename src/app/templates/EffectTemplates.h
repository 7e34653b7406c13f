#pragma once
// The effect templates of the game scene: pop particles, the hint arrow, the score star, the
// time-bomb bursts, rockets and combination effects, the booster animations and the flights.
#include <string>
#include <vector>

#include "ingame/ParticleManager.h"
#include "platform/loop/Engine.h"

namespace templates {

// The booster animation objects the animation manager switches on (scene objects, not pooled).
inline constexpr const char* kHammerEffect = "Item_Hammer";
inline constexpr const char* kCrossEffect = "Item_Cross";
inline constexpr const char* kCircleEffect = "Item_Circle";
inline constexpr const char* kRainbowEffect = "Item_Rainbow";
// The one rewarded-booster flight object of the stage scene.
inline constexpr const char* kRewardItemFlight = "RewardAdsGetItem";
// The particle manager's single templates.
inline constexpr const char* kHintParticle = "HintParticle";
inline constexpr const char* kScoreStarParticle = "Particle_ScoreStar";
inline constexpr const char* kTimeBombIceParticle = "Particle_ActiveTimeBombIce";
inline constexpr const char* kTimeBombLavaParticle = "Particle_ActiveTimeBombLava";

// The templates the pooled object store must list; the effects take and return them by name.
const std::vector<std::string>& PooledEffectTemplateNames();
// The pop-particle table: a row per kind, a template per colour and hit-point level.
std::vector<ParticlePrefab> PopParticleTable();
// The scene values of the particle manager: the table and the four single templates.
void ConfigureParticleManager(ParticleManager& manager);

void RegisterEffectTemplates(platform::Engine& engine);

}  // namespace templates
