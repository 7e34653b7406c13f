// Pop particles by kind, colour and hit points; the hint arrow; particles that end go back to
// the pool or away.
#include "CaseNames.h"
#include "ingame/IngameFixture.h"
#include "ingame/ParticleManager.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::Vector3;

// Asks ParticleManager for particles and checks which object appears, where it sits and how it
// goes away. A plain block's pop takes a jewel from the pool, found under effects, while table
// particles are made under root, where Made() lists them. Pooled jewels are deactivated for reuse;
// the others are destroyed when their time is up. ParticleTableTest replaces the configured table
// with a small one to pin down the lookup by kind, colour and hit points. The hint arrow differs
// in that its caller removes it through DestroyParticle.
class ParticleManagerTest : public IngameTest {
protected:
    ParticleManagerTest() {
        MakePool();
        root = GameObject::Create("Particles");
        manager = GameObject::Create("ParticleManager")->AddComponent<ParticleManager>();
        templates::ConfigureParticleManager(*manager);
        // Must be the same object that Made() reads, or the table tests would see an empty list
        // whatever was made.
        manager->particleTransform = root;
    }

    // Names of the live particles made under the particle root, in order.
    std::vector<std::string> Made() const {
        std::vector<std::string> out;
        // A destroyed object can remain among the children for a while, so those already marked
        // are left out.
        for (const auto& child : root->children())
            if (!child->IsMarkedForDestroy()) out.push_back(child->name);
        return out;
    }

