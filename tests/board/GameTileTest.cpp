/*
 * Checks what a board cell stores and what it answers about swapping, falling, popping and
 * creating blocks. BuildBoard makes and links the cells from text, MakeBlock stacks blocks on them
 * by depth, and the tests then query the cell or change one condition and ask again. The answers
 * combine the cell's kind and gravity, the flags of the blocks on it, barricades held by the grid,
 * and the state of the cells a block would fall into. Border pieces and ladder rotation are
 * settled when a cell is set up, so anything that influences them must be in place before.
 */
#include <gtest/gtest.h>

#include <set>

#include "CaseNames.h"
#include "board/BoardFixture.h"
#include "board/BoardPresentation.h"
#include "board/GameTile.h"

namespace {

using boardtest::BoardFixture;

// Changes the depth alone and keeps the other default flags, so a test can fill a chosen layer
// without altering how the block moves or pops.
BlockProperty WithDepth(EDepth depth) {
    BlockProperty p = DefaultBlockProperty();
    p.depth = depth;
    return p;
}

class GameTileTest : public BoardFixture {};

// A cell holds one block per depth. The floor block survives because its depth differs, while the
// second normal block takes the place of the first, leaving two entries and not three.
TEST_F(GameTileTest, SecondBlockOfAnOccupiedDepthReplacesTheFirst) {
    BuildBoard({"."});
    GameTile* cell = At(0, 0);
    GameBlock* floor = MakeBlock(cell, EID::GOLD, EColor::NONE, WithDepth(EDepth::FLOOR));
    GameBlock* first = MakeBlock(cell);
    GameBlock* second = MakeBlock(cell, EID::NORMAL, EColor::BLUE);

    ASSERT_EQ(cell->Blocks().size(), 2u);
    EXPECT_EQ(cell->Blocks()[0].Get(), floor);
    EXPECT_EQ(cell->Blocks()[1].Get(), second);
    EXPECT_EQ(cell->NormalBlock(), second);
    // The replaced block is neither cleared nor pooled by the cell.
    EXPECT_EQ(first->ID(), EID::NORMAL);
    EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(GameTileTest, ConnectTileKeepsTheFirstNeighbour) {
    BuildBoard({". . ."});
    GameTile* middle = At(1, 0);
    ASSERT_EQ(middle->GetConnectTileOrNull(EDirection::RIGHT), At(2, 0));
    // BuildBoard has already linked the right side, so this second link, deliberately to the wrong
    // cell, must be ignored. A direction without a neighbour gives null.
    middle->ConnectTile(At(0, 0), EDirection::RIGHT);
    EXPECT_EQ(middle->GetConnectTileOrNull(EDirection::RIGHT), At(2, 0));
    EXPECT_EQ(middle->GetConnectTileOrNull(EDirection::UP), nullptr);
}

// GetTopBlockOrNull looks for the TOP depth and nothing else. With a relic and a barricade but no
// TOP block it returns null, and with ice present it returns the ice even though the relic lies
// higher in the stack.
TEST_F(GameTileTest, TopBlockIsTheTopLayerNotTheHighestBlock) {
    BuildBoard({". ."});
    GameTile* covered = At(0, 0);
    MakeBlock(covered);
    MakeBlock(covered, EID::TARGET_RELIC, EColor::NONE, WithDepth(EDepth::RELIC));
    MakeBlock(covered, EID::BARRICADE, EColor::NONE, WithDepth(EDepth::BARRICADE));
    EXPECT_EQ(covered->GetTopBlockOrNull(), nullptr);

    GameTile* iced = At(1, 0);
    MakeBlock(iced);
    GameBlock* ice = MakeBlock(iced, EID::ICE, EColor::NONE, WithDepth(EDepth::TOP));
    MakeBlock(iced, EID::TARGET_RELIC, EColor::NONE, WithDepth(EDepth::RELIC));
    EXPECT_EQ(iced->GetTopBlockOrNull(), ice);
    EXPECT_EQ(iced->HighestBlock()->ID(), EID::TARGET_RELIC);
}

TEST_F(GameTileTest, RemoveBlockTakesOnlyABlockThatIsThere) {
    BuildBoard({". ."});
    GameBlock* here = MakeBlock(At(0, 0));
    GameBlock* elsewhere = MakeBlock(At(1, 0));
    // Removing a block that stands on another cell must do nothing; in particular it must not take
    // out the local block of the same depth.
    At(0, 0)->RemoveBlock(elsewhere);
    EXPECT_EQ(At(0, 0)->NormalBlock(), here);
    At(0, 0)->RemoveBlock(here);
    EXPECT_TRUE(At(0, 0)->Blocks().empty());
}

// Which border pieces a cell keeps: 0 top, 1 left, 2 right, 3 bottom, 4 top-left, 5 top-right,
// 6 bottom-left, 7 bottom-right.
struct LineCase {
    const char* what;
    std::vector<std::string> board;
    // Column first, then row, both counted from the top-left of the board text.
    MapCell cell;
    // Indices of the pieces that must exist and be active. Those left out must be gone, not merely
    // hidden.
    std::set<int> shown;
};

class LineSettingTest : public BoardFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineSettingTest, ShowsSidesAndCornersAndDestroysTheRestOutsideTheEditor) {
    const LineCase& c = GetParam();
    BuildBoard(c.board);
    GameTile* cell = At(c.cell.x, c.cell.y);
    for (int i = 0; i < 8; ++i) {
        // The handle gives null once its piece is destroyed. The null check for a shown piece is
        // an ASSERT because the next line dereferences the pointer.
        platform::GameObject* line = cell->lines[static_cast<std::size_t>(i)].Get();
        if (c.shown.count(i)) {
            ASSERT_NE(line, nullptr) << "piece " << i;
            EXPECT_TRUE(line->activeSelf()) << "piece " << i;
        } else {
            EXPECT_EQ(line, nullptr) << "piece " << i;
        }
    }
}

// In these cases a side is shown where the neighbour is missing, void or a ladder, and a corner
// where both of its sides are shown. For the cell beside the ladder that gives left (1) and bottom
// (3), and so bottom-left (6); its top neighbour is a plain cell, so top-left (4) is not kept.
// Void and ladder cells show no border of their own.
FB_PRINT_CASES_BY(LineCase, what)
INSTANTIATE_TEST_SUITE_P(
    Cells, LineSettingTest,
    ::testing::Values(LineCase{"alone among voids", {"# # #", "# . #", "# # #"}, {1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
                      LineCase{"a void cell", {"# # #", "# # #", "# # #"}, {1, 1}, {}},
                      LineCase{"inside the board", {". . .", ". . .", ". . ."}, {1, 1}, {}},
                      LineCase{"top-left of the board", {". . .", ". . .", ". . ."}, {0, 0}, {0, 1, 4}},
                      LineCase{"beside a ladder, on the bottom edge", {". . .", "L . ."}, {1, 1}, {1, 3, 6}},
                      LineCase{"a ladder cell", {"# # #", "# L #", "# # #"}, {1, 1}, {}}),
    casenames::ByPrint{});

// Has no behaviour; its presence in the scene is what tells the cells that they are in the editor.
class EditorMarker : public platform::Component, public ILevelEditorPresence {};

TEST_F(GameTileTest, InTheEditorEveryLinePieceStays) {
    // The marker has to exist before BuildBoard, since the cells decide what to do with their
    // pieces while they are set up.
    platform::GameObject::Create("MapEditor")->AddComponent<EditorMarker>();
    BuildBoard({". . .", ". . .", ". . ."});
    GameTile* middle = At(1, 1);
    // A middle cell needs no border, so outside the editor its pieces would be destroyed. Here
    // they survive, switched off.
    for (const auto& line : middle->lines) {
        ASSERT_NE(line.Get(), nullptr);
        EXPECT_FALSE(line->activeSelf());
    }
}

TEST_F(GameTileTest, LadderIsTurnedOnlyWhenItFallsSideways) {
    BuildBoard({"L L L L ."});
    const EDirection gravities[] = {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT};
    const float expected[] = {0.f, 0.f, 90.f, 90.f};
    for (int i = 0; i < 4; ++i) {
        // Setting runs a second time on a cell that is already built, so the rotation must be
        // written for both outcomes: 0 for up and down, 90 for left and right.
        At(i, 0)->Setting({i, 0}, ETileKind::LADDER, gravities[i]);
        EXPECT_FLOAT_EQ(At(i, 0)->transform().localRotationZ, expected[i]) << i;
    }
    // Sideways gravity on a plain cell must not turn it; the rotation depends on the kind as well
    // as the direction.
    At(4, 0)->Setting({4, 0}, ETileKind::NORMAL, EDirection::LEFT);
    EXPECT_FLOAT_EQ(At(4, 0)->transform().localRotationZ, 0.f);
    EXPECT_EQ(At(4, 0)->_renderer->sprite, platform::Sprite("TILE_0"));
}

TEST_F(GameTileTest, SettingTurnsTheReverseDirectionOnlyForStraightGravity) {
    BuildBoard({"."});
    GameTile* cell = At(0, 0);
    const std::pair<EDirection, EDirection> cases[] = {{EDirection::UP, EDirection::DOWN},
                                                       {EDirection::LEFT, EDirection::RIGHT},
                                                       {EDirection::RIGHT, EDirection::LEFT},
                                                       {EDirection::DOWN, EDirection::UP}};
    for (auto [gravity, reverse] : cases) {
        cell->Setting({0, 0}, ETileKind::NORMAL, gravity);
        EXPECT_EQ(cell->ReverseDirection(), reverse);
    }
    // The loop ended with DOWN, whose reverse is UP. Setting LEFT first gives a known reverse of
    // RIGHT, which NONE must then leave untouched, although the drop direction itself does become
    // NONE.
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::LEFT);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::NONE);
    EXPECT_EQ(cell->ReverseDirection(), EDirection::RIGHT);
    EXPECT_EQ(cell->DropDirection(), EDirection::NONE);
}

TEST_F(GameTileTest, SettingClearsTheTurnFlags) {
    BuildBoard({"."});
    GameTile* cell = At(0, 0);
    // Raises the flags first, so the checks show that Setting lowers them and not that they were
    // low from the start.
    cell->IsBombActive = cell->IsBombing = cell->IsDamagedThisTurn = cell->IsSideDrop = cell->IsSwap = true;
    cell->IsDoubleRainbow = true;
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::DOWN);
    EXPECT_FALSE(cell->IsBombActive || cell->IsBombing || cell->IsDamagedThisTurn || cell->IsSideDrop || cell->IsSwap);
    EXPECT_TRUE(cell->IsDoubleRainbow);  // only a bomb hit clears it
}

