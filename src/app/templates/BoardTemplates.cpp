#include "app/templates/BoardTemplates.h"

#include <cstring>

#include "app/templates/BigObjectTemplates.h"
#include "board/Rail.h"
#include "common/Enums.h"
#include "ingame/Highlight.h"
#include "platform/render/Renderer.h"

namespace templates {

namespace {

struct MarkerTemplate {
    const char* name;
    const char* sprite;
    EDepth order;  // drawn with the blocks of this layer
};

// Big objects and gears are drawn by their own object above the cells; their part blocks carry
// no picture. The side objects and the tablet have templates of their own (BigObjectTemplates).
constexpr MarkerTemplate kTemplates[] = {
    {"SpecialTile", "SPECIAL_TILE_NONE_1", EDepth::SPECIAL},
    {"Arrow", "RELIC_ARROW", EDepth::RELIC},
    {"BarricadeObj", "BARRICADE_NONE_1", EDepth::BARRICADE},
    {"TunnelEntrance", "TUNNEL_ENTRANCE_NONE_1", EDepth::SPECIAL},
    {"TunnelExit", "TUNNEL_EXIT_NONE_1", EDepth::SPECIAL},
    {"Rail", "RAIL_NONE_1", EDepth::OVER_RAIL},
    {"CircleBombDummy", "", EDepth::NORMAL},
    {"RainbowDummy", "COLOR_BOMB_NONE_1", EDepth::NORMAL},
    {"Gear", "GEAR_NONE_1", EDepth::FLOOR},
};

}  // namespace

const std::vector<std::string>& BoardTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const MarkerTemplate& t : kTemplates) all.emplace_back(t.name);
        for (const std::string& name : BigObjectTemplateNames()) all.push_back(name);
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
}

}  // namespace templates
