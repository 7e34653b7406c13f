/*
 * Builds the board's blocks, obstacles, cells, swap trail and bomb countdown, and registers each
 * builder with the engine under a name. Normal blocks and obstacles start in BuildBlock;
 * BuildObstacle then adds an animator controller, and the kind's own builder adds child pictures
 * and fills the component's fields. The table in ObstacleTemplates feeds both the registration and
 * the name list, so a new obstacle kind needs one row there. Controllers reach the block code
 * through event names and state behaviours, so those strings must stay in step with the components
 * that answer them.
 */
#include "app/templates/BlockTemplates.h"

#include "app/RopePainter.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/NormalBlock.h"
#include "engine/objects/ObConnection.h"
#include "engine/objects/Gear.h"
#include "engine/obstacles/ActingObstacles.h"
#include "engine/obstacles/Actiniaria.h"
#include "engine/obstacles/BombTimer.h"
#include "engine/obstacles/CreatorObstacles.h"
#include "engine/obstacles/DrawnObstacles.h"
#include "engine/obstacles/Fizz.h"
#include "engine/obstacles/ObstacleAnimationHooks.h"
#include "engine/obstacles/ObstacleBlock.h"
#include "engine/obstacles/ShellObstacles.h"
#include "ingame/Highlight.h"
#include "platform/animation/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

#include <array>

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
    // This is the root's own renderer. The obstacle builders fetch it again with GetComponent
    // after this function returns, and they add their further pictures on child objects, so the
    // lookup on the root finds this one.
    auto* renderer = root.AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = static_cast<int>(EDepth::NORMAL);
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    // One cell across, so neighbouring blocks never share a touch point.
    auto* collider = root.AddComponent<platform::BoxCollider2D>();
    collider->size = {0.8f, 0.8f};
    auto* animator = root.AddComponent<platform::Animator>();
    auto* block = root.AddComponent<BlockClass>();
    // BuildObstacle installs its controller through block->animator, so the field must be set
    // before this returns. A normal block leaves here with an animator that has no controller yet.
    block->collider = collider;
    block->animator = animator;
    return block;
}

// The animations an obstacle kind adds to the hit reactions every obstacle shares.
enum class Reactions { Plain, Fizz, Chameleon, Faction, GearCore };

