/*
 * Takes single NormalBlocks through placing, matching, blasts, falls, tunnels and rail moves on
 * boards of a few cells. Each test builds a board from text rows, gets its block from the manager
 * through Made, acts on the block or its cell, and then compares both ends of the link: the cell's
 * NormalBlock() and the block's Tile(). Plain falls are stepped by hand with DropMotionStep, while
 * tunnel and rail moves advance with the runner's frames.
 */
#include <gtest/gtest.h>

#include "engine/EngineBoardFixture.h"
#include "engine/NormalBlock.h"

namespace {

using enginetest::EngineBoardFixture;
using platform::Vector3;

class NormalBlockTest : public EngineBoardFixture {
protected:
    void SetUp() override { manager->Init(); }

    // A block from the factory, set up and placed as the board build does it.
    NormalBlock* Made(GameTile* cell, EID id = EID::NORMAL, EColor color = EColor::RED, int hp = 1) {
        auto* block = dynamic_cast<NormalBlock*>(manager->GetGameBlockOrNull(id));
        // A fatal ASSERT_NE cannot stand here, because gtest allows it only in functions that
        // return void.
        EXPECT_NE(block, nullptr);
        block->Setting(color, id, hp, 0);
        block->SetProperty(std::nullopt);
        block->ApplySprite();
        block->SetTile(cell);
        block->SetPosition();
        return block;
    }

