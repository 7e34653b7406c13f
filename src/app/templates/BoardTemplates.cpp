#include "app/templates/BoardTemplates.h"

#include <cstring>
#include <string>
#include <utility>

#include "app/templates/BigObjectTemplates.h"
#include "board/Rail.h"
#include "app/GearPainter.h"
#include "common/Enums.h"
#include "engine/objects/Gear.h"
#include "ingame/Highlight.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace templates {

namespace {

struct MarkerTemplate {
    const char* name;
    const char* sprite;
    EDepth order;  // drawn with the blocks of this layer
};

// Big objects and gears are drawn by their own object above the cells; their part blocks carry
// no picture. The side objects, the tablet and the gear have templates of their own.
constexpr MarkerTemplate kTemplates[] = {
    {"SpecialTile", "SPECIAL_TILE_NONE_1", EDepth::SPECIAL},
    {"Arrow", "RELIC_ARROW", EDepth::RELIC},
    {"BarricadeObj", "BARRICADE_NONE_1", EDepth::BARRICADE},
    {"TunnelEntrance", "TUNNEL_ENTRANCE_NONE_1", EDepth::SPECIAL},
    {"TunnelExit", "TUNNEL_EXIT_NONE_1", EDepth::SPECIAL},
    {"Rail", "RAIL_NONE_1", EDepth::OVER_RAIL},
    {"CircleBombDummy", "", EDepth::NORMAL},
    {"RainbowDummy", "COLOR_BOMB_NONE_1", EDepth::NORMAL},
};

constexpr const char* kGearTemplate = "Gear";

// The gear: its ring picture across the 3x3 cells under the blocks, turned a tooth pitch on each
// turn of the ring, and the core's two direction pictures.
void BuildGear(platform::GameObject& root) {
    using platform::Clip;
    using platform::KeyRotation;
    auto* gear = root.AddComponent<Gear>();
    platform::GameObject* ring = platform::GameObject::Create("Ring", &root);
    auto* renderer = ring->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = platform::Sprite(art::kGearRingSprite, {2.4f, 2.4f});
    renderer->sortingOrder = Gear::kBoardOrder;
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    gear->gearSprite = renderer;
    gear->clockwise = platform::Sprite(art::kGearClockwiseSprite);
    gear->counterClockwise = platform::Sprite(art::kGearCounterClockwiseSprite);

    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        platform::AnimatorController c;
        c.Trigger("TurnR").Trigger("TurnL");
        c.State("Idle");
        // The ring's teeth repeat every 45 degrees, so each turn starts where the last one ended.
        // The turn is over a little before the clip ends, so the state's last sample rests on a
        // whole tooth pitch.
        for (const auto& [state, degrees] : {std::pair{"TurnR", -45.f}, std::pair{"TurnL", 45.f}}) {
            c.State(state, Clip(std::string("Gear_") + state, Gear::kTurnSeconds)
                               .Key("Ring", 0.f, KeyRotation(0.f))
                               .Key("Ring", Gear::kTurnSeconds * 0.75f, KeyRotation(degrees))
                               .Key("Ring", Gear::kTurnSeconds, KeyRotation(degrees)));
            c.AnyStateTransition(state).If(state).ToSelf();
            c.Transition(state, "Idle").ExitTime(1.f);
        }
        return std::move(c).Build();
    }();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetController(controller);
    gear->animator = animator;
}

}  // namespace

const std::vector<std::string>& BoardTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const MarkerTemplate& t : kTemplates) all.emplace_back(t.name);
        for (const std::string& name : BigObjectTemplateNames()) all.push_back(name);
        all.emplace_back(kGearTemplate);
        return all;
    }();
    return names;
}

void RegisterBoardTemplates(platform::Engine& engine) {
    RegisterBigObjectTemplates(engine);
    for (const MarkerTemplate& t : kTemplates) {
        engine.RegisterTemplate(t.name, [t](platform::GameObject& root) {
            auto* renderer = root.AddComponent<platform::SpriteRenderer>();
            if (*t.sprite) renderer->sprite = platform::Sprite(t.sprite);
            renderer->sortingOrder = static_cast<int>(t.order);
            renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
            // The bomb dummies stand in for their block's picture and are cleared with it.
            if (std::strcmp(t.name, "CircleBombDummy") == 0 || std::strcmp(t.name, "RainbowDummy") == 0)
                root.AddComponent<DummyObject>()->dummyRenderer = renderer;
            if (std::strcmp(t.name, "Rail") == 0) root.AddComponent<Rail>()->railRenderer = renderer;
        });
    }
    engine.RegisterTemplate(kGearTemplate, BuildGear);
}

}  // namespace templates
