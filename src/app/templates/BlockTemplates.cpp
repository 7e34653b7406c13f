#include "app/templates/BlockTemplates.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/NormalBlock.h"
#include "engine/obstacles/Actiniaria.h"
#include "engine/obstacles/DrawnObstacles.h"
#include "engine/obstacles/Fizz.h"
#include "engine/obstacles/ObstacleBlock.h"
#include "engine/obstacles/ShellObstacles.h"
#include "ingame/Highlight.h"
#include "platform/animation/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"

namespace templates {

namespace {

using platform::GameObject;
using platform::Vector3;

using platform::AnimatorController;
using platform::Clip;
using platform::KeyRotation;
using platform::KeyScale;

// Sprite renderer, touch area, animator and the block component.
template <class BlockClass>
BlockClass* BuildBlock(GameObject& root) {
    auto* renderer = root.AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = static_cast<int>(EDepth::NORMAL);
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    // One cell across, so neighbouring blocks never share a touch point.
    auto* collider = root.AddComponent<platform::BoxCollider2D>();
    collider->size = {0.8f, 0.8f};
    auto* animator = root.AddComponent<platform::Animator>();
    auto* block = root.AddComponent<BlockClass>();
    block->collider = collider;
    block->animator = animator;
    return block;
}

// The reactions every obstacle shows when it is hit: a wobble from the side or a blast ("Around",
// "Dice" for an oak) and a flinch ("Damage"); the landing and movement triggers of all blocks are
// declared so setting them is never a warning. The fizz adds its explosion, whose end calls
// ActiveBomb: the turn waits on that event.
std::shared_ptr<const AnimatorController> ObstacleController(bool fizz) {
    AnimatorController c;
    for (const char* trigger : {"DropEnd", "Item", "Move", "Around", "Dice", "Damage"}) c.Trigger(trigger);
    c.State("Idle");
    c.State("Around", Clip("Obstacle_Around", 0.24f)
                          .Key(0.f, KeyScale(1.f))
                          .Key(0.08f, KeyScale(1.12f, 0.9f, 1.f))
                          .Key(0.16f, KeyScale(0.94f, 1.06f, 1.f))
                          .Key(0.24f, KeyScale(1.f)));
    c.State("Dice", Clip("Obstacle_Dice", 0.3f)
                        .Key(0.f, KeyRotation(0.f))
                        .Key(0.1f, KeyRotation(12.f))
                        .Key(0.2f, KeyRotation(-8.f))
                        .Key(0.3f, KeyRotation(0.f)));
    c.State("Damage", Clip("Obstacle_Damage", 0.3f).Key(0.f, KeyScale(1.f)).Key(0.12f, KeyScale(0.85f)).Key(0.3f, KeyScale(1.f)));
    for (const char* state : {"Around", "Dice", "Damage"}) {
        c.AnyStateTransition(state).If(state).ToSelf();
        c.Transition(state, "Idle").ExitTime(1.f);
    }
    if (fizz) {
        c.Trigger("Destroy");
        c.State("Destroy", Clip("Fizz_Destroy", 0.4f)
                               .Key(0.f, KeyScale(1.f))
                               .Key(0.3f, KeyScale(1.35f))
                               .Key(0.4f, KeyScale(0.6f))
                               .Event(0.4f, "ActiveBomb"));
        c.AnyStateTransition("Destroy").If("Destroy");
    }
    return std::move(c).Build();
}

// An obstacle's block with its hit reactions.
template <class BlockClass>
BlockClass* BuildObstacle(GameObject& root, bool fizz = false) {
    BlockClass* block = BuildBlock<BlockClass>(root);
    static const auto plain = ObstacleController(false);
    static const auto exploding = ObstacleController(true);
    block->animator->SetController(fizz ? exploding : plain);
    return block;
}

// A picture of the kind on a child of its own, drawn at the given sorting order.
platform::SpriteRenderer* PictureChild(GameObject& root, const char* name, int order,
                                       const platform::Sprite& sprite = {}) {
    GameObject* child = GameObject::Create(name, &root);
    auto* renderer = child->AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = order;
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    renderer->sprite = sprite;
    return renderer;
}

void BuildPlainObstacle(GameObject& root) { BuildObstacle<ObstacleBlock>(root); }

void BuildFizz(GameObject& root) {
    Fizz* fizz = BuildObstacle<Fizz>(root, true);
    fizz->fizzRender = root.GetComponent<platform::SpriteRenderer>();
}

void BuildActiniaria(GameObject& root) {
    Actiniaria* block = BuildObstacle<Actiniaria>(root);
    block->coreRenderer = PictureChild(root, "Core", static_cast<int>(EDepth::NORMAL) + 1);
    auto* highlight = root.AddComponent<Highlight>();
    highlight->targetRenderers = {root.GetComponent<platform::SpriteRenderer>(), block->coreRenderer};
}

void BuildClam(GameObject& root) {
    Clam* clam = BuildObstacle<Clam>(root);
    clam->leafRender = PictureChild(root, "Leaf", Clam::kLeafOrder);
    clam->clamRender = PictureChild(root, "Shell", Clam::kShellOrder);
}

void BuildCloud(GameObject& root) {
    Cloud* cloud = BuildObstacle<Cloud>(root);
    cloud->cloudRender = PictureChild(root, "Cloud", static_cast<int>(EDepth::TOP));
}

void BuildDuckPond(GameObject& root) {
    DuckPond* pond = BuildObstacle<DuckPond>(root);
    pond->mainRenderer = PictureChild(root, "Pond", static_cast<int>(EDepth::TOP));
}

void BuildGiftBox(GameObject& root) {
    GiftBox* gift = BuildObstacle<GiftBox>(root);
    gift->giftRenderer = PictureChild(root, "Gift", static_cast<int>(EDepth::NORMAL));
    gift->giftTagRenderer = PictureChild(root, "Tag", static_cast<int>(EDepth::NORMAL) + 1,
                                         platform::Sprite(kGiftTagSprite));
}

// Obstacle templates and their builders. Kinds whose own class arrives later (chameleons, turn
// boxes, doubles, ropes, creators, factions, gear cores) stand on the obstacle base meanwhile.
struct ObstacleTemplate {
    const char* name;
    void (*build)(GameObject&);
};
const std::vector<ObstacleTemplate>& ObstacleTemplates() {
    static const std::vector<ObstacleTemplate> all = {
        {"ObstacleBlock", BuildPlainObstacle}, {"Dice", BuildPlainObstacle},
        {"Cloud", BuildCloud},                 {"GiftBox", BuildGiftBox},
        {"ChameleonBlock", BuildPlainObstacle}, {"DuckPond", BuildDuckPond},
        {"GearCore", BuildPlainObstacle},      {"CameraBlock", BuildActiniaria},
        {"Clam", BuildClam},                   {"TurnBox", BuildPlainObstacle},
        {"Fizz", BuildFizz},                   {"DoubleBlock", BuildPlainObstacle},
        {"ObConnection", BuildPlainObstacle},  {"ObLavaCreator", BuildPlainObstacle},
        {"ObBombCreator", BuildPlainObstacle}, {"Faction", BuildPlainObstacle},
    };
    return all;
}

// The cell: its tile sprite and the eight border-line pieces around it (0.4 from the middle of
// a 0.8 cell).
void BuildGameTile(GameObject& root) {
    auto* renderer = root.AddComponent<platform::SpriteRenderer>();
    auto* cell = root.AddComponent<GameTile>();
    cell->_renderer = renderer;
    struct Piece {
        const char* name;
        Vector3 at;
        float rotation;
        const char* sprite;
    };
    static const Piece pieces[8] = {
        {"LineTop", {0.f, 0.4f, 0.f}, 0.f, "TILE_LINE_SIDE"},
        {"LineLeft", {-0.4f, 0.f, 0.f}, 90.f, "TILE_LINE_SIDE"},
        {"LineRight", {0.4f, 0.f, 0.f}, 270.f, "TILE_LINE_SIDE"},
        {"LineBottom", {0.f, -0.4f, 0.f}, 180.f, "TILE_LINE_SIDE"},
        {"LineTopLeft", {-0.4f, 0.4f, 0.f}, 0.f, "TILE_LINE_CORNER"},
        {"LineTopRight", {0.4f, 0.4f, 0.f}, 270.f, "TILE_LINE_CORNER"},
        {"LineBottomLeft", {-0.4f, -0.4f, 0.f}, 90.f, "TILE_LINE_CORNER"},
        {"LineBottomRight", {0.4f, -0.4f, 0.f}, 180.f, "TILE_LINE_CORNER"},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        GameObject* line = GameObject::Create(pieces[i].name, &root);
        line->transform().localPosition = pieces[i].at;
        line->transform().localRotationZ = pieces[i].rotation;
        line->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite(pieces[i].sprite);
        cell->lines[i] = line;
    }
}

// The short trail a swapping block drags behind it.
void BuildSwapTrail(GameObject& root) {
    auto* trail = root.AddComponent<platform::TrailRenderer>();
    trail->time = 0.15f;
    trail->startWidth = 0.3f;
    trail->endWidth = 0.f;
    trail->sortingOrder = static_cast<int>(EDepth::NORMAL) - 1;
}

}  // namespace

const std::vector<std::string>& BlockTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"NormalBlock"};
        for (const ObstacleTemplate& t : ObstacleTemplates()) all.emplace_back(t.name);
        return all;
    }();
    return names;
}

void RegisterBlockTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kGameTileTemplate, BuildGameTile);
    engine.RegisterTemplate("NormalBlock", [](GameObject& root) { BuildBlock<NormalBlock>(root); });
    engine.RegisterTemplate(GameBlock::kSwapTrailTemplate, BuildSwapTrail);
    for (const ObstacleTemplate& t : ObstacleTemplates()) engine.RegisterTemplate(t.name, t.build);
}

}  // namespace templates
