#include "app/templates/EffectTemplates.h"

#include <memory>

#include "app/templates/LightningTemplates.h"
#include "common/DynamicObjectPool.h"
#include "ingame/AnimEventListener.h"
#include "ingame/AnimationListener.h"
#include "ingame/Highlight.h"
#include "ingame/Moving.h"
#include "ingame/RewardAdsGetItem.h"
#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyActive;
using platform::KeyRotation;
using platform::KeyScale;
using platform::ParticleSystem;

namespace templates {

namespace {

constexpr int kEffectOrder = 500;  // above the blocks (400) and their lifted parts stay above that
constexpr float kPopLifetime = 0.5f;
constexpr int kHitPointLevels = 5;  // pop particles for 0 to 4 hit points left

// Sound numbers of the booster clips (the sound table of AnimationListener).
constexpr int kSoundBombCircle = 17;
constexpr int kSoundBombCross = 18;
constexpr int kSoundBombRainbow = 22;
constexpr int kSoundUseHammer = 28;

constexpr EColor kColors[] = {EColor::RED,    EColor::YELLOW, EColor::GREEN, EColor::BLUE,
                              EColor::PURPLE, EColor::ORANGE, EColor::NONE};
constexpr EColor kBlockColors[] = {EColor::RED,  EColor::YELLOW, EColor::GREEN,
                                   EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

// Obstacles whose pop particle does not depend on their colour.
constexpr EID kPlainObstacles[] = {
    EID::BOX,          EID::OAK,          EID::GOLD,
    EID::ICE,          EID::BIG_SIDE,     EID::BIG_SIDE_DIRECTION,
    EID::LAVA,         EID::JAIL,         EID::BANDAGE,
    EID::TABLET_FLOOR, EID::SHIELD,       EID::RELIC_IN_INVISIBLE_BOX,
    EID::ACTINIARIA,   EID::CLAM,         EID::METAL_BOX,
    EID::TURN_BOX,     EID::FIZZ,         EID::DOUBLE,
    EID::CONNECTION,   EID::CREATOR_LAVA, EID::CREATOR_BOMB,
    EID::METAL_OAK,    EID::FACTION,
};
// Obstacles that burst in their own colour.
constexpr EID kColoredObstacles[] = {EID::BOX_COLOR,     EID::GLASS_COLOR, EID::BIG_SIDE_COLOR, EID::TIMEBOMB_ICE,
                                     EID::TIMEBOMB_LAVA, EID::GIFTBOX,     EID::CHAMELEON};

std::string ColorSuffix(EColor color) { return std::to_string(static_cast<int>(color)); }
std::string KindParticle(EID id) { return "Particle_" + std::string(ToString(id)); }
std::string KindParticle(EID id, EColor color) { return KindParticle(id) + ColorSuffix(color); }
std::string RocketTemplate(EColor color) { return "RocketH" + ColorSuffix(color); }

platform::SpriteRenderer* AddSprite(GameObject& object, std::string spriteName, int order = kEffectOrder) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = platform::Sprite(std::move(spriteName));
    renderer->sortingOrder = order;
    return renderer;
}

// Gives a finished effect back to the pool (kept for reuse, or destroyed); an object the pool does
// not know is destroyed, so a finished effect never lingers.
void ReturnToPool(GameObject& object, bool keepForReuse) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (pool && pool->PoolObject(&object, keepForReuse)) return;
    platform::Destroy(&object);
}

ParticleSystem* AddBurst(GameObject& object, float lifetime, int count) {
    auto* system = object.AddComponent<ParticleSystem>();
    system->duration = lifetime;
    system->startLifetime = lifetime;
    system->emissionCount = count;
    return system;
}

// A pooled burst: once its particles have died the object goes back to the pool.
void AddPooledBurst(GameObject& object, float lifetime, int count, bool keepForReuse) {
    ParticleSystem* system = AddBurst(object, lifetime, count);
    system->stopAction = platform::ParticleSystemStopAction::Callback;
    // The id alone (not a handle with its pointer) keeps the capture in std::function's own room.
    system->onStopped = [id = object.Id(), keepForReuse] {
        if (GameObject* o = platform::ResolveAs<GameObject>(id)) ReturnToPool(*o, keepForReuse);
    };
}

// A burst made as a new object; its ParticleUnit removes it.
void AddTimedBurst(GameObject& object, float lifetime, int count) {
    AddBurst(object, lifetime, count);
    object.AddComponent<ParticleUnit>()->Timer = lifetime;
}

void AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller) {
    object.AddComponent<platform::Animator>()->SetController(std::move(controller));
}

