/*
 * Exercises the object tree: the order of siblings, the way position, scale and rotation combine
 * from parent to child, and what changing the parent does to each of them. Trees are built with
 * GameObject::Create, which puts an object under the given parent or makes it a root when none is
 * passed. The tests then change the tree and read back names, transforms or journal entries.
 * Sibling order is compared through lists of child names, world positions through a comparison
 * with a small tolerance. The activation test also relies on Take() returning just the entries
 * recorded since the previous Take().
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"

namespace platform::testing {
namespace {

using Hierarchy = EngineTest;

// An absolute tolerance, not a relative one. It absorbs the rounding of sine and cosine, which do
// not give exact zeros at 90 or 180 degrees in float.
constexpr float kNear = 1e-4f;

// Copies both arguments first, so an expression with side effects or a costly lookup runs once,
// not three times. Each axis is checked on its own, and a failure prints the source text of the
// actual expression. The do/while wrapper makes the macro act as one statement, also after an if
// without braces.
#define EXPECT_VEC_NEAR(actual, expected)             \
    do {                                              \
        const Vector3 a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.x, e_.x, kNear) << #actual;    \
        EXPECT_NEAR(a_.y, e_.y, kNear) << #actual;    \
        EXPECT_NEAR(a_.z, e_.z, kNear) << #actual;    \
    } while (0)

// Lists the names in the order in which children() yields them, so one comparison checks both
// membership and sibling order. Only direct children are listed, not deeper descendants.
std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.children()) out.push_back(c->name);
    return out;
}

TEST_F(Hierarchy, SiblingIndexMovesAChildAndClampsOutOfRangeIndices) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p);
    GameObject* b = GameObject::Create("B", p);
    GameObject* c = GameObject::Create("C", p);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    // Moving a child to an index shifts the others and keeps their relative order: A, B, C becomes
    // C, A, B.
    c->SetSiblingIndex(0);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"C", "A", "B"}));
    a->SetAsLastSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"C", "B", "A"}));
    // 99 is past the end of three children and acts as the last index, 2; the -5 below acts as
    // index 0. Neither call is refused.
    c->SetSiblingIndex(99);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"B", "A", "C"}));
    c->SetSiblingIndex(-5);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"C", "B", "A"}));
    b->SetAsFirstSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"B", "C", "A"}));
    // Unlike SetSiblingIndex, GetChild does not clamp: index 2 is the last of three children, and
    // index 3 gives null.
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(p->GetChild(3), nullptr);
}

// Objects without a parent are ordered among the roots of their scene, so the sibling calls work
// on them as well. The expected index 0 for the first object requires a scene that starts with no
// other roots.
TEST_F(Hierarchy, RootsOfASceneHaveSiblingIndicesToo) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    EXPECT_EQ(first->GetSiblingIndex(), 0);
    second->SetAsFirstSibling();
    EXPECT_EQ(second->GetSiblingIndex(), 0);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
}

// One parent transform and one child position, with the world position they must produce. The
// rotation is in degrees around z, counter-clockwise when positive: 90 turns (1, 0) into (0, 1).
struct ParentCase {
    const char* name;
    Vector3 parentPosition;
    Vector3 parentScale;
    float parentRotation;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ParentCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ParentCase& k, std::ostream* os) { *os << k.name; }

class WorldPosition : public EngineTest, public ::testing::WithParamInterface<ParentCase> {};

// Runs each case in three directions: local to world, world back to local, and setting a world
// position that must read back unchanged. The two inverse directions divide by the parent's scale,
// so a case with a zero on any axis of parentScale would not fit here.
TEST_P(WorldPosition, FollowsTranslatedScaledAndRotatedParents) {
    const ParentCase& k = GetParam();
    GameObject* p = GameObject::Create("P");
    p->transform().localPosition = k.parentPosition;
    p->transform().localScale = k.parentScale;
    p->transform().localRotationZ = k.parentRotation;
    GameObject* c = GameObject::Create("C", p);
    c->transform().localPosition = k.childLocal;

    EXPECT_VEC_NEAR(c->transform().position(), k.expectedWorld);
    EXPECT_VEC_NEAR(p->transform().InverseTransformPoint(k.expectedWorld), k.childLocal);

    // The setter has to convert the world position into the parent's space. In the "Scaled" case,
    // with scale (2, 3), the stored local position becomes (3.5, -1).
    c->transform().SetPosition({7.f, -3.f, 0.f});
    EXPECT_VEC_NEAR(c->transform().position(), Vector3(7.f, -3.f, 0.f));
}

// The child is scaled first, then rotated, then moved. For "HalfScaleUpsideDown", (2, 4) is halved
// to (1, 2), turned by 180 degrees to (-1, -2) and moved by (1, 1) to (0, -1). The lambda turns
// the case name into the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Parents, WorldPosition,
    ::testing::Values(ParentCase{"Translated", {10, 5, 0}, {1, 1, 1}, 0.f, {1, 2, 0}, {11, 7, 0}},
                      ParentCase{"Scaled", {0, 0, 0}, {2, 3, 1}, 0.f, {1, 1, 0}, {2, 3, 0}},
                      ParentCase{"Rotated", {0, 0, 0}, {1, 1, 1}, 90.f, {1, 0, 0}, {0, 1, 0}},
                      ParentCase{"ScaledAndRotated", {10, 0, 0}, {2, 2, 1}, 90.f, {1, 0, 0}, {10, 2, 0}},
                      ParentCase{"HalfScaleUpsideDown", {1, 1, 0}, {0.5f, 0.5f, 1}, 180.f, {2, 4, 0}, {0, -1, 0}}),
    [](const ::testing::TestParamInfo<ParentCase>& p) { return std::string(p.param.name); });

// G's local (0, 1) is scaled by C to (0, 3) and moved by C's position to (1, 3). P then scales
// that to (2, 6), turns it to (-6, 2) and moves it to (4, 2).
TEST_F(Hierarchy, WorldPositionComposesThroughSeveralLevels) {
    GameObject* p = GameObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localScale = {2, 2, 1};
    p->transform().localRotationZ = 90.f;
    GameObject* c = GameObject::Create("C", p);
    c->transform().localPosition = {1, 0, 0};
    c->transform().localScale = {1, 3, 1};
    GameObject* g = GameObject::Create("G", c);
    g->transform().localPosition = {0, 1, 0};

    // C sits at (10, 2) with a world scale of (2, 6) turned by 90 degrees.
    EXPECT_VEC_NEAR(g->transform().position(), Vector3(4, 2, 0));
    // Scales multiply per axis down the chain: x is 2 * 1 * 1 and y is 2 * 3 * 1. Rotations add
    // up, and only P has one.
    EXPECT_VEC_NEAR(g->transform().lossyScale(), Vector3(2, 6, 1));
    EXPECT_FLOAT_EQ(g->transform().rotationZ(), 90.f);
}

TEST_F(Hierarchy, SetParentKeepsTheLocalValuesUnlessTheWorldPositionShouldStay) {
    GameObject* p = GameObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localScale = {2, 2, 1};
    p->transform().localRotationZ = 90.f;

    GameObject* keepsLocal = GameObject::Create("KeepsLocal");
    keepsLocal->transform().localPosition = {1, 0, 0};
    // With one argument the local values stay and the object jumps in the world: local (1, 0) is
    // doubled, turned to (0, 2) and moved to (10, 2).
    keepsLocal->SetParent(p);
    EXPECT_EQ(keepsLocal->parent(), p);
    EXPECT_VEC_NEAR(keepsLocal->transform().localPosition, Vector3(1, 0, 0));
    EXPECT_VEC_NEAR(keepsLocal->transform().position(), Vector3(10, 2, 0));

    GameObject* keepsWorld = GameObject::Create("KeepsWorld");
    keepsWorld->transform().localPosition = {3, 4, 0};
    keepsWorld->transform().localRotationZ = 30.f;
    // With true the local values are recomputed so that the object stays in place. The local
    // rotation becomes 30 - 90 = -60 degrees, and the local position becomes (2, 3.5), which P
    // maps back to (3, 4).
    keepsWorld->SetParent(p, true);
    EXPECT_VEC_NEAR(keepsWorld->transform().position(), Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(keepsWorld->transform().rotationZ(), 30.f);
    EXPECT_FLOAT_EQ(keepsWorld->transform().localRotationZ, -60.f);

    // A null parent makes the object a root of the active scene again. Without a parent local and
    // world values are the same, so the local position returns to (3, 4).
    keepsWorld->SetParent(nullptr, true);
    EXPECT_EQ(keepsWorld->parent(), nullptr);
    EXPECT_EQ(keepsWorld->scene(), engine.activeScene());
    EXPECT_VEC_NEAR(keepsWorld->transform().localPosition, Vector3(3, 4, 0));
}

TEST_F(Hierarchy, AParentCannotBecomeAChildOfItsOwnDescendant) {
    ExpectErrors();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);

    // C is a grandchild of A, so accepting this would close a loop A, B, C, A and cut the branch
    // off from the roots. The call is refused with one error that names the object being moved.
    a->SetParent(c);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(Log::LastError().find("'A'"), std::string::npos) << Log::LastError();
    // Being its own parent is the shortest such loop, and it is refused and counted in the same
    // way.
    a->SetParent(a);
    EXPECT_EQ(Log::ErrorCount(), 2);

    // A refused call must leave no half-done change: every parent link, and A's list of children,
    // are as they were before.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(Names(*a), std::vector<std::string>{"B"});
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* item = MakeRecorded("Item");
    // Drops the entries from creating the item, so that the next journal holds only what the move
    // causes.
    Take();

    // The item's own active flag is untouched. It becomes inactive because its new parent is, and
    // its OnDisable runs during SetParent, without waiting for a frame.
    item->SetParent(shelf);
    EXPECT_EQ(Take(), (Journal{"Item.OnDisable"}));
    EXPECT_FALSE(item->activeInHierarchy());
    item->SetParent(nullptr);
    EXPECT_EQ(Take(), (Journal{"Item.OnEnable"}));
}

TEST_F(Hierarchy, FindByNameSkipsInactiveBranchesAndGetComponentInChildrenFindsDeepOnes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject::Create("Deep", hidden)->AddComponent<Host>();
    hidden->SetActive(false);

    // "Deep" was not switched off itself; it is skipped because its parent is inactive. Both
    // lookups use the state of the whole branch, and passing true includes the inactive ones.
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Host>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Host>(true), nullptr);
    hidden->SetActive(true);
    EXPECT_NE(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Host>().size(), 1u);
}

}  // namespace
}  // namespace platform::testing