    GameObject* root = nullptr;
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, PlainBlockPopTakesThePooledJewelOfItsColourAndIgnoresHitPoints) {
    // Hit points of 7 must not matter: the colour alone picks the jewel, 0 for red here and 3 for
    // blue in the next test.
    manager->ShowParticle(EID::NORMAL, EColor::RED, 7, {1.f, 2.f, 0.f});
    GameObject* jewel = effects->FindChild("Particle_Jewel0");
    ASSERT_NE(jewel, nullptr);
    EXPECT_EQ(jewel->transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_TRUE(Made().empty());
}

TEST_F(ParticleManagerTest, APooledJewelReturnsToThePoolWhenItsBurstEndsAndIsReused) {
    manager->ShowParticle(EID::NORMAL, EColor::BLUE, 1, {0.f, 0.f, 0.f});
    GameObject* jewel = effects->FindChild("Particle_Jewel3");
    ASSERT_NE(jewel, nullptr);
    const std::size_t index = 3;  // the jewel templates come first, by colour
    // pooledObjects uses the same index as _objectTemplates. If the template order changes, this
    // stops the test before it inspects another template's list.
    ASSERT_EQ(pool->_objectTemplates[index], "Particle_Jewel3");

    EXPECT_TRUE(RunUntil([&] { return !jewel->activeSelf(); }, 120));
    // Inactive but not marked for destruction, and back in its list: the three checks together
    // tell a return to the pool from a removal.
    EXPECT_FALSE(jewel->IsMarkedForDestroy());
    EXPECT_EQ(pool->pooledObjects()[index].size(), 1u);

    manager->ShowParticle(EID::NORMAL, EColor::BLUE, 1, {2.f, 0.f, 0.f});
    EXPECT_TRUE(jewel->activeSelf());
    EXPECT_EQ(jewel->transform().position(), Vector3(2.f, 0.f, 0.f));
    // Still one child after two pops, so the second pop reused the first jewel instead of creating
    // another.
    EXPECT_EQ(effects->childCount(), 1u);
}

TEST_F(ParticleManagerTest, RhombusBlastShowsItsColoursParticleUnderTheParticleRoot) {
    manager->ShowParticle(EID::RHOMBUS, EColor::GREEN, 0, {3.f, 3.f, 0.f});
    ASSERT_EQ(Made(), std::vector<std::string>{"Particle_RHOMBUS2"});
    EXPECT_EQ(root->GetChild(0)->transform().position(), Vector3(3.f, 3.f, 0.f));
}

// A small table of its own: BOX lists two templates for red in its first row and three in a
// second row; ICE lists two for blue and none for red.
class ParticleTableTest : public ParticleManagerTest {
protected:
    ParticleTableTest() {
        // The builders are empty because the cases compare names only.
        for (const char* name : {"BoxA", "BoxB", "BoxC", "BoxD", "BoxE", "IceA", "IceB"})
            engine.RegisterTemplate(name, [](GameObject&) {});
        // Runs after the base constructor and so replaces the table that ConfigureParticleManager
        // set up there.
        manager->particles = std::vector<ParticlePrefab>{
            {"Box", EID::BOX, {{EColor::RED, {"BoxA", "BoxB"}}}},
            {"Box again", EID::BOX, {{EColor::RED, {"BoxC", "BoxD", "BoxE"}}}},
            {"Ice", EID::ICE, {{EColor::BLUE, {"IceA", "IceB"}}}},
        };
    }
};

// hp is the index into a row's template list for the colour, and an empty made means that nothing
// may appear.
struct TableCase {
    EID id;
    EColor color;
    int hp;
    std::vector<std::string> made;
};

class ParticleTableCaseTest : public ParticleTableTest, public ::testing::WithParamInterface<TableCase> {};

// Rows are tried in order, and one without a template at the index is passed over. For red BOX, hp
// 0 gives BoxA and not BoxC, since the first row wins; hp 2 is beyond BoxA and BoxB, so the second
// row supplies BoxE; hp 3 is beyond both rows and, like -1, makes nothing.
TEST_P(ParticleTableCaseTest, TheFirstRowWithATemplateAtTheHitPointIndexWins) {
    manager->ShowParticle(GetParam().id, GetParam().color, GetParam().hp, {});
    EXPECT_EQ(Made(), GetParam().made);
}

// The sign is written as a word, so hp -1 and hp 1 stay distinct even in text that cannot hold a
// minus sign.
[[maybe_unused]] void PrintTo(const TableCase& c, std::ostream* os) {
    *os << ToString(c.id) << " colour " << static_cast<int>(c.color) << " hp " << (c.hp < 0 ? "minus " : "")
        << (c.hp < 0 ? -c.hp : c.hp);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleTableCaseTest,
    ::testing::Values(TableCase{EID::BOX, EColor::RED, 0, {"BoxA"}}, TableCase{EID::BOX, EColor::RED, 1, {"BoxB"}},
                      TableCase{EID::BOX, EColor::RED, 2, {"BoxE"}},  // the first row is too short
                      TableCase{EID::BOX, EColor::RED, 3, {}}, TableCase{EID::BOX, EColor::RED, -1, {}},
                      TableCase{EID::BOX, EColor::BLUE, 0, {}}, TableCase{EID::ICE, EColor::RED, 0, {}},
                      TableCase{EID::ICE, EColor::BLUE, 1, {"IceB"}}, TableCase{EID::ICE, EColor::BLUE, 2, {}},
                      TableCase{EID::LAVA, EColor::RED, 0, {}}),
    casenames::ByPrint{});

TEST_F(ParticleManagerTest, WithoutATableNothingPopsNotEvenPlainBlocks) {
    // Leaves no table at all, which is not the same as an empty one. Jewels come from the pool and
    // not from the table, yet their pop is expected to stop as well.
    manager->particles.reset();
    manager->ShowParticle(EID::NORMAL, EColor::RED, 0, {});
    manager->ShowParticle(EID::RHOMBUS, EColor::RED, 0, {});
    EXPECT_EQ(effects->childCount(), 0u);
    EXPECT_TRUE(Made().empty());
}

TEST_F(ParticleManagerTest, TableParticlesRemoveThemselvesWhenTheirTimeIsUp) {
    manager->ShowParticle(EID::BOX, EColor::NONE, 2, {});
    ASSERT_EQ(Made(), std::vector<std::string>{"Particle_BOX"});
    // Together with the wait below this brackets the lifetime: still there after 25 frames, gone
    // by about 45.
    runner.RunFrames(25);
    EXPECT_EQ(Made().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return Made().empty(); }, 20));
}

