// The rewarded-booster flight, the remaining-move missile, the coin wobble and the shine.
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "ingame/CoinMoveController.h"
#include "ingame/IngameFixture.h"
#include "ingame/Moving.h"
#include "ingame/RewardAdsGetItem.h"
#include "ingame/ShiningItem.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class FlightsTest : public IngameTest {};

// ---- the remaining-move missile ----

TEST_F(FlightsTest, MissileEasesAlongTheLineAndRunsTheEndActionOnceItArrived) {
    // The missile comes from the pool and is driven through IMissileFlight, so this also checks
    // that the pooled template carries a component with that interface.
    MakePool();
    GameObject* counter = GameObject::Create("MoveCount");
    counter->transform().SetPosition({0.f, 4.f, 0.f});
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({2.f, 0.f, 0.f});
    GameObject* missile = pool->GetObjectForType("RemainMoveParticle", false);
    IMissileFlight* flight = missile->GetComponent<IMissileFlight>();
    ASSERT_NE(flight, nullptr);
    int ended = 0;
    flight->StartAnim(
        counter->transform(), block->transform(), [&] { ++ended; }, 0.4f);

    // At 60 frames a second, 12 frames are 0.2 s of the 0.4 s flight. The middle between (0, 4)
    // and (2, 0) is (1, 2).
    runner.RunFrames(12);  // half way: the eased curve is at the midpoint
    EXPECT_NEAR(missile->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(missile->transform().position().y, 2.f, 1e-4f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(RunUntil([&] { return ended == 1; }, 30));
    EXPECT_EQ(missile->transform().position(), Vector3(2.f, 0.f, 0.f));
    // Further frames after the landing would expose an end action that runs again.
    runner.RunFrames(10);
    EXPECT_EQ(ended, 1);
}

// The target is moved after 10 of about 24 frames. Landing on (1, -3) shows that the flight
// follows the target's transform and not a position saved at the start.
TEST_F(FlightsTest, MissileWhoseTargetMovedEndsAtTheTargetsNewPosition) {
    GameObject* start = GameObject::Create("MoveCount");
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({1.f, 1.f, 0.f});
    auto* missile = GameObject::Create("Missile")->AddComponent<Moving>();
    bool ended = false;
    missile->StartAnim(
        start->transform(), block->transform(), [&] { ended = true; }, 0.4f);
    runner.RunFrames(10);
    block->transform().SetPosition({1.f, -3.f, 0.f});
    EXPECT_TRUE(RunUntil([&] { return ended; }, 30));
    EXPECT_EQ(missile->transform().position(), Vector3(1.f, -3.f, 0.f));
}

TEST_F(FlightsTest, MissileWhoseTargetWentAwayStillLandsAndCompletes) {
    GameObject* start = GameObject::Create("MoveCount");
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({3.f, 0.f, 0.f});
    auto* missile = GameObject::Create("Missile")->AddComponent<Moving>();
    bool ended = false;
    missile->StartAnim(
        start->transform(), block->transform(), [&] { ended = true; }, 0.4f);
    runner.RunFrames(5);
    // Destroyed in mid-flight. The missile must go on to the last known position and still run the
    // end action, or whatever waits for that action would never continue.
    platform::Destroy(block);
    EXPECT_TRUE(RunUntil([&] { return ended; }, 30));
    EXPECT_EQ(missile->transform().position(), Vector3(3.f, 0.f, 0.f));
}

// ---- the rewarded booster ----

TEST_F(FlightsTest, BoosterPathBulgesToTheSideAndTakes35Points) {
    auto* flight = GameObject::Create("Flight")->AddComponent<RewardAdsGetItem>();
    // The control point lies level with the middle of the line, y = (0.4 - 2) / 2 = -0.8, and is
    // pushed sideways by 2.0544, which is 0.856 of the line's length of 2.4.
    const Vector2 control = RewardAdsGetItem::ControlPoint({0.f, 0.4f}, {0.f, -2.f});
    EXPECT_NEAR(control.x, 2.0544f, 1e-4f);
    EXPECT_NEAR(control.y, -0.8f, 1e-4f);

    const auto path = flight->BuildPath({0.f, 0.4f}, {0.f, -2.f});
    ASSERT_EQ(path.size(), 35u);
    EXPECT_EQ(path.front().position, Vector2(0.f, 0.4f));
    EXPECT_FLOAT_EQ(path.front().size, 1.7f);
    // Index 17 is the middle of the 35 points. Start and end both have x = 0, so an x above 0.5
    // proves that the path really bends.
    EXPECT_GT(path[17].position.x, 0.5f);
    EXPECT_LT(path.back().size, path.front().size);
    EXPECT_GT(path.back().size, 1.2f);
    // A second flight starts again from the first step.
    EXPECT_EQ(flight->BuildPath({0.f, 0.4f}, {1.f, -1.f}).size(), 35u);
}

// Provides a flight made from its template and a purple normal block with no cell. Tests that need
// the change particle put the block on a cell themselves.
class BoosterFlightTest : public FlightsTest {
protected:
    BoosterFlightTest() {
        MakePool();
        flightObject = engine.Instantiate(templates::kRewardItemFlight);
        flight = flightObject->GetComponent<RewardAdsGetItem>();
        GameObject* blockObject = GameObject::Create("Block");
        blockObject->AddComponent<platform::SpriteRenderer>();
        block = blockObject->AddComponent<GameBlock>();
        block->Setting(EColor::PURPLE, EID::NORMAL, 1, 0);
    }

    // Frames of the whole flight: 0.1 s, the grow-in, 0.4 s, 35 path frames, the settle.
    int FlightFrames() const {
        // The curve lengths are read from the flight itself, so the estimate follows when a curve
        // is changed.
        const float seconds =
            0.1f + flight->scaleCurve.keys().back().time + 0.4f + flight->scaleCurve_End.keys().back().time;
        // The path is counted in frames, one for each point, while the other parts are counted in
        // seconds at 60 frames each. The cast drops a part frame and each phase may round
        // differently, so callers allow a few frames of margin.
        return static_cast<int>(seconds * 60.f) + 35;
    }

    GameObject* flightObject = nullptr;
    RewardAdsGetItem* flight = nullptr;
    GameBlock* block = nullptr;
};

// The flight object starts switched off, is switched on by StartAnim and switches itself off at
// the end, which is what the wait below looks for.
TEST_F(BoosterFlightTest, LandingTurnsTheBlockIntoTheBoosterInItsOwnColourAndHidesTheFlight) {
    ASSERT_FALSE(flightObject->activeSelf());
    IRewardItemFlight* seen = flightObject->GetComponent<IRewardItemFlight>();
    // Red is passed on purpose: the block is purple and must stay purple after it has become a
    // rhombus.
    seen->SetProperty(block, static_cast<int>(EID::RHOMBUS), static_cast<int>(EColor::RED));
    seen->StartAnim(platform::Sprite("RHOMBUS_PURPLE_1"), {0.f, 0.4f}, {1.f, -2.f}, 0.5f);
    EXPECT_TRUE(flightObject->activeSelf());
    EXPECT_EQ(flightObject->transform().position(), Vector3(0.f, 0.4f, 0.f));
    EXPECT_EQ(flight->spriteRenderer->sprite.name, "RHOMBUS_PURPLE_1");

    ASSERT_TRUE(RunUntil([&] { return !flightObject->activeSelf(); }, FlightFrames() + 10));
    EXPECT_EQ(block->ID(), EID::RHOMBUS);
    EXPECT_EQ(block->Color(), EColor::PURPLE);
    EXPECT_EQ(block->HP(), 1);
    EXPECT_EQ(flightObject->transform().position(), Vector3(1.f, -2.f, 0.f));
    // The block stands on no cell: no change particle.
    EXPECT_EQ(effects->FindChild("Particle_ChangeItem"), nullptr);
}

// The 5 s given here would be 300 frames. The block must still be normal 5 frames before the
// flight's own length and changed within the next 12, so the argument has no effect on the timing.
TEST_F(BoosterFlightTest, TheFlightTakesItsOwnTimeWhateverTimeItIsGiven) {
    flight->SetProperty(block, static_cast<int>(EID::VERTICAL), 0);
    flight->StartAnim(platform::Sprite("VERTICAL"), {0.f, 0.4f}, {0.f, -2.f}, 5.f);
    runner.RunFrames(FlightFrames() - 5);
    EXPECT_EQ(block->ID(), EID::NORMAL);
    EXPECT_TRUE(RunUntil([&] { return block->ID() == EID::VERTICAL; }, 12));
}

TEST_F(BoosterFlightTest, ABlockOnACellGetsTheChangeParticleThere) {
    auto* cell = GameObject::Create("Cell")->AddComponent<GameTile>();
    cell->transform().localPosition = {2.f, 3.f, 0.f};
    // Standing on a cell is what makes the change particle appear; the landing test above leaves
    // this out and expects none.
    block->SetTile(cell);
    flight->SetProperty(block, static_cast<int>(EID::COLOR_BOMB), static_cast<int>(EColor::NONE));
    flight->StartAnim(platform::Sprite("COLOR_BOMB"), {0.f, 0.4f}, {2.f, 3.f}, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !flightObject->activeSelf(); }, FlightFrames() + 10));
    EXPECT_EQ(block->ID(), EID::COLOR_BOMB);
    GameObject* particle = effects->FindChild("Particle_ChangeItem");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->transform().position(), cell->GetPosition());
}

