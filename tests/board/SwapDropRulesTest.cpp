// The swap and drop tests of a cell, one table each. Every case is a small board picture with a
// block picture of the letters below; the cell asked is (0, 0).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "board/BoardFixture.h"
#include "board/GameTile.h"

namespace {

using boardtest::BoardFixture;

// Block letters of these tables:
//   r  a plain block                      d  a plain block already leaving (IsDropped)
//   s  a NORMAL block without its Swap flag, that still falls
//   x  a stuck NORMAL block (no Drop, no AnotherDrop: a box)
//   j  a plain block under a cover that lets it swap but not fall (AnotherSwap only)
//   i  a plain block under a cover that pins it (neither AnotherSwap nor AnotherDrop)
//   k  a pinning cover alone, no NORMAL block
//   g  a floor block alone (lets everything through)
//   h  a plain block over a floor block
BlockProperty Layer(EDepth depth, bool anotherSwap, bool anotherDrop) {
    // Starts from a default BlockProperty, so whatever is not named here, the block's own Swap and
    // Drop flags included, keeps its default. Only the layer and the two flags that speak for the
    // other blocks in the cell are set.
    BlockProperty p;
    p.depth = depth;
    p.moveProperty.AnotherSwap = anotherSwap;
    p.moveProperty.AnotherDrop = anotherDrop;
    return p;
}

// The tables fill this by position, so the order of the members is the order of the columns, and
// inserting one in the middle shifts every row. The trailing members have defaults, which lets a
// row stop early; a row with only vertical pieces still has to pass {} for the horizontal ones.
struct RuleCase {
    const char* scenario;
    // One string per row from the top down, cells parted by spaces. {".", "S"} is a column two
    // cells high, with the asked cell on top and a START cell below it.
    std::vector<std::string> board;
    // Laid out like the board picture, but only the first character of each token is read.
    std::vector<std::string> blocks;
    // NONE puts the question without a side. The IsDroppedAble table never reads this member,
    // because that method takes no direction.
    EDirection direction = EDirection::NONE;
    bool expected = false;
    // Barricade pieces: horizontal on the top edge, vertical on the left edge of the cell.
    std::set<std::pair<int, int>> horizontal = {};
    // Pairs are (x, y). A vertical {1, 0} lies on the left edge of cell (1, 0) and so closes the
    // right side of the asked cell; a horizontal {0, 1} lies on the top edge of (0, 1) and closes
    // its bottom side.
    std::set<std::pair<int, int>> vertical = {};
    // (0, 0) is a tunnel entrance leading to this cell.
    std::optional<MapCell> tunnelExit = std::nullopt;
};

// Shared by the three tables that ask a cell a question. Each derives its own empty class from it,
// because gtest ties the tests and their cases to the fixture class; used directly, every test
// would run on every table's rows.
class RuleTable : public BoardFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    // Turns the current row into a board and returns the cell to ask. BuildBoard has to come
    // first, since the tunnel ends and the blocks are put on cells fetched with At.
    GameTile* Build() {
        const RuleCase& c = GetParam();
        BuildBoard(c.board);
        // Both sets are replaced as a whole, so a row that names no pieces gets a grid without
        // barricades.
        grid->horizontalBarricades = c.horizontal;
        grid->verticalBarricades = c.vertical;
        if (c.tunnelExit) {
            // The tunnel is linked from both ends: with an exit of {1, 1}, cell (0, 0) gets (1, 1)
            // as its exit and (1, 1) gets (0, 0) as its entrance.
            At(0, 0)->SetExitTunnel(At(c.tunnelExit->x, c.tunnelExit->y));
            At(c.tunnelExit->x, c.tunnelExit->y)->SetEntranceTunnel(At(0, 0));
        }
        // The row index is y and the token index is x, hence At(col, r). The picture may be
        // smaller than the board, which leaves the remaining cells without blocks, but it must not
        // be larger, or At would be asked for cells the board does not have.
        for (int r = 0; r < static_cast<int>(c.blocks.size()); ++r) {
            const std::vector<std::string> tokens = Tokens(c.blocks[static_cast<std::size_t>(r)]);
            for (int col = 0; col < static_cast<int>(tokens.size()); ++col)
                Place(At(col, r), tokens[static_cast<std::size_t>(col)][0]);
        }
        return At(0, 0);
    }