struct HintCase {
    EDirection direction;
    Vector3 position;
    float rotation;
};

class HintArrowTest : public ParticleManagerTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintArrowTest, SitsBesideTheBlockTurnedTowardTheSwap) {
    GameObject* block = GameObject::Create("Block");
    // Placed off the origin so that an arrow left where it was created, as in the UP_LEFT case,
    // cannot be mistaken for one put on the block.
    block->transform().SetPosition({2.f, 1.f, 0.f});
    GameObject* arrow = manager->CreateParticles(block->transform(), GetParam().direction);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->name, templates::kHintParticle);
    // The arrow sits 0.4 from the block toward the swap: from (2, 1), UP gives (2, 1.4) and LEFT
    // gives (1.6, 1). Its unturned picture points up, so LEFT is a turn of 90 and RIGHT one of
    // -90.
    EXPECT_EQ(arrow->transform().position(), GetParam().position);
    EXPECT_FLOAT_EQ(arrow->transform().localRotationZ, GetParam().rotation);

    manager->DestroyParticle(arrow);
    EXPECT_TRUE(arrow->IsMarkedForDestroy());
}

[[maybe_unused]] void PrintTo(const HintCase& c, std::ostream* os) {
    // Indexed by the numeric value of the direction, so the order has to follow EDirection. The
    // range check below covers values outside these four.
    static constexpr const char* kNames[] = {"Up", "Left", "Right", "Down"};
    const int d = static_cast<int>(c.direction);
    *os << (d >= 0 && d < 4 ? kNames[d] : "OtherDirection");
}
INSTANTIATE_TEST_SUITE_P(Directions, HintArrowTest,
                         ::testing::Values(HintCase{EDirection::UP, {2.f, 1.4f, 0.f}, 0.f},
                                           HintCase{EDirection::LEFT, {1.6f, 1.f, 0.f}, 90.f},
                                           HintCase{EDirection::RIGHT, {2.4f, 1.f, 0.f}, -90.f},
                                           HintCase{EDirection::DOWN, {2.f, 0.6f, 0.f}, 180.f},
                                           // made, but neither moved nor turned
                                           HintCase{EDirection::UP_LEFT, {0.f, 0.f, 0.f}, 0.f}),
                         casenames::ByPrint{});

TEST_F(ParticleManagerTest, TimeBombsAndTheScoreStarMakeTheirOwnParticleAtThePosition) {
    manager->CreateActiveTimeIcePartice({1.f, 0.f, 0.f});
    manager->CreateActiveTimeLavaPartice({2.f, 0.f, 0.f});
    GameObject* star = manager->CreateStarPartice({3.f, 0.f, 0.f});
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->transform().position(), Vector3(3.f, 0.f, 0.f));
    // Unlike the star, the two bomb particles are not taken from a return value here, so they are
    // looked up by name.
    GameObject* ice = GameObject::Find(templates::kTimeBombIceParticle);
    GameObject* lava = GameObject::Find(templates::kTimeBombLavaParticle);
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(ice->transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(lava->transform().position(), Vector3(2.f, 0.f, 0.f));
    platform::Ref<GameObject> handle = ice;
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 120));
}

TEST_F(ParticleManagerTest, AParticleUnitRemovesAnObjectThePoolDoesNotKnow) {
    GameObject* spark = GameObject::Create("Spark");
    // 0.25 s is 15 frames at 60 a second: the spark must outlive 14 frames and be gone within the
    // next three.
    spark->AddComponent<ParticleUnit>()->Timer = 0.25f;
    platform::Ref<GameObject> handle = spark;
    runner.RunFrames(14);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 3));
}

}  // namespace
}  // namespace ingame_testing
