/*
 * Drives single blocks by hand on small text boards and checks how they fall, take damage, pass
 * tunnels, and are set up and cleared. For a fall, SetStartTile moves the block to an entry point,
 * queues the cell as a waypoint and starts the speed at 5. DropMotionStep then advances the fall
 * by the given seconds without the runner, while the landing bounce and the tunnel passage need
 * runner frames. Blocks made with MakeBlock(nullptr) are given no cell at first, so tests that
 * need an occupied cell pass one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardFixture.h"
#include "board/BoardPresentation.h"
#include "board/GameBlock.h"
#include "common/DynamicObjectPool.h"

namespace {

using boardtest::BoardFixture;
using platform::Vector3;

// The extra frame in RunSeconds makes up for the truncating cast: 0.5 seconds gives 30 + 1 = 31
// frames.
class GameBlockTest : public BoardFixture {
protected:
    // Runs whole frames (fixed steps, routines and tweens) for the given simulated seconds.
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.f) + 1); }
};

// ---------------------------------------------------------------- fall motion

TEST_F(GameBlockTest, SnapsToAWaypointWithinTheSquaredRangeNotTheRangeItself) {
    // The 0.2 left after the step is larger than 0.1, so comparing the plain distance with the
    // limit would leave the block short of the cell. The squared comparison snaps it, and the
    // reached waypoint leaves the queue.
    BuildBoard({"S"});
    GameTile* cell = At(0, 0);
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(cell);
    // 0.3 above the cell: one step covers about 0.1, leaving 0.2 (squared 0.04 < 0.1).
    block->transform().localPosition = cell->GetPosition() + Vector3{0.f, 0.3f, 0.f};
    block->DropMotionStep(0.02f);
    EXPECT_EQ(block->transform().localPosition, cell->GetPosition());
    EXPECT_TRUE(block->Destination().empty());
}

// Counterpart of the snap: the 0.345 left after the step squares to about 0.119, which is over the
// limit of 0.1. The block keeps its own position and the waypoint stays queued for the next step.
// As a distance the limit is the square root of 0.1, about 0.316.
TEST_F(GameBlockTest, StaysShortOfAWaypointFartherThanAbout0316) {
    BuildBoard({"S"});
    GameTile* cell = At(0, 0);
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(cell);
    block->transform().localPosition = cell->GetPosition() + Vector3{0.f, 0.45f, 0.f};
    block->DropMotionStep(0.02f);  // about 0.345 left
    EXPECT_GT(block->transform().localPosition.y, cell->GetPosition().y + 0.3f);
    EXPECT_EQ(block->Destination().size(), 1u);
    // One step of 0.02 s at an acceleration of 11 adds 0.22, so the speed is now 5.22.
    EXPECT_FLOAT_EQ(block->Speed(), 5.f + 11.f * 0.02f);
}

TEST_F(GameBlockTest, SpeedGrowsByTheAccelerationUpToTheCap) {
    BuildBoard({"S", ".", ".", ".", ".", ".", ".", ".", ".", "E"});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 9));
    // Even at the cap of 8, thirty steps cover no more than 30 * 0.02 * 8 = 4.8 units. An arrival
    // could end the fall and set the speed back to 0, which would break the ramp checked below.
    block->transform().localPosition = {0.f, 20.f, 0.f};  // far away, so it never arrives here
    float last = 5.f;
    for (int i = 0; i < 30; ++i) {
        block->DropMotionStep(0.02f);
        // The expected value builds on the speed read back after the previous step, so rounding
        // errors do not add up over the loop. Starting at 5, thirteen steps reach 7.86; the
        // fourteenth would give 8.08 and is cut to 8.
        EXPECT_FLOAT_EQ(block->Speed(), std::min(last + 0.22f, 8.f));
        last = block->Speed();
    }
    EXPECT_FLOAT_EQ(block->Speed(), 8.f);
}

TEST_F(GameBlockTest, ANewBlockOnALeftFallingStartCellStartsRightOfItAndFallsLeftIntoIt) {
    BuildBoard({"S< ."});
    GameTile* start = At(0, 0);
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(start);
    // The entry point lies 0.8 of a 0.8-wide tile away from the cell, 0.64 units, on the side the
    // block comes from.
    const Vector3 expected = start->GetPosition() + Vector3{0.8f * 0.8f, 0.f, 0.f};
    EXPECT_NEAR(block->transform().localPosition.x, expected.x, 1e-5f);
    EXPECT_NEAR(block->transform().localPosition.y, expected.y, 1e-5f);
    // The block already belongs to the start cell while it is still outside it; ownership does not
    // wait for the arrival.
    EXPECT_EQ(block->Tile(), start);
    EXPECT_TRUE(block->IsDropMoving());
    EXPECT_FLOAT_EQ(block->Speed(), 5.f);

    // The step must change x and leave y alone, which shows that the motion heads for the waypoint
    // and not simply down the screen.
    block->DropMotionStep(0.02f);
    EXPECT_LT(block->transform().localPosition.x, expected.x);
    EXPECT_NEAR(block->transform().localPosition.y, expected.y, 1e-5f);
}

TEST_F(GameBlockTest, StartOffsetFollowsTheGravityOfTheStartCell) {
    BuildBoard({"S^ Sv S> S-"});
    // Offsets point against the gravity of the cell, with y growing upward: an upward cell is
    // entered from 0.64 below, a downward one from 0.64 above. A cell without a direction gets no
    // offset, so its block starts right on it.
    const Vector3 offsets[] = {{0.f, -0.64f, 0.f}, {0.f, 0.64f, 0.f}, {-0.64f, 0.f, 0.f}, {0.f, 0.f, 0.f}};
    for (int c = 0; c < 4; ++c) {
        GameBlock* block = MakeBlock(nullptr);
        block->SetStartTile(At(c, 0));
        const Vector3 d = block->transform().localPosition - At(c, 0)->GetPosition();
        EXPECT_NEAR(d.x, offsets[c].x, 1e-5f) << c;
        EXPECT_NEAR(d.y, offsets[c].y, 1e-5f) << c;
    }
}

TEST_F(GameBlockTest, ABlockWithNothingMoreBelowLandsWithOneBounceAgainstItsTravel) {
    BuildBoard({"S", "E"});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 0));
    // SetStartTile left the block 0.64 above the cell. Putting it on the waypoint makes the very
    // next step an arrival, so the landing happens at once.
    block->transform().localPosition = At(0, 0)->GetPosition();  // already there
    block->DropMotionStep(0.02f);
    EXPECT_FALSE(block->IsDropMoving());
    EXPECT_TRUE(block->HasDropSequence());
    EXPECT_FLOAT_EQ(block->Speed(), 0.f);
    // The bounce is set up in the landing step itself: 0.2 units upward, because the block was
    // travelling down.
    EXPECT_EQ(block->BounceVector(), (Vector3{0.f, 0.2f, 0.f}));

    const float landing = At(0, 0)->GetPosition().y;
    // Tracks the peak over 40 frames, two thirds of a second. Frames sample the tween at fixed
    // moments and may miss its exact top, hence the wide tolerance of 0.01; the rest position
    // afterwards is checked to 1e-5.
    float highest = landing;
    for (int frame = 0; frame < 40; ++frame) {
        runner.RunFrame();
        highest = std::max(highest, block->transform().localPosition.y);
    }
    EXPECT_NEAR(highest, landing + 0.2f, 0.01f);
    EXPECT_NEAR(block->transform().localPosition.y, landing, 1e-5f);
}

TEST_F(GameBlockTest, ABlockLandingOnAnUpwardCellBouncesDown) {
    BuildBoard({"E^", "S^"});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 1));
    block->transform().localPosition = At(0, 1)->GetPosition();
    block->DropMotionStep(0.02f);
    EXPECT_EQ(block->BounceVector(), (Vector3{0.f, -0.2f, 0.f}));
}

// An empty waypoint queue alone does not end a fall. On arrival the block also asks whether its
// column still has room, and while it does the speed is kept instead of dropping to 0.
TEST_F(GameBlockTest, ABlockWhoseChainStillHasRoomKeepsFalling) {
    BuildBoard({"S", ".", "E"});
    GameBlock* block = MakeBlock(At(0, 0));
    block->SetStartTile(At(0, 0));
    block->transform().localPosition = At(0, 0)->GetPosition();
    block->DropMotionStep(0.02f);  // arrives, but the cells below are free
    EXPECT_TRUE(block->Destination().empty());
    EXPECT_TRUE(block->IsDropAbleMaybe());
    EXPECT_TRUE(block->IsDropMoving());
    EXPECT_GT(block->Speed(), 5.f);

    // Filling both cells below uses up the room, so the same step that kept the block falling now
    // lands it.
    MakeBlock(At(0, 1));
    MakeBlock(At(0, 2));
    EXPECT_FALSE(block->IsDropAbleMaybe());
    block->DropMotionStep(0.02f);
    EXPECT_FALSE(block->IsDropMoving());
}

// While the tunnel flag is set, a step must leave the height exactly as it was, hence the
// comparison without tolerance. The passage is given DOWN because SetStartTile has queued a
// waypoint, and a passage without a direction is refused in that state.
TEST_F(GameBlockTest, AMovingOrTunnellingBlockPausesItsFall) {
    BuildBoard({"S", "E"});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 1));
    const Vector3 before = block->transform().localPosition;
    // A tunnel passage refused nothing here: the target is free.
    ASSERT_TRUE(block->EnterTunnel(At(0, 1), EDirection::DOWN, EDirection::NONE));
    EXPECT_TRUE(block->IsTunnel());
    block->DropMotionStep(0.02f);
    EXPECT_EQ(block->transform().localPosition.y, before.y);
}

TEST_F(GameBlockTest, WaypointsAreDiscardedOnceTheBlockIsNotFalling) {
    BuildBoard({"S"});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 0));
    block->transform().localPosition = At(0, 0)->GetPosition();
    block->DropMotionStep(0.02f);
    EXPECT_FALSE(block->IsDropMoving());
    EXPECT_TRUE(block->Destination().empty());
}

// ---------------------------------------------------------------- hits

TEST_F(GameBlockTest, BombPopTwiceInOneWaveDamagesOnce) {
    BuildBoard({"."});
    GameBlock* block = MakeBlock(At(0, 0), EID::NORMAL, EColor::RED, std::nullopt, 3);
    block->BombPop();
    // Clearing the mark removes the protection the cell would give, so what stops the second pop
    // is the block's own IsBombed flag. Hit points go from 3 to 2 and stay there.
    At(0, 0)->IsDamagedThisTurn = false;  // even with the cell mark cleared
    block->BombPop();
    EXPECT_EQ(block->HP(), 2);
    EXPECT_TRUE(block->IsBombed);
}

// The pop is dropped before it leaves a trace: neither the hit points nor IsBombed change.
TEST_F(GameBlockTest, AMasterBlockIsNeverBombPopped) {
    BuildBoard({"."});
    GameBlock* block = MakeBlock(At(0, 0), EID::NORMAL, EColor::RED, std::nullopt, 2);
    block->SetMasterBlockFlag(true);
    block->BombPop();
    EXPECT_EQ(block->HP(), 2);
    EXPECT_FALSE(block->IsBombed);
}

// Both cells carry the damage mark before the pops, so the difference in hit points comes from the
// depth: the floor block goes from 2 to 1, the other one stays at 2.
TEST_F(GameBlockTest, OnADamagedCellOnlyAFloorBlockTakesABombPop) {
    BuildBoard({". ."});
    BlockProperty floor = DefaultBlockProperty();
    floor.depth = EDepth::FLOOR;
    GameBlock* floorBlock = MakeBlock(At(0, 0), EID::JAM, EColor::NONE, floor, 2);
    GameBlock* normal = MakeBlock(At(1, 0), EID::NORMAL, EColor::RED, std::nullopt, 2);
    At(0, 0)->IsDamagedThisTurn = true;
    At(1, 0)->IsDamagedThisTurn = true;
    floorBlock->BombPop();
    normal->BombPop();
    EXPECT_EQ(floorBlock->HP(), 1);
    EXPECT_EQ(normal->HP(), 2);
}

TEST_F(GameBlockTest, AttackedMarksTheCellExceptForGoldAndTabletFloor) {
    BuildBoard({". . ."});
    // The flag says whether the hit marks the cell. The damage itself is the same in the three
    // cases, and each block has its own cell so that one mark cannot hide another.
    const std::pair<EID, bool> cases[] = {{EID::NORMAL, true}, {EID::GOLD, false}, {EID::TABLET_FLOOR, false}};
    for (int c = 0; c < 3; ++c) {
        GameBlock* block = MakeBlock(At(c, 0), cases[c].first, EColor::NONE, std::nullopt, 2);
        block->Attacked(1, false);
        EXPECT_EQ(block->HP(), 1) << c;
        EXPECT_EQ(At(c, 0)->IsDamagedThisTurn, cases[c].second) << c;
    }
}

// One hit point minus a hit of 5 would give -4; the result is held at 0. The block is made without
// a cell, so Attacked also has to cope with that.
TEST_F(GameBlockTest, AttackedNeverTakesHitPointsBelowZero) {
    GameBlock* block = MakeBlock(nullptr, EID::NORMAL, EColor::RED, std::nullopt, 1);
    block->Attacked(5, false);
    EXPECT_EQ(block->HP(), 0);
}

// ---------------------------------------------------------------- tunnels

TEST_F(GameBlockTest, EnterTunnelIntoAnOccupiedCellIsRefusedAndChangesOnlyIsDropped) {
    BuildBoard({". ."});
    GameBlock* block = MakeBlock(At(0, 0));
    MakeBlock(At(1, 0));
    // Set beforehand so that the false expected below proves that the refused call wrote it.
    block->IsDropped = true;
    const Vector3 before = block->transform().localPosition;
    EXPECT_FALSE(block->EnterTunnel(At(1, 0), EDirection::NONE, EDirection::NONE));
    EXPECT_FALSE(block->IsDropped);
    EXPECT_FALSE(block->IsTunnel());
    EXPECT_FALSE(block->IsDropMoving());
    EXPECT_EQ(block->Tile(), At(0, 0));
    EXPECT_EQ(block->transform().localPosition, before);
}

// Both calls aim at the same free cell, so the first refusal comes from the queued waypoint and
// the missing direction, not from the target. Naming a direction lets the passage through despite
// the queue.
TEST_F(GameBlockTest, EnterTunnelWithoutDirectionIsRefusedWhileWaypointsAreQueued) {
    BuildBoard({"S", "."});
    GameBlock* block = MakeBlock(nullptr);
    block->SetStartTile(At(0, 0));
    EXPECT_FALSE(block->EnterTunnel(At(0, 1), EDirection::NONE, EDirection::NONE));
    EXPECT_TRUE(block->EnterTunnel(At(0, 1), EDirection::DOWN, EDirection::NONE));
}

TEST_F(GameBlockTest, TheTunnelPassageEntersHalfATileUpstreamAndFallsIntoTheTarget) {
    BuildBoard({". . .", ". . .", ". . E"});
    GameTile* from = At(0, 0);
    GameTile* exit = At(2, 2);
    GameBlock* block = MakeBlock(from);
    ASSERT_TRUE(block->EnterTunnel(exit, EDirection::NONE, EDirection::NONE));
    // The block changes cell as soon as the passage is accepted, before it has moved on screen.
    EXPECT_EQ(block->Tile(), exit);

    runner.RunFrame();  // the tween callback ends the tunnel flag
    runner.RunFrame();  // the passage puts the block on the entry point
    EXPECT_FALSE(block->IsTunnel());
    // Half of the 0.8 tile is 0.4, and the entry point is above the exit because the block falls
    // down into it.
    EXPECT_NEAR(block->transform().localPosition.y, exit->GetPosition().y + 0.4f, 1e-5f);
    EXPECT_NEAR(block->transform().localPosition.x, exit->GetPosition().x, 1e-5f);

    // The 31 frames leave time for the short fall and for the bounce after it, so the block is
    // back at rest on the exit when checked.
    RunSeconds(0.5f);
    EXPECT_FALSE(block->IsDropMoving());
    EXPECT_NEAR(block->transform().localPosition.y, exit->GetPosition().y, 1e-5f);
    // The old cell lets go of the block (the base block never stood on the exit's list).
    EXPECT_EQ(from->NormalBlock(), nullptr);
}

// ---------------------------------------------------------------- set-up, spotlight and clearing

TEST_F(GameBlockTest, SettingStoresTheValuesAndAColourBombHasNoColour) {
    GameBlock* block = MakeBlock(nullptr);
    // Stale state from an earlier use, flags and a faded red tint, which Setting has to wipe. The
    // BLUE passed in below is likewise dropped, because the block is a colour bomb.
    block->IsMatchMark = block->IsDropped = block->IsCombine = true;
    block->Renderer()->color = platform::Color(1.f, 0.f, 0.f, 0.3f);
    block->Setting(EColor::BLUE, EID::COLOR_BOMB, 3, 7);
    EXPECT_EQ(block->Color(), EColor::NONE);
    EXPECT_EQ(block->ID(), EID::COLOR_BOMB);
    EXPECT_EQ(block->HP(), 3);
    EXPECT_EQ(block->ETC(), 7);
    EXPECT_FALSE(block->IsMatchMark || block->IsDropped || block->IsCombine);
    EXPECT_EQ(block->Renderer()->color, platform::Color::White());
}

TEST_F(GameBlockTest, SetPropertyWithoutARowGivesThePlainBlocksBehaviourAndTheTouchAreaFollowsTheDepth) {
    GameBlock* block = MakeBlock(nullptr);
    auto* collider = block->gameObject().AddComponent<platform::BoxCollider2D>();
    block->collider = collider;
    block->SetProperty(std::nullopt);
    EXPECT_EQ(block->Property(), DefaultBlockProperty());
    EXPECT_TRUE(collider->enabled());
    // TOP stands between two depths that switch the collider off, so the loop proves that it is
    // switched on again as well as off. RELIC has to stay last: the depth check after Init expects
    // the value left by the final round.
    const std::pair<EDepth, bool> cases[] = {{EDepth::FLOOR, false}, {EDepth::TOP, true}, {EDepth::RELIC, false}};
    for (auto [depth, enabled] : cases) {
        BlockProperty p;
        p.depth = depth;
        block->SetProperty(p);
        EXPECT_EQ(collider->enabled(), enabled) << static_cast<int>(depth);
    }
    block->Init();
    EXPECT_EQ(block->Property().moveProperty, BlockMoveProperty{});
    EXPECT_EQ(block->Property().depth, EDepth::RELIC);
}

class FakeDummy : public platform::Component, public IBlockDummy {
public:
    void SetHighlight(bool on) override { lifted = on; }
    void Clear() override { ++clears; }
    bool lifted = false;
    int clears = 0;
};

TEST_F(GameBlockTest, SpotlightLiftsTheBlockAndItsDummyAndPutsThemBackInsideTheMask) {
    GameBlock* block = MakeBlock(nullptr, EID::RHOMBUS, EColor::RED);
    auto* dummy = platform::GameObject::Create("Dummy", &block->gameObject())->AddComponent<FakeDummy>();
    // A z other than 0 shows that the highlight pulls the block to depth 0.
    block->transform().localPosition = {1.f, 2.f, 3.f};
    block->SetHighlight(true);
    // The spotlight raises the sorting order by 1000 over the usual 400 and frees the sprite from
    // the mask; switching it off must undo both.
    EXPECT_EQ(block->Renderer()->sortingOrder, 1400);
    EXPECT_EQ(block->Renderer()->maskInteraction, platform::SpriteMaskInteraction::None);
    EXPECT_EQ(block->transform().localPosition.z, 0.f);
    EXPECT_TRUE(dummy->lifted);

    block->SetHighlight(false);
    EXPECT_EQ(block->Renderer()->sortingOrder, 400);
    EXPECT_EQ(block->Renderer()->maskInteraction, platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(dummy->lifted);
}

// Turning the block into another kind must clear the dummy exactly once; the counter would also
// reveal a repeated call.
TEST_F(GameBlockTest, SettingClearsADummy) {
    GameBlock* block = MakeBlock(nullptr, EID::RHOMBUS, EColor::RED);
    auto* dummy = platform::GameObject::Create("Dummy", &block->gameObject())->AddComponent<FakeDummy>();
    block->Setting(EColor::RED, EID::NORMAL, 1, 0);
    EXPECT_EQ(dummy->clears, 1);
}

TEST_F(GameBlockTest, ClearResetsTheBlockAndGivesItBackToThePool) {
    engine.RegisterTemplate("NormalBlock", [](platform::GameObject& o) {
        o.AddComponent<platform::SpriteRenderer>();
        o.AddComponent<GameBlock>();
    });
    auto* pool = platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
    pool->_objectTemplates = {"NormalBlock"};
    // With nothing buffered the pool starts without spare objects, so getting the same pointer at
    // the end shows that Clear returned this block.
    pool->_amountToBuffer = {0};
    pool->Init();
    BuildBoard({"S", "E"});
    platform::GameObject* object = pool->GetObjectForType("NormalBlock", true);
    GameBlock* block = object->GetComponent<GameBlock>();
    block->Init();
    block->Setting(EColor::RED, EID::NORMAL, 1, 0);
    block->SetProperty(std::nullopt);
    block->SetStartTile(At(0, 0));
    // Together with the queued waypoint from SetStartTile, these give Clear something to reset; on
    // a fresh block the checks below would prove little.
    block->IsBombed = block->IsMatchMark = block->IsCombine = true;

    block->Clear();
    EXPECT_EQ(block->ID(), EID::NONE);
    EXPECT_EQ(block->Tile(), nullptr);
    EXPECT_FALSE(block->IsDropMoving() || block->IsBombed || block->IsMatchMark || block->IsCombine);
    EXPECT_TRUE(block->Destination().empty());
    EXPECT_FALSE(object->activeSelf());
    // Asked for last, because taking the object out of the pool again may change the inactive
    // state checked just before.
    EXPECT_EQ(pool->GetObjectForType("NormalBlock", true), object);
}

// Without a pool to go back to, the block is switched off but its object is not marked for
// destruction, so pointers held by the test stay usable.
TEST_F(GameBlockTest, ClearWithoutAPoolOnlyDeactivatesTheBlock) {
    GameBlock* block = MakeBlock(nullptr);
    block->Clear();
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_FALSE(block->gameObject().IsMarkedForDestroy());
}

}  // namespace