    // Any letter without a case, '.' among them, places nothing, so a mistyped letter gives an
    // empty cell and not an error.
    void Place(GameTile* cell, char letter) {
        BlockProperty plain = DefaultBlockProperty();
        switch (letter) {
            case 'r':
                MakeBlock(cell);
                break;
            case 'd':
                MakeBlock(cell)->IsDropped = true;
                break;
            case 's':
                // Only Swap is cleared on this local copy; the other move flags stay those of a
                // plain block, which is why it can still fall.
                plain.moveProperty.Swap = false;
                MakeBlock(cell, EID::NORMAL, EColor::RED, plain);
                break;
            case 'x':
                // The false values stop other blocks in the cell. The box's own Drop flag is not
                // set here and comes from the BlockProperty default.
                MakeBlock(cell, EID::BOX, EColor::NONE, Layer(EDepth::NORMAL, false, false));
                break;
            case 'j':
                MakeBlock(cell);
                // The cell now holds two blocks in different layers: the plain one would move by
                // itself, and the answer turns on what this cover allows.
                MakeBlock(cell, EID::JAIL, EColor::NONE, Layer(EDepth::TOP, true, false));
                break;
            case 'i':
                MakeBlock(cell);
                MakeBlock(cell, EID::ICE, EColor::NONE, Layer(EDepth::TOP, false, false));
                break;
            case 'k':
                // The same cover as for 'i', but with nothing beneath it, so a refusal to let a
                // block in can only come from the cover.
                MakeBlock(cell, EID::ICE, EColor::NONE, Layer(EDepth::TOP, false, false));
                break;
            case 'g':
                MakeBlock(cell, EID::GOLD, EColor::NONE, Layer(EDepth::FLOOR, true, true));
                break;
            case 'h':
                MakeBlock(cell, EID::GOLD, EColor::NONE, Layer(EDepth::FLOOR, true, true));
                MakeBlock(cell);
                break;
            default:
                break;
        }
    }
};

// ---------------------------------------------------------------- IsSwapAble

class SwapAbleTable : public RuleTable {};

// The block's own Swap flag counts only when no direction is given: 's' answers false for NONE but
// true for RIGHT. A pinning cover refuses both ways. With a direction, the barricade on that side
// decides, while the neighbour does not: RIGHT is true toward an empty cell, and LEFT is true
// although it points off the board.
TEST_P(SwapAbleTable, AnswersAsTheCoversFlagsAndBarricadesSay) {
    EXPECT_EQ(Build()->IsSwapAble(GetParam().direction), GetParam().expected) << GetParam().scenario;
}

// Needed once for RuleCase and serves all three rule tables, whose case names come from
// casenames::ByPrint. Scenarios within one table should stay distinct, because gtest refuses two
// cases with the same name in a suite.
FB_PRINT_CASES_BY(RuleCase, scenario)
INSTANTIATE_TEST_SUITE_P(
    Cells, SwapAbleTable,
    ::testing::Values(
        RuleCase{"empty cell", {". ."}, {". ."}, EDirection::NONE, false},
        RuleCase{"empty cell toward a side", {". ."}, {". ."}, EDirection::RIGHT, false},
        RuleCase{"plain block", {". ."}, {"r ."}, EDirection::NONE, true},
        RuleCase{"plain block toward an open side", {". ."}, {"r ."}, EDirection::RIGHT, true},
        RuleCase{"plain block toward a barricade", {". ."}, {"r ."}, EDirection::RIGHT, false, {}, {{1, 0}}},
        RuleCase{"plain block away from a barricade", {". ."}, {"r ."}, EDirection::LEFT, true, {}, {{1, 0}}},
        RuleCase{"plain block toward a barricade below", {".", "."}, {"r", "."}, EDirection::DOWN, false, {{0, 1}}},
        RuleCase{"pinning cover", {". ."}, {"i ."}, EDirection::NONE, false},
        RuleCase{"pinning cover toward an open side", {". ."}, {"i ."}, EDirection::RIGHT, false},
        RuleCase{"cover that lets its block swap", {". ."}, {"j ."}, EDirection::NONE, true},
        RuleCase{"block without its own swap flag", {". ."}, {"s ."}, EDirection::NONE, false},
        RuleCase{"block without its own swap flag asked with a direction", {". ."}, {"s ."}, EDirection::RIGHT, true},
        RuleCase{"floor block alone", {". ."}, {"g ."}, EDirection::NONE, false},
        RuleCase{"stuck box", {". ."}, {"x ."}, EDirection::NONE, false}),
    casenames::ByPrint{});

