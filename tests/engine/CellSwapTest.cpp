// The player's swap from a cell toward its neighbour: every gate that stops it, and what a swap
// that passes them leaves behind.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "board/StageManager.h"
#include "engine/EngineBoardFixture.h"

namespace {

using enginetest::EngineBoardFixture;

class CellSwapTest : public EngineBoardFixture {
protected:
    // Leaves every gate open: swapping allowed, moves left, a board inside the window and no
    // covers. A test that closes one gate therefore knows what stopped the swap.
    void SetUp() override {
        manager->Init();
        // Has to follow Init, which leaves swapping closed.
        manager->SetIsSwapAble(true);
        stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
        stage->PreMoveCount = 5;
        BuildBoard({". . .", ". . ."});
        placed = PlaceBlocks<NormalBlock>({"r g b", "y p o"});
    }

    StageManager* stage = nullptr;
    std::vector<NormalBlock*> placed;
};

// Each value stands for one condition that is enough to stop a swap on its own.
enum class Gate {
    BoardClosed,
    StillSwapping,
    NoMoveLeft,
    NeighbourOutsideWindow,
    NeighbourPinned,
    CellPinned,
    NoNeighbour
};

struct SwapGateCase {
    const char* scenario;
    Gate gate;
};

class SwapGateTest : public CellSwapTest, public ::testing::WithParamInterface<SwapGateCase> {
protected:
    // Closes the one gate of the case; the swap is then asked from (0, 0) toward its right.
    EDirection Arrange(Gate gate) {
        BlockProperty pinning;  // a cover with neither AnotherSwap nor AnotherDrop
        pinning.depth = EDepth::TOP;
        switch (gate) {
            case Gate::BoardClosed:
                manager->SetIsSwapAble(false);
                break;
            case Gate::StillSwapping:
                // The flag is set before the swap is asked, so it is still true afterwards; the
                // test compares it with its earlier value for this reason.
                At(0, 0)->IsSwap = true;
                break;
            case Gate::NoMoveLeft:
                stage->PreMoveCount = 0;
                break;
            case Gate::NeighbourOutsideWindow:
                // The window is nine columns wide, so starting at -8 it ends at column 0. The
                // asking cell is just inside and its right neighbour just outside.
                grid->windowTopLeft = {-8, 0};
                break;
            case Gate::NeighbourPinned:
                // The cover is added on top of the plain block, which stays in the cell, so the
                // swap stops because of the cover and not because of an empty neighbour.
                MakeBlock(At(1, 0), EID::ICE, EColor::NONE, pinning);
                break;
            case Gate::CellPinned:
                MakeBlock(At(0, 0), EID::ICE, EColor::NONE, pinning);
                break;
            case Gate::NoNeighbour:
                // Nothing on the board changes here: (0, 0) is in the first column, so asking
                // toward the left is enough.
                return EDirection::LEFT;
        }
        return EDirection::RIGHT;
    }
};

TEST_P(SwapGateTest, AStoppedSwapChangesNothing) {
    const EDirection direction = Arrange(GetParam().gate);
    GameTile* from = At(0, 0);
    const bool wasSwapping = from->IsSwap;
    from->Swap(direction);
    EXPECT_EQ(from->IsSwap, wasSwapping);
    for (GameTile* cell : cells) {
        if (cell != from) {
            EXPECT_FALSE(cell->IsSwap);
        }
    }
    // A stopped swap must not record even one of the two blocks, or later code could take it for a
    // swap under way.
    EXPECT_EQ(manager->FirstSwapBlock(), nullptr);
    EXPECT_EQ(manager->SecondSwapBlock(), nullptr);
}

FB_PRINT_CASES_BY(SwapGateCase, scenario)
INSTANTIATE_TEST_SUITE_P(Gates, SwapGateTest,
                         ::testing::Values(SwapGateCase{"BoardAdmitsNoSwap", Gate::BoardClosed},
                                           SwapGateCase{"CellStillSwapping", Gate::StillSwapping},
                                           SwapGateCase{"NoMoveLeft", Gate::NoMoveLeft},
                                           SwapGateCase{"NeighbourOutsideTheWindow", Gate::NeighbourOutsideWindow},
                                           SwapGateCase{"NeighbourPinned", Gate::NeighbourPinned},
                                           SwapGateCase{"CellPinned", Gate::CellPinned},
                                           SwapGateCase{"NoNeighbourThatWay", Gate::NoNeighbour}),
                         [](const ::testing::TestParamInfo<SwapGateCase>& info) { return info.param.scenario; });

TEST_F(CellSwapTest, ASwapMarksBothCellsAndRecordsTheDraggedBlockFirst) {
    // Both blocks are taken before the swap, so the expected order does not depend on what the
    // cells hold afterwards.
    GameBlock* dragged = At(1, 0)->NormalBlock();
    GameBlock* partner = At(1, 1)->NormalBlock();
    At(1, 0)->Swap(EDirection::DOWN);
    EXPECT_TRUE(At(1, 0)->IsSwap);
    EXPECT_TRUE(At(1, 1)->IsSwap);
    EXPECT_FALSE(At(0, 0)->IsSwap);
    EXPECT_EQ(manager->FirstSwapBlock(), dragged);
    EXPECT_EQ(manager->SecondSwapBlock(), partner);
    EXPECT_EQ(stage->PreMoveCount, 5);  // the move is spent only once the swap has proved itself
}

// Swap does not look at barricades and goes ahead from (0, 0) to (1, 0). IsSwapAble is the call
// that answers for the direction, so a caller has to ask it before calling Swap.
TEST_F(CellSwapTest, TheBarricadeBetweenTheCellsIsLeftToTheDragHandler) {
    grid->verticalBarricades.insert({1, 0});
    At(0, 0)->Swap(EDirection::RIGHT);
    EXPECT_TRUE(At(0, 0)->IsSwap);
    EXPECT_FALSE(At(0, 0)->IsSwapAble(EDirection::RIGHT));
}

}  // namespace