// Clear also cuts the links to the neighbours, so a cleared cell has to be connected again before
// it can take part in falls or swaps.
TEST_F(GameTileTest, ClearEmptiesBlocksAndNeighboursAndTheDamageMark) {
    BuildBoard({". ."});
    GameTile* cell = At(0, 0);
    MakeBlock(cell);
    cell->IsDamagedThisTurn = true;
    cell->bombPopList.push_back({});
    cell->Clear();
    EXPECT_TRUE(cell->Blocks().empty());
    EXPECT_TRUE(cell->ConnectTiles().empty());
    EXPECT_TRUE(cell->bombPopList.empty());
    EXPECT_FALSE(cell->IsDamagedThisTurn);
}

// ---------------------------------------------------------------- swap, drop and pop predicates

BlockProperty Cover(bool anotherSwap, bool anotherDrop) {
    // A cover on the TOP layer. The two arguments say whether the block beneath may still swap or
    // fall; popping beneath it is allowed unless a test changes that.
    BlockProperty p;
    p.depth = EDepth::TOP;
    p.moveProperty.AnotherSwap = anotherSwap;
    p.moveProperty.AnotherDrop = anotherDrop;
    p.popProperty.AnotherPop = true;
    return p;
}

// The covered block could move by itself, so a refusal here comes from the cover. The jail
// separates the two permissions: it lets the block swap but holds it against falling.
TEST_F(GameTileTest, ACoverDecidesWhetherItsBlockSwapsAndFalls) {
    BuildBoard({". .", ". ."});
    GameTile* pinned = At(0, 0);
    MakeBlock(pinned);
    MakeBlock(pinned, EID::ICE, EColor::NONE, Cover(false, false));
    for (EDirection d : {EDirection::NONE, EDirection::RIGHT, EDirection::DOWN}) EXPECT_FALSE(pinned->IsSwapAble(d));
    EXPECT_FALSE(pinned->IsDropAble(EDirection::NONE));

    GameTile* held = At(1, 0);
    MakeBlock(held);
    MakeBlock(held, EID::JAIL, EColor::NONE, Cover(true, false));
    EXPECT_TRUE(held->IsSwapAble(EDirection::NONE));
    EXPECT_FALSE(held->IsDropAble(EDirection::NONE));
    EXPECT_FALSE(held->IsDropAble(EDirection::DOWN));
}