// The reactions every obstacle shows when it is hit: a wobble from the side or a blast ("Around",
// "Dice" for an oak) and a flinch ("Damage"); the landing, movement and obstacle-phase triggers
// and bools of all blocks are declared so setting them is never a warning. The fizz adds its
// explosion, whose end calls ActiveBomb; the chameleon its colour change, whose state's exit
// calls ChameleonAnimEnd; the faction its "Destroy", whose end calls EndDestroyAnim: the turn waits on
// those events.
std::shared_ptr<const AnimatorController> ObstacleController(Reactions kind) {
    AnimatorController c;
    // Several of these triggers lead nowhere in some controllers: "Chameleon" has a state only in
    // the chameleon's, "Destroy" only in the fizz's and the faction's, and "Move" in none. Setting
    // such a trigger leaves the block in its current state.
    for (const char* trigger : {"DropEnd", "Item", "Move", "Around", "Dice", "Damage", "Scale", "TimeBomb", "Recovery",
                                "Active", "Chameleon", "Destroy"})
        c.Trigger(trigger);
    for (const char* flag : {"UP", "LEFT", "RIGHT", "DOWN", "Turn"}) c.Bool(flag);
    c.Int("ETCValue").Int("HPValue");
    c.State("Idle").AddBehaviour<BlockAnimationControll>();
    // Squash and stretch that roughly keeps the picture's area: 1.12 x 0.9 is about 1.01 and 0.94
    // x 1.06 about 1.00. The last key is back at full scale, so the return to Idle shows no jump.
    c.State("Around", Clip("Obstacle_Around", 0.24f)
                          .Key(0.f, KeyScale(1.f))
                          .Key(0.08f, KeyScale(1.12f, 0.9f, 1.f))
                          .Key(0.16f, KeyScale(0.94f, 1.06f, 1.f))
                          .Key(0.24f, KeyScale(1.f)));
    // Rocks 12 degrees one way, then 8 the other, and ends upright for the same smooth return to
    // Idle.
    c.State("Dice", Clip("Obstacle_Dice", 0.3f)
                        .Key(0.f, KeyRotation(0.f))
                        .Key(0.1f, KeyRotation(12.f))
                        .Key(0.2f, KeyRotation(-8.f))
                        .Key(0.3f, KeyRotation(0.f)));
    c.State("Damage", Clip("Obstacle_Damage", 0.3f).Key(0.f, KeyScale(1.f)).Key(0.12f, KeyScale(0.85f)).Key(0.3f, KeyScale(1.f)));
    // Trigger and state share one name, so a single string serves both. ToSelf lets a second hit
    // restart a reaction that is still playing, and the exit time of 1 lets the clip run to its
    // end before Idle takes over.
    for (const char* state : {"Around", "Dice", "Damage"}) {
        c.AnyStateTransition(state).If(state).ToSelf();
        c.Transition(state, "Idle").ExitTime(1.f);
    }
    if (kind == Reactions::Fizz) {
        // The event sits exactly at the clip's length of 0.4 seconds. If the clip is retimed the
        // event must move with it, because the turn waits for this call. Unlike the hit reactions,
        // this state has no timed way back to Idle, so the block stays at its last scale of 0.6.
        c.State("Destroy", Clip("Fizz_Destroy", 0.4f)
                               .Key(0.f, KeyScale(1.f))
                               .Key(0.3f, KeyScale(1.35f))
                               .Key(0.4f, KeyScale(0.6f))
                               .Event(0.4f, "ActiveBomb"));
        c.AnyStateTransition("Destroy").If("Destroy");
    }
    if (kind == Reactions::Faction) {
        // Built like the fizz's ending: the event falls on the clip's last moment, 0.35 seconds,
        // and no transition leads back to Idle. The block has shrunk to a fifth of its size when
        // EndDestroyAnim is called.
        c.State("Destroy", Clip("Faction_Destroy", 0.35f)
                               .Key(0.f, KeyScale(1.f))
                               .Key(0.35f, KeyScale(0.2f))
                               .Event(0.35f, "EndDestroyAnim"));
        c.AnyStateTransition("Destroy").If("Destroy");
    }
    if (kind == Reactions::GearCore) {
        // A tap reverses the gear: the core spins once the new way (counter-clockwise after
        // "R_L") and rests upright before the clip ends, so its arrow is never left askew.
        for (const auto& [trigger, degrees] : {std::pair{"R_L", 360.f}, std::pair{"L_R", -360.f}}) {
            // Declared only in this branch, so the other kinds' controllers have no "R_L" or "L_R"
            // trigger.
            c.Trigger(trigger);
            // The end key is a full 360 degrees rather than 0, since keys are blended and 0 to 0
            // would show no turn. The core gets there at 0.24 seconds and holds for the last 0.06;
            // 360 looks the same as 0, so going to Idle shows no snap.
            c.State(trigger, Clip(std::string("GearCore_") + trigger, 0.3f)
                                 .Key(0.f, KeyRotation(0.f))
                                 .Key(0.24f, KeyRotation(degrees))
                                 .Key(0.3f, KeyRotation(degrees)));
            c.AnyStateTransition(trigger).If(trigger).ToSelf();
            c.Transition(trigger, "Idle").ExitTime(1.f);
        }
    }
    if (kind == Reactions::Chameleon) {
        // The end of the change is reported by the behaviour on the state, not by a clip event. A
        // hit reaction can cut in from any state before 0.3 seconds, and an event at the clip's
        // end would then be skipped, while leaving the state still counts as its exit.
        c.State("Chameleon", Clip("Chameleon_Change", 0.3f)
                                 .Key(0.f, KeyScale(1.f))
                                 .Key(0.15f, KeyScale(1.1f))
                                 .Key(0.3f, KeyScale(1.f)))
            .AddBehaviour<ChameleonController>();
        c.AnyStateTransition("Chameleon").If("Chameleon");
        c.Transition("Chameleon", "Idle").ExitTime(1.f);
    }
    // Build consumes the description, so c must not be used after this line.
    return std::move(c).Build();
}

// An obstacle's block with its hit reactions.
template <class BlockClass>
BlockClass* BuildObstacle(GameObject& root, Reactions kind = Reactions::Plain) {
    BlockClass* block = BuildBlock<BlockClass>(root);
    // The order must follow the Reactions enum, because the enum value is the index: Faction is 3
    // and picks the fourth entry. A new reaction needs an entry here and a larger array size, or
    // its index runs past the end. As a static inside a template, the set is built once for each
    // block class, on its first object, and then shared by that class's objects.
    static const std::array<std::shared_ptr<const AnimatorController>, 5> controllers = {
        ObstacleController(Reactions::Plain), ObstacleController(Reactions::Fizz),
        ObstacleController(Reactions::Chameleon), ObstacleController(Reactions::Faction),
        ObstacleController(Reactions::GearCore)};
    block->animator->SetController(controllers[static_cast<std::size_t>(kind)]);
    return block;
}

