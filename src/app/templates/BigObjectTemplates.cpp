#include "app/templates/BigObjectTemplates.h"

#include <array>
#include <memory>

#include "common/Enums.h"
#include "engine/objects/BigObject.h"
#include "engine/objects/Tablet.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace templates {

namespace {

using platform::AnimatorController;
using platform::Clip;
using platform::KeyScale;

constexpr float kCell = 0.8f;
constexpr float kHalf = kCell / 2.f;
constexpr int kPartOrderAbove = 1;  // parts draw just above their object's body

// The object's own reactions: a flinch when a part goes ("Damage"), a wobble when a hit finds no
// part to take ("Around").
std::shared_ptr<const AnimatorController> BodyController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Damage").Trigger("Around");
        c.State("Idle");
        c.State("Damage", Clip("BigObject_Damage", 0.3f)
                              .Key(0.f, KeyScale(1.f))
                              .Key(0.12f, KeyScale(0.92f))
                              .Key(0.3f, KeyScale(1.f)));
        c.State("Around", Clip("BigObject_Around", 0.24f)
                              .Key(0.f, KeyScale(1.f))
                              .Key(0.08f, KeyScale(1.06f, 0.95f, 1.f))
                              .Key(0.24f, KeyScale(1.f)));
        for (const char* state : {"Damage", "Around"}) {
            c.AnyStateTransition(state).If(state).ToSelf();
            c.Transition(state, "Idle").ExitTime(1.f);
        }
        return std::move(c).Build();
    }();
    return controller;
}

// A part flies off and shrinks away; the clip's end hides it, which the object waits for.
std::shared_ptr<const AnimatorController> PartController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Damage");
        c.State("Idle");
        c.State("Damage", Clip("BigObjectPart_Damage", 0.3f)
                              .Key(0.f, KeyScale(1.f))
                              .Key(0.1f, KeyScale(1.2f))
                              .Key(0.3f, KeyScale(0.f))
                              .Event(0.3f, BigObjectSub::kDamageEndEvent));
        c.AnyStateTransition("Damage").If("Damage");
        return std::move(c).Build();
    }();
    return controller;
}

platform::SpriteRenderer* AddRenderer(platform::GameObject& object, platform::Sprite sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    renderer->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    return renderer;
}

// One side piece under the object, at a local position and turn.
BigObjectSub* AddPart(BigObject& big, platform::Sprite sprite, platform::Vector3 at, float degrees = 0.f) {
    platform::GameObject* child = platform::GameObject::Create("Part" + std::to_string(big.subParts.size()),
                                                               &big.gameObject());
    child->transform().localPosition = at;
    child->transform().localRotationZ = degrees;
    auto* part = child->AddComponent<BigObjectSub>();
    part->subRenderer = AddRenderer(*child, std::move(sprite), static_cast<int>(EDepth::NORMAL) + kPartOrderAbove);
    part->Renderer = part->subRenderer;
    auto* animator = child->AddComponent<platform::Animator>();
    animator->SetController(PartController());
    part->animator = animator;
    big.subParts.emplace_back(part);
    return part;
}

// The body over the 2x2 area, centred on it.
template <class Kind>
Kind* BuildSideObject(platform::GameObject& root, const char* bodySprite) {
    AddRenderer(root, platform::Sprite(bodySprite, {2.f, 2.f}), static_cast<int>(EDepth::NORMAL));
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetController(BodyController());
    auto* big = root.AddComponent<Kind>();
    big->animator = animator;
    return big;
}

// The four cells of a 2x2 object: offset from the left-top cell and the centre's local position.
struct Quarter {
    MapCell matrix;
    platform::Vector3 at;
};
constexpr std::array<Quarter, 4> kQuarters = {{{{0, 0}, {-kHalf, kHalf, 0.f}},
                                               {{1, 0}, {kHalf, kHalf, 0.f}},
                                               {{0, 1}, {-kHalf, -kHalf, 0.f}},
                                               {{1, 1}, {kHalf, -kHalf, 0.f}}}};