    // Compares addresses only and never reads through the pointer, so it can also be asked about a
    // block that has already left the board.
    bool IsRegistered(GameBlock* block) const {
        std::vector<GameBlock*> all = manager->Blocks();
        return std::find(all.begin(), all.end(), block) != all.end();
    }
};

TEST_F(NormalBlockTest, SetTileStandsTheBlockOnItsCell) {
    BuildBoard({"."});
    NormalBlock* block = Made(At(0, 0));
    EXPECT_EQ(At(0, 0)->NormalBlock(), block);
    EXPECT_EQ(block->Tile(), At(0, 0));
}

TEST_F(NormalBlockTest, AMatchedPlainBlockLeavesTheBoardAndGoesBackToThePool) {
    BuildBoard({"."});
    NormalBlock* block = Made(At(0, 0));
    // The object is fetched before the pop, so the check on it below does not depend on the state
    // the pop leaves the block in.
    platform::GameObject* object = &block->gameObject();
    block->Pop(true);
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_TRUE(At(0, 0)->IsDamagedThisTurn);
    EXPECT_FALSE(IsRegistered(block));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(block->ID(), EID::NONE);
}

TEST_F(NormalBlockTest, ASecondHitOnADamagedCellDoesNothing) {
    BuildBoard({". . ."});
    // With two hit points, a hit that got through would lower the sum below from 6 to 5 or less.
    NormalBlock* popped = Made(At(0, 0), EID::NORMAL, EColor::RED, 2);
    NormalBlock* attacked = Made(At(1, 0), EID::NORMAL, EColor::RED, 2);
    NormalBlock* bombed = Made(At(2, 0), EID::NORMAL, EColor::RED, 2);
    // Sets by hand the flag that a pop leaves on its cell, so each block meets its first hit as if
    // it were the second of the turn.
    for (int c = 0; c < 3; ++c) At(c, 0)->IsDamagedThisTurn = true;
    popped->Pop(true);
    attacked->Attacked(1, true);
    bombed->BombPop();
    EXPECT_EQ(popped->HP() + attacked->HP() + bombed->HP(), 6);
    EXPECT_FALSE(bombed->IsBombed);
}

TEST_F(NormalBlockTest, AJailTakesTheMatchOfTheBlockUnderIt) {
    BuildBoard({"."});
    NormalBlock* block = Made(At(0, 0));
    BlockProperty cover = DefaultBlockProperty();
    cover.depth = EDepth::TOP;
    GameBlock* jail = MakeBlock(At(0, 0), EID::JAIL, EColor::NONE, cover, 1);
    // The block has one hit point, so a match that reached it would have taken it off its cell.
    block->Pop(true);
    EXPECT_EQ(block->HP(), 1);
    EXPECT_EQ(At(0, 0)->NormalBlock(), block);
    EXPECT_EQ(At(0, 0)->GetTopBlockOrNull(), jail);
}

TEST_F(NormalBlockTest, AMasterThatIsAlreadySpecialStaysOnTheBoard) {
    BuildBoard({". ."});
    NormalBlock* special = Made(At(0, 0), EID::HORIZONTAL, EColor::BLUE);
    NormalBlock* plain = Made(At(1, 0));
    special->SetMasterBlockFlag(true);
    plain->SetMasterBlockFlag(true);
    special->Pop(true);
    plain->Pop(true);
    EXPECT_EQ(At(0, 0)->NormalBlock(), special);
    EXPECT_EQ(At(1, 0)->NormalBlock(), plain);
    // Both masters, the special and the plain one, keep their single hit point: 1 + 1 = 2.
    EXPECT_EQ(special->HP() + plain->HP(), 2);
}

TEST_F(NormalBlockTest, ABlastOnAColourBombLeavesItOnItsCell) {
    BuildBoard({"."});
    NormalBlock* bomb = Made(At(0, 0), EID::COLOR_BOMB, EColor::RED);
    bomb->BombPop();
    // Zero hit points do not mean the block is gone: the colour bomb is spent but keeps its cell
    // and its place in the manager's list.
    EXPECT_EQ(bomb->HP(), 0);
    EXPECT_EQ(At(0, 0)->NormalBlock(), bomb);
    EXPECT_TRUE(IsRegistered(bomb));
}

TEST_F(NormalBlockTest, ABlastTakesAPlainBlockOffTheBoard) {
    BuildBoard({"."});
    NormalBlock* block = Made(At(0, 0));
    block->BombPop();
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_FALSE(IsRegistered(block));
}

TEST_F(NormalBlockTest, ABlockWithRunningLightningIgnoresBlasts) {
    BuildBoard({"."});
    NormalBlock* block = Made(At(0, 0));
    block->RainbowLightningCount = 1;
    block->BombPop();
    EXPECT_EQ(block->HP(), 1);
}

TEST_F(NormalBlockTest, ADropOntoAnOccupiedCellOrOfACarriedBlockIsRefused) {
    BuildBoard({".", ".", "."});
    NormalBlock* top = Made(At(0, 0));
    Made(At(0, 1));
    // Raised first, so that the false below shows the refused drop itself clears the flag.
    top->IsDropped = true;
    EXPECT_FALSE(top->Drop(At(0, 1)));
    EXPECT_FALSE(top->IsDropped);
    EXPECT_EQ(top->Tile(), At(0, 0));
    EXPECT_FALSE(top->IsDropMoving());

    NormalBlock* carried = Made(At(0, 2));
    ASSERT_TRUE(carried->Move(At(0, 2)));  // a rail move is under way
    EXPECT_TRUE(carried->IsMoving());
    EXPECT_FALSE(carried->Drop(At(0, 0)));
}

TEST_F(NormalBlockTest, AFallingBlockThatGetsAnotherDropKeepsItsSpeedAndGainsAWaypoint) {
    BuildBoard({"S", ".", ".", "E"});
    NormalBlock* block = Made(At(0, 0));
    At(0, 0)->Drop();  // one cell down
    EXPECT_EQ(block->Tile(), At(0, 1));
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(At(0, 1)->NormalBlock(), block);
    block->DropMotionStep(0.02f);
    block->DropMotionStep(0.02f);
    const float speed = block->Speed();
    EXPECT_GT(speed, 5.f);

    At(0, 1)->Drop();  // the next wave, while it still falls
    // The first waypoint is not reached after two steps of 0.02, so the new one queues behind it
    // and the list holds two.
    EXPECT_EQ(block->Destination().size(), 2u);
    EXPECT_FLOAT_EQ(block->Speed(), speed);
    block->DropMotionStep(0.02f);
    // A step of 0.02 adds 0.22 to the speed, an acceleration of 11. A fall restarted by the second
    // drop would show a lower speed here.
    EXPECT_FLOAT_EQ(block->Speed(), speed + 0.22f);
}

TEST_F(NormalBlockTest, ABlockKeepsItsSpeedAcrossAWaypointWhileItsChainHasRoom) {
    BuildBoard({"S", ".", ".", "E"});
    NormalBlock* block = Made(At(0, 0));
    At(0, 0)->Drop();
    float speedAtWaypoint = 0.f;
    for (int i = 0; i < 100 && !block->Destination().empty(); ++i) {
        block->DropMotionStep(0.02f);
        // Read after every step, so when the loop ends it holds the speed of the step that used up
        // the last waypoint.
        speedAtWaypoint = block->Speed();
    }
    ASSERT_TRUE(block->Destination().empty());
    EXPECT_TRUE(block->IsDropMoving());  // the cell below is free: no landing
    At(0, 1)->Drop();
    block->DropMotionStep(0.02f);
    // Speed is capped at 8: from 7.9 the next step gives 8, not 8.12.
    EXPECT_FLOAT_EQ(block->Speed(), std::min(speedAtWaypoint + 0.22f, 8.f));
}

TEST_F(NormalBlockTest, AColumnFallsToTheEndAndLandsOnce) {
    BuildBoard({"S", ".", ".", "E"});
    NormalBlock* block = Made(At(0, 0));
    std::vector<GameBlock*> blocks{block};
    for (int wave = 0; wave < 3; ++wave) {
        // Rows go from the bottom up, so a wave moves the block one cell: once row 0 has dropped
        // it to row 1, row 1 has already had its turn. From the top down, one wave could carry it
        // the whole way. Three waves bring it from row 0 to row 3.
        for (int r = 3; r >= 0; --r) At(0, r)->Drop();
        for (int i = 0; i < 5; ++i) block->DropMotionStep(0.02f);
    }
    SettleFalls(blocks);
    EXPECT_EQ(block->Tile(), At(0, 3));
    EXPECT_FALSE(block->IsDropMoving());
    EXPECT_TRUE(block->HasDropSequence());
    EXPECT_EQ(block->transform().localPosition, At(0, 3)->GetPosition());
}

TEST_F(NormalBlockTest, ABlockFallingIntoLaddersArrivesPastThemByTheTunnelMove) {
    BuildBoard({"S", "L", "L", ".", "E"});
    NormalBlock* block = Made(At(0, 0));
    At(0, 0)->Drop();
    EXPECT_TRUE(block->IsTunnel());
    // The block belongs to the cell past both ladders as soon as the drop starts; the frames below
    // only finish the movement.
    EXPECT_EQ(block->Tile(), At(0, 3));
    EXPECT_EQ(At(0, 3)->NormalBlock(), block);
    runner.RunFrames(60);
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_FALSE(block->IsTunnel());
}

TEST_F(NormalBlockTest, ATunnelEntranceSendsItsBlockToTheExit) {
    BuildBoard({"S .", ". E"});
    // The exit lies diagonally from the entrance, so a plain fall, which would end on (0, 1),
    // cannot pass for the tunnel.
    At(0, 0)->SetExitTunnel(At(1, 1));
    At(1, 1)->SetEntranceTunnel(At(0, 0));
    NormalBlock* block = Made(At(0, 0));
    At(0, 0)->Drop();
    EXPECT_EQ(block->Tile(), At(1, 1));
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
}

TEST_F(NormalBlockTest, APendingSideDropIsCarriedOutOnceAndGravityReturns) {
    BuildBoard({". .", ". ."});
    NormalBlock* block = Made(At(1, 0));
    At(1, 0)->IsSideDrop = true;
    // Down-left of (1, 0) is (0, 1), while gravity alone would take the block to (1, 1).
    At(1, 0)->SideDropDirection = EDirection::DOWN_LEFT;
    At(1, 0)->Drop();
    EXPECT_EQ(block->Tile(), At(0, 1));
    EXPECT_FALSE(At(1, 0)->IsSideDrop);
}

TEST_F(NormalBlockTest, ARailMoveCarriesTheBlockAndEndsItsMovingFlag) {
    BuildBoard({". ."});
    NormalBlock* block = Made(At(0, 0));
    ASSERT_TRUE(block->Move(At(1, 0)));
    // The cell changes at once; the position and the full opacity follow when the move ends.
    EXPECT_EQ(block->Tile(), At(1, 0));
    EXPECT_FLOAT_EQ(block->Renderer()->color.a, 0.5f);
    EXPECT_FALSE(block->Move(At(0, 0)));  // refused while moving
    runner.RunFrames(10);
    EXPECT_FALSE(block->IsMoving());
    EXPECT_EQ(block->transform().localPosition, At(1, 0)->GetPosition());
    EXPECT_FLOAT_EQ(block->Renderer()->color.a, 1.f);
}

}  // namespace