// A picture of the kind on a child of its own, drawn at the given sorting order.
platform::SpriteRenderer* PictureChild(GameObject& root, const char* name, int order,
                                       const platform::Sprite& sprite = {}) {
    // The child gets no position here, so it stays at the root's middle unless the caller moves
    // it, as the rope pieces do. Without a sprite argument the renderer starts with no picture.
    GameObject* child = GameObject::Create(name, &root);
    auto* renderer = child->AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = order;
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    renderer->sprite = sprite;
    return renderer;
}

// Serves two rows of the table, "ObstacleBlock" and "Dice"; both names give the same component and
// the same reactions.
void BuildPlainObstacle(GameObject& root) { BuildObstacle<ObstacleBlock>(root); }

void BuildFizz(GameObject& root) {
    Fizz* fizz = BuildObstacle<Fizz>(root, Reactions::Fizz);
    // The fizz draws with the root's renderer and has no picture child.
    fizz->fizzRender = root.GetComponent<platform::SpriteRenderer>();
}

void BuildChameleon(GameObject& root) {
    ChameleonBlock* block = BuildObstacle<ChameleonBlock>(root, Reactions::Chameleon);
    block->baseRenderer = root.GetComponent<platform::SpriteRenderer>();
    block->chameleonBaseSprite = platform::Sprite(ChameleonBlock::kBodySprite);
    // Both colour pictures lie one step above the body and share the same order, so the sorting
    // order does not decide which of the two is in front.
    block->ChangeColorSprite = PictureChild(root, "Colour", static_cast<int>(EDepth::NORMAL) + 1);
    block->nextColorSprite = PictureChild(root, "NextColour", static_cast<int>(EDepth::NORMAL) + 1);
}

// A kind lifted into the tutorial spotlight by its Highlight component.
template <class BlockClass>
void BuildHighlighted(GameObject& root) {
    BlockClass* block = BuildObstacle<BlockClass>(root);
    root.AddComponent<Highlight>()->targetRenderers = {root.GetComponent<platform::SpriteRenderer>()};
    // The check is made at compile time, so one builder serves classes with either field, both or
    // neither. The cost is that renaming such a field in its class still compiles, but silently
    // leaves it unset.
    if constexpr (requires { block->doubleRenderer; }) block->doubleRenderer = root.GetComponent<platform::SpriteRenderer>();
    if constexpr (requires { block->mainRenderer; }) block->mainRenderer = root.GetComponent<platform::SpriteRenderer>();
}

void BuildGearCore(GameObject& root) {
    GearCore* core = BuildObstacle<GearCore>(root, Reactions::GearCore);
    // The same animator under a second name: the spin and the hit reactions run in one controller,
    // so one can interrupt the other.
    core->gearCoreAnimator = core->animator;
    core->renderer = root.GetComponent<platform::SpriteRenderer>();
}

void BuildFaction(GameObject& root) {
    ObstacleFaction* faction = BuildObstacle<ObstacleFaction>(root, Reactions::Faction);
    faction->mainRenderer = root.GetComponent<platform::SpriteRenderer>();
}

// The countdown number of a time bomb, drawn over its block.
void BuildTimeBombText(GameObject& root) {
    // The number is an object of its own with no collider, so it takes no touches meant for the
    // block under it.
    auto* text = root.AddComponent<platform::TextMesh>();
    text->anchor = platform::TextAnchor::MiddleCenter;
    text->alignment = platform::TextAlignment::Center;
    text->fontSize = 28;
    text->characterSize = 0.015f;  // about half a cell high
    text->fontStyle = platform::FontStyle::Bold;
    // The text's sorting order and masking are set on this mesh renderer, not on the text. The
    // timer keeps a reference to both.
    auto* renderer = root.AddComponent<platform::MeshRenderer>();
    renderer->sortingOrder = BombTimer::kBoardOrder;
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    auto* timer = root.AddComponent<BombTimer>();
    timer->TurnText = text;
    timer->meshRenderer = renderer;
}