// ---- coin wobble and shine ----

TEST_F(FlightsTest, CoinWobbleAddsFiveKeysOnceAndLaterCallsKeepThem) {
    // The first key stays at 0, so the wobble starts from the upright coin; the other four are
    // whole numbers from -25 to 24. The second call must leave the keys as they are, or the curve
    // would grow or change with each use.
    auto* coin = GameObject::Create("Coin")->AddComponent<CoinMoveController>();
    coin->StartCurved();
    const auto keys = coin->_curve_rotation.keys();
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_FLOAT_EQ(keys[0].value, 0.f);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_GE(keys[i].value, -25.f);
        EXPECT_LE(keys[i].value, 24.f);
        EXPECT_EQ(keys[i].value, std::round(keys[i].value));
    }
    coin->StartCurved();
    EXPECT_EQ(coin->_curve_rotation.keys(), keys);
}

TEST_F(FlightsTest, ShineSweepsForItsTimeHoldsTheBandASecondThenHidesIt) {
    GameObject* star = GameObject::Create("Star");
    auto* renderer = star->AddComponent<platform::SpriteRenderer>();
    // The shine is written into this material's values, which is also where the test reads its
    // progress.
    renderer->material = std::make_shared<platform::Material>();
    auto* shine = star->AddComponent<ShiningItem>();
    runner.RunFrame();
    shine->StartShine();
    EXPECT_FLOAT_EQ(renderer->material->GetFloat("_Width"), 0.2f);

    // The sweep runs from 0 to 1 in one second, so 30 frames give about 0.5 and 61 frames reach
    // the end.
    runner.RunFrames(30);
    EXPECT_NEAR(renderer->material->GetFloat("_TimeController"), 0.5f, 0.05f);
    runner.RunFrames(31);
    EXPECT_FLOAT_EQ(renderer->material->GetFloat("_TimeController"), 1.f);
    // The band keeps its width after the sweep and drops to 0 about 60 frames later, which the
    // limit of 70 covers.
    EXPECT_FLOAT_EQ(renderer->material->GetFloat("_Width"), 0.2f);
    EXPECT_TRUE(RunUntil([&] { return renderer->material->GetFloat("_Width") == 0.f; }, 70));
    EXPECT_FALSE(shine->isShining);
}

// The shining item sits on a child, while the animator is on the parent, so the state behaviour
// has to search below its own object.
TEST_F(FlightsTest, AShineStateStartsTheShineOfTheAnimatorsChild) {
    GameObject* popup = GameObject::Create("Popup");
    GameObject* star = GameObject::Create("Star", popup);
    auto* renderer = star->AddComponent<platform::SpriteRenderer>();
    renderer->material = std::make_shared<platform::Material>();
    // Differs from the 0.2 seen in the test above, so the value read at the end must come from
    // this component.
    star->AddComponent<ShiningItem>()->width = 0.3f;
    platform::AnimatorController c;
    c.State("Idle", platform::Clip("Idle", 0.1f));
    c.State("Shine", platform::Clip("Shine", 1.f)).AddBehaviour<CallShining>();
    // Idle lasts 0.1 s, about 6 frames, and is left when it has played through, so 8 frames are
    // enough to enter Shine.
    c.Transition("Idle", "Shine").ExitTime(1.f);
    popup->AddComponent<platform::Animator>()->SetController(std::move(c));
    runner.RunFrames(8);
    EXPECT_FLOAT_EQ(renderer->material->GetFloat("_Width"), 0.3f);
}

}  // namespace
}  // namespace ingame_testing