void BuildBigSide(platform::GameObject& root) {
    auto* big = BuildSideObject<SideBigObject>(root, "BIG_SIDE_NONE_1");
    // One plate over each cell; the lifted renderers are the body's and the plates'.
    big->renderers.emplace_back(root.GetComponent<platform::SpriteRenderer>());
    for (const Quarter& q : kQuarters) {
        BigObjectSub* part = AddPart(*big, platform::Sprite("BIG_SIDE_PART"), q.at);
        part->Matrix = q.matrix;
        big->renderers.push_back(part->subRenderer);
    }
}

void BuildBigSideColor(platform::GameObject& root) {
    auto* big = BuildSideObject<SideColorBigObject>(root, "BIG_SIDE_COLOR_NONE_1");
    big->renderers.emplace_back(root.GetComponent<platform::SpriteRenderer>());
    // Five gems: one in each corner cell and one in the middle. Setting gives their colours.
    const platform::Vector3 spots[] = {kQuarters[0].at, kQuarters[1].at, kQuarters[2].at, kQuarters[3].at,
                                       platform::Vector3::Zero()};
    for (const platform::Vector3& at : spots) {
        BigObjectSub* part = AddPart(*big, platform::Sprite{}, at);
        big->renderers.push_back(part->subRenderer);
    }
}

// Two pieces on each cell, on its outer edges: a piece faces the way a side hit travels to take
// it off (a piece on the left edge is taken by a hit travelling right).
void BuildBigSideDirection(platform::GameObject& root) {
    auto* big = BuildSideObject<SideDirectionBigObject>(root, "BIG_SIDE_DIRECTION_NONE_1");
    const platform::Sprite bar("BIG_SIDE_DIRECTION_PART", {kCell, 0.25f});
    constexpr float kEdge = kCell - 0.1f;
    for (const Quarter& q : kQuarters) {
        const bool left = q.matrix.x == 0, top = q.matrix.y == 0;
        BigObjectSub* side = AddPart(*big, bar, {left ? -kEdge : kEdge, q.at.y, 0.f}, 90.f);
        side->Matrix = q.matrix;
        side->Direction = left ? EDirection::RIGHT : EDirection::LEFT;
        BigObjectSub* lid = AddPart(*big, bar, {q.at.x, top ? kEdge : -kEdge, 0.f});
        lid->Matrix = q.matrix;
        lid->Direction = top ? EDirection::DOWN : EDirection::UP;
    }
}

// The tablet's picture comes from the tablet table when it is placed.
void BuildTablet(platform::GameObject& root) {
    auto* tablet = root.AddComponent<Tablet>();
    tablet->ID = EID::TABLET;
    tablet->bigObjSprite = AddRenderer(root, platform::Sprite{}, static_cast<int>(EDepth::TABLET));
}

struct BigTemplate {
    const char* name;
    void (*build)(platform::GameObject&);
};
constexpr BigTemplate kBigTemplates[] = {
    {"BigSideObj", BuildBigSide},
    {"BigSideColorObj", BuildBigSideColor},
    {"BigSideDirectionObj", BuildBigSideDirection},
    {"Tablet22", BuildTablet},
};

}  // namespace

const std::vector<std::string>& BigObjectTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const BigTemplate& t : kBigTemplates) all.emplace_back(t.name);
        return all;
    }();
    return names;
}

void RegisterBigObjectTemplates(platform::Engine& engine) {
    for (const BigTemplate& t : kBigTemplates) engine.RegisterTemplate(t.name, t.build);
}

std::vector<platform::Sprite> BigSideColorPartSprites() {
    std::vector<platform::Sprite> sprites;
    for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"})
        sprites.emplace_back(std::string("BIG_SIDE_COLOR_PART_") + colour);
    return sprites;
}

platform::Sprite TabletSprite(int kind, int columns, int rows) {
    return platform::Sprite("TABLET_" + std::to_string(kind),
                            {static_cast<float>(columns), static_cast<float>(rows)});
}

}  // namespace templates