void BuildActiniaria(GameObject& root) {
    Actiniaria* block = BuildObstacle<Actiniaria>(root);
    block->coreRenderer = PictureChild(root, "Core", static_cast<int>(EDepth::NORMAL) + 1);
    auto* highlight = root.AddComponent<Highlight>();
    // Body and core are listed together; with the root's renderer alone, the core would be left
    // behind when the spotlight lifts the block.
    highlight->targetRenderers = {root.GetComponent<platform::SpriteRenderer>(), block->coreRenderer};
}

void BuildClam(GameObject& root) {
    Clam* clam = BuildObstacle<Clam>(root);
    // Leaf and shell take their orders from constants in Clam, so their layering is changed there
    // and not here.
    clam->leafRender = PictureChild(root, "Leaf", Clam::kLeafOrder);
    clam->clamRender = PictureChild(root, "Shell", Clam::kShellOrder);
}

void BuildCloud(GameObject& root) {
    Cloud* cloud = BuildObstacle<Cloud>(root);
    // The cloud is drawn at the TOP depth by a child, while the root's renderer keeps the NORMAL
    // order that BuildBlock gave it.
    cloud->cloudRender = PictureChild(root, "Cloud", static_cast<int>(EDepth::TOP));
}

void BuildDuckPond(GameObject& root) {
    DuckPond* pond = BuildObstacle<DuckPond>(root);
    // Here mainRenderer is the child at the TOP depth; for a faction the field of that name holds
    // the root's renderer.
    pond->mainRenderer = PictureChild(root, "Pond", static_cast<int>(EDepth::TOP));
}

void BuildGiftBox(GameObject& root) {
    GiftBox* gift = BuildObstacle<GiftBox>(root);
    gift->giftRenderer = PictureChild(root, "Gift", static_cast<int>(EDepth::NORMAL));
    // The tag lies one step above the gift and has its picture from the start, while the gift's
    // own renderer begins empty.
    gift->giftTagRenderer = PictureChild(root, "Tag", static_cast<int>(EDepth::NORMAL) + 1,
                                         platform::Sprite(kGiftTagSprite));
}

// A rope link: its knot over four rope pieces that run from the middle to each edge of the cell,
// and four wear pieces that show as the link loses hit points; the spotlight lifts them together.
void BuildConnection(GameObject& root) {
    ObConnection* link = BuildObstacle<ObConnection>(root);
    link->connectionRenderer = root.GetComponent<platform::SpriteRenderer>();
    auto* highlight = root.AddComponent<Highlight>();
    highlight->targetRenderers = {link->connectionRenderer};
    struct Rope {
        const char* name;
        // A pointer to member, which lets one loop fill four differently named fields of the link.
        platform::Ref<GameObject> ObConnection::*piece;
        Vector3 at;
        float rotation;
    };
    // Each piece is centred 0.2 from the middle, halfway to the cell's edge at 0.4. The piece is
    // drawn lying flat, so the upper and lower ones are turned by 90 degrees.
    static const Rope ropes[] = {{"LeftRope", &ObConnection::leftRope, {-0.2f, 0.f, 0.f}, 0.f},
                                 {"RightRope", &ObConnection::rightRope, {0.2f, 0.f, 0.f}, 0.f},
                                 {"UpRope", &ObConnection::upRope, {0.f, 0.2f, 0.f}, 90.f},
                                 {"DownRope", &ObConnection::downRope, {0.f, -0.2f, 0.f}, 90.f}};
    for (const Rope& r : ropes) {
        // One step below NORMAL puts the ropes behind the knot, which hides where they meet.
        platform::SpriteRenderer* renderer = PictureChild(root, r.name, static_cast<int>(EDepth::NORMAL) - 1,
                                                          platform::Sprite(art::kRopePieceSprite, {0.42f, 0.16f}));
        renderer->transform().localPosition = r.at;
        renderer->transform().localRotationZ = r.rotation;
        // The link keeps the piece's object, whereas the highlight keeps its renderer.
        link->*r.piece = &renderer->gameObject();
        highlight->targetRenderers.emplace_back(renderer);
    }
    for (int i = 0; i < ObConnection::kDamagePieces; ++i) {
        // The settings need room for kDamagePieces entries, as the loop indexes them without a
        // check.
        ObConnection::ConnectionHpSetting& piece = link->connectionHpSettings[static_cast<std::size_t>(i)];
        piece.renderer = PictureChild(root, "Wear", static_cast<int>(EDepth::NORMAL) + 1);
        // The picture is stored beside the renderer and not set on it, so a freshly built link
        // shows no wear.
        piece.hpSprite = platform::Sprite(art::kRopeWearSprite, {0.16f, 0.16f});
        highlight->targetRenderers.emplace_back(piece.renderer);
    }
}