// ---------------------------------------------------------------- IsDropAble

class DropAbleTable : public RuleTable {};

// NONE asks only whether the block is free to leave, so 'r' over 'r' is true; DOWN also asks
// whether the target takes it, and the same picture becomes false. Unlike IsSwapAble, a direction
// that leads off the board is refused.
TEST_P(DropAbleTable, AnswersWhetherTheNormalBlockMayLeave) {
    EXPECT_EQ(Build()->IsDropAble(GetParam().direction), GetParam().expected) << GetParam().scenario;
}

// Ladders are passed over: with "L" in rows 1 and 2, row 3 decides, true when empty and false when
// it holds 'r'. At a tunnel entrance the exit takes the place of the cell below: with (1, 1) free
// the answer is true even if (0, 1) is full or barred, and with (1, 1) taken it is false even for
// NONE.
INSTANTIATE_TEST_SUITE_P(
    Cells, DropAbleTable,
    ::testing::Values(
        RuleCase{"no normal block", {".", "."}, {"g", "."}, EDirection::NONE, false},
        RuleCase{"plain block", {".", "."}, {"r", "r"}, EDirection::NONE, true},
        RuleCase{"plain block over a floor block", {".", "."}, {"h", "."}, EDirection::DOWN, true},
        RuleCase{"into an empty cell", {".", "."}, {"r", "."}, EDirection::DOWN, true},
        RuleCase{"onto a block that stays", {".", "."}, {"r", "r"}, EDirection::DOWN, false},
        RuleCase{"onto a block that is leaving", {".", "."}, {"r", "d"}, EDirection::DOWN, true},
        RuleCase{"cover that lets it swap only", {".", "."}, {"j", "."}, EDirection::NONE, false},
        RuleCase{"cover that lets it swap only toward an empty cell", {".", "."}, {"j", "."}, EDirection::DOWN, false},
        RuleCase{"stuck box", {".", "."}, {"x", "."}, EDirection::DOWN, false},
        RuleCase{"barricade on the way", {".", "."}, {"r", "."}, EDirection::DOWN, false, {{0, 1}}},
        RuleCase{"barricade on another side", {".", "."}, {"r", "."}, EDirection::DOWN, true, {}, {{1, 0}}},
        RuleCase{"off the board", {".", "."}, {"r", "."}, EDirection::LEFT, false},
        RuleCase{"into a START cell", {".", "S"}, {"r", "."}, EDirection::DOWN, false},
        RuleCase{"into a VOID cell", {".", "#"}, {"r", "."}, EDirection::DOWN, false},
        RuleCase{"into a pinning cover", {".", "."}, {"r", "k"}, EDirection::DOWN, false},
        RuleCase{"over ladders into an empty cell", {".", "L", "L", "."}, {"r", ".", ".", "."}, EDirection::DOWN, true},
        RuleCase{"over ladders onto a block", {".", "L", "L", "."}, {"r", ".", ".", "r"}, EDirection::DOWN, false},
        RuleCase{"tunnel entrance whose exit is free, toward a full cell",
                 {". .", ". ."},
                 {"r .", "r ."},
                 EDirection::DOWN,
                 true,
                 {},
                 {},
                 MapCell{1, 1}},
        RuleCase{"tunnel entrance whose exit is free, behind a barricade",
                 {". .", ". ."},
                 {"r .", ". ."},
                 EDirection::DOWN,
                 true,
                 {{0, 1}},
                 {},
                 MapCell{1, 1}},
        RuleCase{"tunnel entrance whose exit is taken",
                 {". .", ". ."},
                 {"r .", ". r"},
                 EDirection::NONE,
                 false,
                 {},
                 {},
                 MapCell{1, 1}},
        RuleCase{"tunnel entrance whose exit is taken, toward an empty cell",
                 {". .", ". ."},
                 {"r .", ". r"},
                 EDirection::DOWN,
                 false,
                 {},
                 {},
                 MapCell{1, 1}}),
    casenames::ByPrint{});

