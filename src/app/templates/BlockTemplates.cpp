#include "app/templates/BlockTemplates.h"

#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/NormalBlock.h"
#include "engine/ObstacleBlock.h"
#include "platform/animation/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"

namespace templates {

namespace {

using platform::GameObject;
using platform::Vector3;

// Obstacle kinds with a template of their own. Until each kind's class arrives the template
// carries the obstacle base, so the board can place every id with its data row.
const std::vector<std::string>& ObstacleTemplateNames() {
    static const std::vector<std::string> names = {"ObstacleBlock",  "Dice",          "Cloud",         "GiftBox",
                                                   "ChameleonBlock", "DuckPond",      "GearCore",      "CameraBlock",
                                                   "Clam",           "TurnBox",       "Fizz",          "DoubleBlock",
                                                   "ObConnection",   "ObLavaCreator", "ObBombCreator", "Faction"};
    return names;
}

// Sprite renderer, touch area, animator and the block component.
template <class BlockClass>
void BuildBlock(GameObject& root) {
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
        const auto& obstacles = ObstacleTemplateNames();
        all.insert(all.end(), obstacles.begin(), obstacles.end());
        return all;
    }();
    return names;
}

void RegisterBlockTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kGameTileTemplate, BuildGameTile);
    engine.RegisterTemplate("NormalBlock", BuildBlock<NormalBlock>);
    engine.RegisterTemplate(GameBlock::kSwapTrailTemplate, BuildSwapTrail);
    for (const std::string& name : ObstacleTemplateNames()) engine.RegisterTemplate(name, BuildBlock<ObstacleBlock>);
}

}  // namespace templates