TEST_F(GameTileTest, ABarricadeBarsOnlyTheSwapTowardIt) {
    BuildBoard({". ."});
    // The key names the cell on the right of the barricade. Column 0 is therefore blocked toward
    // RIGHT but not toward LEFT, where the answer stays true even though the board ends there.
    grid->verticalBarricades.insert({1, 0});  // between the two cells
    MakeBlock(At(0, 0));
    EXPECT_TRUE(At(0, 0)->IsSwapAble(EDirection::NONE));
    EXPECT_FALSE(At(0, 0)->IsSwapAble(EDirection::RIGHT));
    EXPECT_TRUE(At(0, 0)->IsSwapAble(EDirection::LEFT));
}

TEST_F(GameTileTest, AnEmptyCellCannotSwap) {
    BuildBoard({"."});
    EXPECT_FALSE(At(0, 0)->IsSwapAble(EDirection::NONE));
}

TEST_F(GameTileTest, ACellTakesAFallingBlockOnlyWhenItsOwnBlockIsLeaving) {
    BuildBoard({".", ".", "E"});
    GameBlock* above = MakeBlock(At(0, 0));
    GameBlock* below = MakeBlock(At(0, 1));
    EXPECT_FALSE(At(0, 1)->IsDroppedAble());
    EXPECT_FALSE(At(0, 0)->IsDropAble(EDirection::DOWN));
    // Marks the lower block as leaving. That alone frees its cell for the next one, although the
    // block is still on it, and so the block above may fall too.
    below->IsDropped = true;
    EXPECT_TRUE(At(0, 1)->IsDroppedAble());
    EXPECT_TRUE(At(0, 0)->IsDropAble(EDirection::DOWN));
    EXPECT_TRUE(At(0, 2)->IsDroppedAble());
    (void)above;
}