// Obstacle templates and their builders.
struct ObstacleTemplate {
    // The name under which the template is registered, which need not match the class:
    // "CameraBlock" builds an Actiniaria.
    const char* name;
    void (*build)(GameObject&);
};
// The table is made on the first call, so it is ready whichever of the two public functions runs
// first.
const std::vector<ObstacleTemplate>& ObstacleTemplates() {
    static const std::vector<ObstacleTemplate> all = {
        {"ObstacleBlock", BuildPlainObstacle}, {"Dice", BuildPlainObstacle},
        {"Cloud", BuildCloud},                 {"GiftBox", BuildGiftBox},
        {"ChameleonBlock", BuildChameleon}, {"DuckPond", BuildDuckPond},
        {"GearCore", BuildGearCore},      {"CameraBlock", BuildActiniaria},
        {"Clam", BuildClam},                   {"TurnBox", BuildHighlighted<TurnBox>},
        {"Fizz", BuildFizz},                   {"DoubleBlock", BuildHighlighted<DoubleBlock>},
        {ObConnection::kTemplate, BuildConnection},  {"ObLavaCreator", BuildHighlighted<ObLavaCreator>},
        {"ObBombCreator", BuildHighlighted<ObBombCreator>}, {"Faction", BuildFaction},
    };
    return all;
}

// The cell: its tile sprite and the eight border-line pieces around it (0.4 from the middle of
// a 0.8 cell). All of them show inside the board's mask only, so the cells of a screen out of
// play stay hidden around the window.
void BuildGameTile(GameObject& root) {
    auto* renderer = root.AddComponent<platform::SpriteRenderer>();
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    auto* cell = root.AddComponent<GameTile>();
    cell->_renderer = renderer;
    struct Piece {
        const char* name;
        Vector3 at;
        float rotation;
        const char* sprite;
    };
    // The position in this list is the index in the cell's lines array, so reordering the rows
    // would put a different piece behind each index. One side picture and one corner picture serve
    // all eight: unturned they are the top edge and the top-left corner, and counter-clockwise
    // turns of 90, 180 and 270 degrees give left, bottom and right, or bottom-left, bottom-right
    // and top-right.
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
        auto* piece = line->AddComponent<platform::SpriteRenderer>();
        piece->sprite = platform::Sprite(pieces[i].sprite);
        piece->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
        // The cell holds the line's object, not its renderer.
        cell->lines[i] = line;
    }
}

// The short trail a swapping block drags behind it.
void BuildSwapTrail(GameObject& root) {
    auto* trail = root.AddComponent<platform::TrailRenderer>();
    // A point of the trail lasts 0.15 seconds, and the width tapers from 0.3 at the block to
    // nothing at the tail.
    trail->time = 0.15f;
    trail->startWidth = 0.3f;
    trail->endWidth = 0.f;
    // One step below NORMAL, so the trail passes behind the blocks.
    trail->sortingOrder = static_cast<int>(EDepth::NORMAL) - 1;
}

}  // namespace

const std::vector<std::string>& BlockTemplateNames() {
    static const std::vector<std::string> names = [] {
        // The normal block has no row in the obstacle table, so it is put in by hand, ahead of the
        // table's names. The cell, the swap trail and the bomb number are registered below but are
        // not part of this list.
        std::vector<std::string> all{"NormalBlock"};
        for (const ObstacleTemplate& t : ObstacleTemplates()) all.emplace_back(t.name);
        return all;
    }();
    return names;
}

void RegisterBlockTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kGameTileTemplate, BuildGameTile);
    // Uses BuildBlock directly, without the obstacle controllers; the lambda drops the returned
    // pointer, which a template builder has no use for.
    engine.RegisterTemplate("NormalBlock", [](GameObject& root) { BuildBlock<NormalBlock>(root); });
    engine.RegisterTemplate(GameBlock::kSwapTrailTemplate, BuildSwapTrail);
    // Walks the same table as BlockTemplateNames, so each obstacle name in that list has a
    // registered builder once this has run.
    for (const ObstacleTemplate& t : ObstacleTemplates()) engine.RegisterTemplate(t.name, t.build);
    engine.RegisterTemplate(BombTimer::kTemplate, BuildTimeBombText);
}

}  // namespace templates