// ---- clips (shared by every copy) ----

std::shared_ptr<const AnimatorController> BombBombController() {
    static const auto controller = AnimatorController::Single(Clip("Bomb_Bomb", 1.f)
                                                                  .Key(0.f, KeyScale(0.5f))
                                                                  .Key(0.4f, KeyScale(1.6f))
                                                                  .Key(1.f, KeyScale(1.2f))
                                                                  .Event(0.4f, "BigBombPop")
                                                                  .Event(1.f, "EndAnim")
                                                                  .Event(1.f, "SetActiveFalse"));
    return controller;
}

std::shared_ptr<const AnimatorController> RainbowRainbowController() {
    static const auto controller = AnimatorController::Single(Clip("Rainbow_Rainbow", 1.5f)
                                                                  .Key(0.f, KeyScale(0.3f))
                                                                  .Key(0.8f, KeyScale(2.f))
                                                                  .Key(1.5f, KeyScale(1.5f))
                                                                  .Event(0.8f, "BigRainPop")
                                                                  .Event(1.5f, "EndAnim")
                                                                  .Event(1.5f, "SetActiveFalse"));
    return controller;
}

// A rocket waits in "Idle" for its trigger: "NotX" flies straight, "X" diagonally.
std::shared_ptr<const AnimatorController> RocketController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("NotX");
        c.Trigger("X");
        c.State("Idle");
        c.State("NotX", Clip("Rocket_NotX", 0.6f)
                            .Key(0.f, KeyScale(1.f, 1.f, 1.f))
                            .Key(0.6f, KeyScale(12.f, 1.f, 1.f))
                            .Event(0.f, "RocketPop")
                            .Event(0.6f, "SetActiveFalse"));
        c.State("X", Clip("Rocket_X", 0.6f)
                         .Key(0.f, KeyScale(1.f, 1.f, 1.f))
                         .Key(0.6f, KeyScale(16.f, 1.f, 1.f))
                         .Event(0.f, "RocketPop")
                         .Event(0.6f, "SetActiveFalse"));
        c.Transition("Idle", "NotX").If("NotX");
        c.Transition("Idle", "X").If("X");
        return std::move(c).Build();
    }();
    return controller;
}

// A booster animation: holds the back key and the pause popup while it plays, plays its sound,
// releases the count taken when the booster was applied, and switches its object off at the end
// so that the next use replays it.
std::shared_ptr<const AnimatorController> BoosterController(platform::AnimationClip clip, float length, int sound) {
    return AnimatorController::Single(std::move(clip)
                                          .Key(0.f, KeyActive(true))
                                          .Key(length, KeyActive(false))
                                          .Event(0.f, "StartItemAnimation")
                                          .Event(length * 0.4f, "Play", sound)
                                          .Event(length, "EndItemAnimation")
                                          .Event(length, "EndAnim"));
}

// The picture is size world units across (a cell measures 0.8).
void BuildBooster(GameObject& object, const std::shared_ptr<const AnimatorController>& controller, float size) {
    AddSprite(object, "Effect_" + object.name, kEffectOrder + 100)->sprite.size = {size, size};
    object.AddComponent<AnimEventListener>();
    object.AddComponent<AnimationListener>();
    object.AddComponent<CashItemUseing>();
    AddAnimator(object, controller);
    object.SetActive(false);
}

}  // namespace

const std::vector<std::string>& PooledEffectTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (EColor color : kBlockColors) out.push_back(ParticleManager::JewelTemplate(color));
        for (EColor color : kBlockColors) out.push_back(RocketTemplate(color));
        for (const char* name : {"Bomb_Bomb", "Rainbow_Rainbow", "BigBombParticle", "Particle_DoubleRainbow",
                                 "Particle_ChangeItem", "RemainMoveParticle"})
            out.emplace_back(name);
        for (const std::string& name : LightningTemplateNames()) out.push_back(name);
        return out;
    }();
    return names;
}