TEST_F(GameTileTest, StartVoidAndLadderCellsNeverTakeAFallingBlock) {
    BuildBoard({"S # L ."});
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(At(c, 0)->IsDroppedAble()) << c;
    EXPECT_TRUE(At(3, 0)->IsDroppedAble());
}

// Ladders are passed over and not landed on, so the answer depends on row 3. Once that is filled
// the fall is refused, even though row 4 below it is still free.
TEST_F(GameTileTest, ABlockFallsPastLaddersToTheFirstCellBeyond) {
    BuildBoard({".", "L", "L", ".", "."});
    MakeBlock(At(0, 0));
    EXPECT_TRUE(At(0, 0)->IsDropAble(EDirection::DOWN));
    MakeBlock(At(0, 3));
    EXPECT_FALSE(At(0, 0)->IsDropAble(EDirection::DOWN));
}

TEST_F(GameTileTest, ATunnelEntranceDropsOnlyWhenItsExitCanReceive) {
    BuildBoard({". .", ". ."});
    GameTile* entrance = At(0, 0);
    GameTile* exit = At(1, 1);
    // The link is made from both ends; each call sets one side.
    entrance->SetExitTunnel(exit);
    exit->SetEntranceTunnel(entrance);
    MakeBlock(entrance);
    MakeBlock(exit);
    // The cells below and to the right of the entrance are empty, yet those directions are refused
    // as well: with a tunnel set, the occupied exit decides.
    for (EDirection d : {EDirection::NONE, EDirection::DOWN, EDirection::RIGHT}) EXPECT_FALSE(entrance->IsDropAble(d));
    exit->RemoveBlock(exit->NormalBlock());
    EXPECT_TRUE(entrance->IsDropAble(EDirection::NONE));
    EXPECT_EQ(entrance->ExitTile(), exit);
    EXPECT_EQ(exit->EntranceTile(), entrance);
}

// The cell below is free, so the cleared Drop flag is what keeps the block in place.
TEST_F(GameTileTest, ABlockWithoutTheDropFlagStays) {
    BuildBoard({".", "."});
    BlockProperty stuck = DefaultBlockProperty();
    stuck.moveProperty.Drop = false;
    MakeBlock(At(0, 0), EID::BOX, EColor::NONE, stuck);
    EXPECT_FALSE(At(0, 0)->IsDropAble(EDirection::NONE));
}

TEST_F(GameTileTest, AStartCellTakesANewBlockUnlessSomethingHoldsIt) {
    BuildBoard({"S S S"});
    EXPECT_TRUE(At(0, 0)->IsCreateBlock());
    MakeBlock(At(1, 0));
    EXPECT_FALSE(At(1, 0)->IsCreateBlock());
    // There is no normal block on this cell. A cover alone is enough to stop a new block from
    // being created.
    MakeBlock(At(2, 0), EID::ICE, EColor::NONE, WithDepth(EDepth::TOP));
    EXPECT_FALSE(At(2, 0)->IsCreateBlock());
}

TEST_F(GameTileTest, PopAbleNeedsPopFlagsAndStillBlocks) {
    BuildBoard({". . ."});
    EXPECT_TRUE(At(0, 0)->IsPopAble());  // an empty cell

    MakeBlock(At(1, 0));
    EXPECT_TRUE(At(1, 0)->IsPopAble());
    // This cover does not bar the pop, so the answer stays true. The next cover has the same depth
    // and replaces it, which leaves its missing AnotherPop flag as the reason for the refusal.
    MakeBlock(At(1, 0), EID::ICE, EColor::NONE, Cover(true, true));  // AnotherPop only
    EXPECT_TRUE(At(1, 0)->IsPopAble());
    BlockProperty unpoppable = Cover(true, true);
    unpoppable.popProperty.AnotherPop = false;
    MakeBlock(At(1, 0), EID::ICE, EColor::NONE, unpoppable);
    EXPECT_FALSE(At(1, 0)->IsPopAble());

    GameBlock* falling = MakeBlock(At(2, 0));
    // Starts a fall into the cell the block already stands on. Its flags would allow a pop, but a
    // block in motion makes the cell refuse it.
    falling->SetStartTile(At(2, 0));
    EXPECT_TRUE(falling->IsDropMoving());
    EXPECT_FALSE(At(2, 0)->IsPopAble());
}

}  // namespace