// ---------------------------------------------------------------- IsDroppedAble

class DroppedAbleTable : public RuleTable {};

// This is the receiving side of a fall, with no direction and no barricades involved. A block
// already marked IsDropped counts as gone, which lets a whole column move together. A LADDER cell
// answers false because nothing comes to rest there, although IsDropAble looks through it to the
// cell beyond.
TEST_P(DroppedAbleTable, AnswersWhetherAFallingBlockMayEnter) {
    EXPECT_EQ(Build()->IsDroppedAble(), GetParam().expected) << GetParam().scenario;
}

// The NONE in each row is only there to reach the expected column.
INSTANTIATE_TEST_SUITE_P(Cells, DroppedAbleTable,
                         ::testing::Values(RuleCase{"empty normal cell", {"."}, {"."}, EDirection::NONE, true},
                                           RuleCase{"empty END cell", {"E"}, {"."}, EDirection::NONE, true},
                                           RuleCase{"empty START cell", {"S"}, {"."}, EDirection::NONE, false},
                                           RuleCase{"VOID cell", {"#"}, {"."}, EDirection::NONE, false},
                                           RuleCase{"LADDER cell", {"L"}, {"."}, EDirection::NONE, false},
                                           RuleCase{"block that stays", {"."}, {"r"}, EDirection::NONE, false},
                                           RuleCase{"block that is leaving", {"."}, {"d"}, EDirection::NONE, true},
                                           RuleCase{"pinning cover alone", {"."}, {"k"}, EDirection::NONE, false},
                                           RuleCase{"floor block alone", {"."}, {"g"}, EDirection::NONE, true},
                                           RuleCase{"block over a floor block", {"."}, {"h"}, EDirection::NONE, false},
                                           RuleCase{"stuck box", {"."}, {"x"}, EDirection::NONE, false}),
                         casenames::ByPrint{});

// ---------------------------------------------------------------- IsCreateBlock

struct CreateCase {
    const char* scenario;
    EID id;  // NONE: the START cell is empty
    // Not used in the row whose id is NONE, since no block is made there.
    EDepth depth;
    bool expected;
};

// Needs no pictures: the board is one START cell with at most one block, so it derives from
// BoardFixture directly and not from RuleTable.
class CreateBlockTable : public BoardFixture, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateBlockTable, AStartCellTakesANewBlockUnlessItHoldsANormalBlockOrAHoldingCover) {
    BuildBoard({"S"});
    const CreateCase& c = GetParam();
    // Both flags are true for every block, so a refusal cannot come from them. Among the TOP rows
    // only the id differs: ICE gives false and GLASS_COLOR gives true, so the covers that hold a
    // START cell are told by id, and a new cover of that kind needs a row here.
    if (c.id != EID::NONE) MakeBlock(At(0, 0), c.id, EColor::NONE, Layer(c.depth, true, true));
    EXPECT_EQ(At(0, 0)->IsCreateBlock(), c.expected) << c.scenario;
}

// CreateCase is a type of its own, so the printing set up for RuleCase does not cover it.
FB_PRINT_CASES_BY(CreateCase, scenario)
INSTANTIATE_TEST_SUITE_P(StartCells, CreateBlockTable,
                         ::testing::Values(CreateCase{"empty", EID::NONE, EDepth::NORMAL, true},
                                           CreateCase{"plain block", EID::NORMAL, EDepth::NORMAL, false},
                                           CreateCase{"relic", EID::DROP_RELIC1, EDepth::NORMAL, false},
                                           CreateCase{"bandage", EID::BANDAGE, EDepth::TOP, false},
                                           CreateCase{"ice", EID::ICE, EDepth::TOP, false},
                                           CreateCase{"jail", EID::JAIL, EDepth::TOP, false},
                                           CreateCase{"relic in an invisible box", EID::RELIC_IN_INVISIBLE_BOX,
                                                      EDepth::TOP, false},
                                           CreateCase{"invisible box", EID::INVISIBLE_BOX, EDepth::TOP, false},
                                           CreateCase{"other cover", EID::GLASS_COLOR, EDepth::TOP, true},
                                           CreateCase{"floor block", EID::GOLD, EDepth::FLOOR, true}),
                         casenames::ByPrint{});

}  // namespace