std::vector<ParticlePrefab> PopParticleTable() {
    std::vector<ParticlePrefab> table;
    ParticlePrefab rhombus{"Rhombus", EID::RHOMBUS, {}};
    for (EColor color : kBlockColors) rhombus.particleColors.push_back({color, {KindParticle(EID::RHOMBUS, color)}});
    table.push_back(std::move(rhombus));
    for (EID id : kPlainObstacles) {
        ParticlePrefab row{std::string(ToString(id)), id, {}};
        for (EColor color : kColors)
            row.particleColors.push_back({color, std::vector<std::string>(kHitPointLevels, KindParticle(id))});
        table.push_back(std::move(row));
    }
    for (EID id : kColoredObstacles) {
        ParticlePrefab row{std::string(ToString(id)), id, {}};
        for (EColor color : kColors)
            row.particleColors.push_back({color, std::vector<std::string>(kHitPointLevels, KindParticle(id, color))});
        table.push_back(std::move(row));
    }
    return table;
}

void ConfigureParticleManager(ParticleManager& manager) {
    manager.particles = PopParticleTable();
    manager.hintParticle = kHintParticle;
    manager.scoreStarParticle = kScoreStarParticle;
    manager.activeTimeBombIce = kTimeBombIceParticle;
    manager.activeTimeBombLava = kTimeBombLavaParticle;
}

void RegisterEffectTemplates(platform::Engine& engine) {
    // The colour bomb's lightning lines and effect, listed with the pooled effects above.
    RegisterLightningTemplates(engine);

    // Pop particles of plain blocks: pooled and reused.
    for (EColor color : kBlockColors)
        engine.RegisterTemplate(ParticleManager::JewelTemplate(color), [](GameObject& o) {
            AddSprite(o, "Effect_" + o.name);
            AddPooledBurst(o, kPopLifetime, 12, true);
        });

    // The table's pop particles: new objects that remove themselves.
    auto timedPop = [](GameObject& o) {
        AddSprite(o, "Effect_" + o.name);
        AddTimedBurst(o, kPopLifetime, 10);
    };
    for (EColor color : kBlockColors) engine.RegisterTemplate(KindParticle(EID::RHOMBUS, color), timedPop);
    for (EID id : kPlainObstacles) engine.RegisterTemplate(KindParticle(id), timedPop);
    for (EID id : kColoredObstacles)
        for (EColor color : kColors) engine.RegisterTemplate(KindParticle(id, color), timedPop);

    engine.RegisterTemplate(kHintParticle, [](GameObject& o) {
        AddSprite(o, "Effect_HintArrow", kEffectOrder + 50);
        ParticleSystem* glow = AddBurst(o, 0.6f, 4);
        glow->loop = true;  // lives until the waiting state gives it back
    });
    engine.RegisterTemplate(kScoreStarParticle, [](GameObject& o) {
        AddSprite(o, "Effect_ScoreStar");
        AddTimedBurst(o, 1.f, 8);
    });
    engine.RegisterTemplate(kTimeBombIceParticle, [](GameObject& o) {
        AddSprite(o, "Effect_TimeBombIce");
        AddTimedBurst(o, 1.f, 16);
    });
    engine.RegisterTemplate(kTimeBombLavaParticle, [](GameObject& o) {
        AddSprite(o, "Effect_TimeBombLava");
        AddTimedBurst(o, 1.f, 16);
    });

    // Follow-up bursts, taken new from the pool and given back without keeping them.
    for (const char* name : {"BigBombParticle", "Particle_DoubleRainbow", "Particle_ChangeItem"})
        engine.RegisterTemplate(name, [](GameObject& o) {
            AddSprite(o, "Effect_" + o.name);
            AddPooledBurst(o, 0.8f, 24, false);
        });

    // Rockets and the two counted combination effects; their clips return them to the pool.
    for (EColor color : kBlockColors)
        engine.RegisterTemplate(RocketTemplate(color), [](GameObject& o) {
            platform::SpriteRenderer* sprite = AddSprite(o, "Effect_" + o.name);
            o.AddComponent<AnimEventListener>();
            o.AddComponent<Highlight>()->targetRenderers = {sprite};
            AddAnimator(o, RocketController());
        });
    engine.RegisterTemplate("Bomb_Bomb", [](GameObject& o) {
        AddSprite(o, "Effect_Bomb_Bomb");
        o.AddComponent<AnimEventListener>();
        AddAnimator(o, BombBombController());
    });
    engine.RegisterTemplate("Rainbow_Rainbow", [](GameObject& o) {
        platform::SpriteRenderer* sprite = AddSprite(o, "Effect_Rainbow_Rainbow");
        o.AddComponent<AnimEventListener>();
        o.AddComponent<Highlight>()->targetRenderers = {sprite};
        AddAnimator(o, RainbowRainbowController());
    });

    // Booster animations (scene objects of the animation manager, inactive until used). The
    // hammer swings down onto the cell, the cross flashes out along its row and column, the bomb's
    // ring swells over the cells it reaches, the colour ball spins up before it bursts.
    engine.RegisterTemplate(kHammerEffect, [](GameObject& o) {
        static const auto controller = BoosterController(Clip("Hammer", 0.8f)
                                                             .Key(0.f, KeyRotation(50.f))
                                                             .Key(0.3f, KeyRotation(60.f))
                                                             .Key(0.45f, KeyRotation(-15.f))
                                                             .Key(0.8f, KeyRotation(-15.f))
                                                             .Key(0.f, KeyScale(0.8f))
                                                             .Key(0.45f, KeyScale(1.1f))
                                                             .Key(0.55f, KeyScale(0.95f))
                                                             .Key(0.8f, KeyScale(1.f)),
                                                         0.8f, kSoundUseHammer);
        BuildBooster(o, controller, 1.4f);
    });
    engine.RegisterTemplate(kCrossEffect, [](GameObject& o) {
        static const auto controller = BoosterController(
            Clip("Cross", 0.8f).Key(0.f, KeyScale(0.3f)).Key(0.4f, KeyScale(1.2f)).Key(0.8f, KeyScale(1.f)), 0.8f,
            kSoundBombCross);
        BuildBooster(o, controller, 2.6f);
    });
    engine.RegisterTemplate(kCircleEffect, [](GameObject& o) {
        static const auto controller = BoosterController(
            Clip("Circle", 0.8f).Key(0.f, KeyScale(0.2f)).Key(0.5f, KeyScale(1.15f)).Key(0.8f, KeyScale(1.f)), 0.8f,
            kSoundBombCircle);
        BuildBooster(o, controller, 2.6f);
    });
    engine.RegisterTemplate(kRainbowEffect, [](GameObject& o) {
        static const auto controller = BoosterController(Clip("Rainbow", 1.f)
                                                             .Key(0.f, KeyRotation(0.f))
                                                             .Key(1.f, KeyRotation(-360.f))
                                                             .Key(0.f, KeyScale(0.4f))
                                                             .Key(0.6f, KeyScale(1.2f))
                                                             .Key(1.f, KeyScale(1.f)),
                                                         1.f, kSoundBombRainbow);
        BuildBooster(o, controller, 1.6f);
    });

    // Flights.
    engine.RegisterTemplate("RemainMoveParticle", [](GameObject& o) {
        AddSprite(o, "Effect_RemainMoveMissile", kEffectOrder + 100);
        ParticleSystem* trail = AddBurst(o, 0.1f, 3);
        trail->loop = true;
        o.AddComponent<Moving>();
    });
    engine.RegisterTemplate(kRewardItemFlight, [](GameObject& o) {
        auto* flight = o.AddComponent<RewardAdsGetItem>();
        flight->spriteRenderer = AddSprite(o, "", kEffectOrder + 200);
        flight->scaleCurve = platform::AnimationCurve(
            {platform::Keyframe(0.f, 0.f), platform::Keyframe(0.15f, 2.f), platform::Keyframe(0.3f, 1.7f)});
        flight->scaleCurve_End = platform::AnimationCurve(
            {platform::Keyframe(0.f, 1.2f), platform::Keyframe(0.1f, 0.9f), platform::Keyframe(0.2f, 1.f)});
        o.SetActive(false);
    });
}

}  // namespace templates
