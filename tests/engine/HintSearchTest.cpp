// The hint search on small boards: which move it prefers (combinations, bomb shapes, the colour
// bomb with a plain block, the best-scored plain match), how it names the move, and that it
// leaves the board as it found it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineBoardFixture.h"

namespace {

using enginetest::EngineBoardFixture;

// A board picture for the hint search: one token per cell. "#" is a VOID cell without a block;
// otherwise the colour letter of the board fixture, optionally followed by a kind letter:
// H horizontal, V vertical, R rhombus, X x bomb, C colour bomb, F fish, B box (an obstacle).
// Blocks are registered in reading order unless a test lays them in two passes.
class HintSearchTest : public EngineBoardFixture {
protected:
    // The fixture's constructor creates the manager without initialising it, so this has to run
    // before a search. A test must not call Init again without Clear, as that logs an error.
    void SetUp() override { manager->Init(); }

    // Every other mark means a plain block, including the space that Lay passes for a one-letter
    // token. A mistyped kind letter therefore gives a plain block and no failure.
    static EID KindOf(char mark) {
        switch (mark) {
            case 'H':
                return EID::HORIZONTAL;
            case 'V':
                return EID::VERTICAL;
            case 'R':
                return EID::RHOMBUS;
            case 'X':
                return EID::X;
            case 'C':
                return EID::COLOR_BOMB;
            case 'F':
                return EID::FISH;
            case 'B':
                return EID::BOX;
            default:
                return EID::NORMAL;
        }
    }

    // Only the "#" tokens matter here. Each token, whether one or two characters long, becomes one
    // cell, so "nC r" builds two open cells and "r # r" builds an open, a void and an open one.
    void BuildCells(const std::vector<std::string>& picture) {
        std::vector<std::string> cellsPicture;
        for (const std::string& row : picture) {
            std::string line;
            for (const std::string& token : Tokens(row)) line += token == "#" ? "# " : ". ";
            cellsPicture.push_back(line);
        }
        BuildBoard(cellsPicture);
    }

    // Lays the blocks of the picture; a token of "." is skipped (the cell stays as it is).
    void Lay(const std::vector<std::string>& picture) {
        // Rows outside and columns inside give the reading order in which blocks are registered.
        // The search keeps the first of equal moves, so changing this order would change the
        // expected hints.
        for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
            const std::vector<std::string> tokens = Tokens(picture[static_cast<std::size_t>(r)]);
            for (int c = 0; c < static_cast<int>(tokens.size()); ++c) {
                const std::string& t = tokens[static_cast<std::size_t>(c)];
                const std::optional<EColor> color = ColorOf(t[0]);
                // ColorOf has no colour for "#" and ".", so one check covers both the void cells
                // and those left for another pass.
                if (!color) continue;
                // Colour and kind are independent: "yH" is a yellow horizontal bomb. Each kind,
                // even the box, is laid as a NormalBlock and differs only in its id.
                MakeBlock<NormalBlock>(At(c, r), KindOf(t.size() > 1 ? t[1] : ' '), *color);
            }
        }
    }

    // The cells come first because Lay looks each one up by column and row.
    void Board(const std::vector<std::string>& picture) {
        BuildCells(picture);
        Lay(picture);
    }

    // A missing block, or one without a cell, gives {-1, -1}. No case expects that cell, so the
    // comparison fails with a readable value instead of following a null pointer.
    static MapCell CellOf(const platform::Ref<GameBlock>& block) {
        return block && block->Tile() ? block->Tile()->Matrix() : MapCell{-1, -1};
    }

    // A floor block under the cell's block, with the behaviour of the kind.
    GameBlock* AddFloor(GameTile* cell, EID id, bool breaks) {
        // The floor shares the cell with the block already lying there. Only Break differs between
        // callers, so a score case can compare a floor that breaks with one that does not.
        BlockProperty floor;
        floor.depth = EDepth::FLOOR;
        floor.moveProperty = {false, false, true, true};
        floor.popProperty.AnotherPop = true;
        floor.popProperty.Break = breaks;
        return MakeBlock<GameBlock>(cell, id, EColor::RED, floor);
    }
};

// The item a hint carries when the move joins two bombs, or a colour bomb and a plain block. In
// those cases combine describes the move; for shapes and plain matches combine is NONE and the
// item describes it.
constexpr EItem kPairItem = static_cast<EItem>(0);

// A move is given as the cell the mover starts from, its direction and the cell it enters, each
// cell as column and then row. For example {2, 0} with DOWN must come with the centre {2, 1}.
struct HintCase {
    const char* scenario;
    std::vector<std::string> board;
    EItem item;
    ECombine combine;
    MapCell mover;
    EDirection moverDirection;
    MapCell center;
};

class HintLadderTest : public HintSearchTest, public ::testing::WithParamInterface<HintCase> {};

// The cells, the directions and the blocks of a hint have to agree with each other as well as with
// the case. The two directions of an opposite pair add up to 3 as numbers, which is how the
// centre's direction is derived from the mover's.
TEST_P(HintLadderTest, TheSearchNamesThePreferredMove) {
    const HintCase& c = GetParam();
    Board(c.board);
    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->eItem, c.item);
    EXPECT_EQ(hint->combine, c.combine);
    EXPECT_EQ(CellOf(hint->moveBlock), c.mover);
    EXPECT_EQ(hint->moveBlockDirection, c.moverDirection);
    EXPECT_EQ(CellOf(hint->centerBlock), c.center);
    // The centre gives way toward the mover, which comes from its neighbour.
    EXPECT_EQ(static_cast<int>(hint->centerBlockDirection), 3 - static_cast<int>(hint->moveBlockDirection));
    // The cell comparisons above accept a null block and go on, so the test has to stop here
    // before the blocks are followed.
    ASSERT_TRUE(hint->moveBlock && hint->centerBlock);
    EXPECT_EQ(hint->moveBlock->Tile()->GetConnectTileOrNull(hint->moveBlockDirection), hint->centerBlock->Tile());
}

// The cases fix the order of preference. A pair of bombs beats every shape tried here, a bomb
// shape beats a colour bomb beside a plain block, and that last pair is used when nothing better
// exists. Among pairs the combination decides before the position: in "rH gX b yR pR" the first
// pair loses to the two rhombuses at columns 3 and 4. For four in a line the item follows the
// direction of the move: a red dropping into a row gives a vertical bomb, and one entering a
// column from the side a horizontal bomb.
INSTANTIATE_TEST_SUITE_P(Boards, HintLadderTest,
                         ::testing::Values(HintCase{"PlainMatchFromBelow",
                                                    {"r r y",  //
                                                     "g b r"},
                                                    EItem::NONE,
                                                    ECombine::NONE,
                                                    {2, 1},
                                                    EDirection::UP,
                                                    {2, 0}},
                                           HintCase{"FiveInARowMakeAColourBomb",
                                                    {"g b r p g",  //
                                                     "r r y r r"},
                                                    EItem::COLOR_BOMB,
                                                    ECombine::NONE,
                                                    {2, 0},
                                                    EDirection::DOWN,
                                                    {2, 1}},
                                           HintCase{"FourInARowFromAboveMakeAVerticalBomb",
                                                    {"g b r p",  //
                                                     "r r y r"},
                                                    EItem::VERTICAL_BOMB,
                                                    ECombine::NONE,
                                                    {2, 0},
                                                    EDirection::DOWN,
                                                    {2, 1}},
                                           HintCase{"FourInAColumnFromTheSideMakeAHorizontalBomb",
                                                    {"g r",  //
                                                     "b r",  //
                                                     "r y",  //
                                                     "p r"},
                                                    EItem::HORIZONTAL_BOMB,
                                                    ECombine::NONE,
                                                    {0, 2},
                                                    EDirection::RIGHT,
                                                    {1, 2}},
                                           HintCase{"AnLMakesARhombusBomb",
                                                    {"g b r p",  //
                                                     "o y r g",  //
                                                     "r r y r"},
                                                    EItem::RHOMBUS_BOMB,
                                                    ECombine::NONE,
                                                    {3, 2},
                                                    EDirection::LEFT,
                                                    {2, 2}},
                                           HintCase{"ACrossMakesAnXBomb",
                                                    {"g b r p",  //
                                                     "r r y r",  //
                                                     "o p r g"},
                                                    EItem::X_BOMB,
                                                    ECombine::NONE,
                                                    {3, 1},
                                                    EDirection::LEFT,
                                                    {2, 1}},
                                           HintCase{"AColourBombShapeBeatsARhombusShapeFoundEarlier",
                                                    {"r r y r o p b g o",  //
                                                     "o y r g g b r p g",  //
                                                     "g b r p r r y r r"},
                                                    EItem::COLOR_BOMB,
                                                    ECombine::NONE,
                                                    {6, 1},
                                                    EDirection::DOWN,
                                                    {6, 2}},
                                           HintCase{"ALineBombNextToAnXBombLosesToTwoRhombusesFoundLater",
                                                    {"rH gX b yR pR"},
                                                    kPairItem,
                                                    ECombine::BIG_RHOMBUS,
                                                    {4, 0},
                                                    EDirection::LEFT,
                                                    {3, 0}},
                                           HintCase{"ALineBombPairFoundLaterReplacesAColourBombWithAPlainBlock",
                                                    {"nC r yH gV"},
                                                    kPairItem,
                                                    ECombine::CROSS,
                                                    {3, 0},
                                                    EDirection::LEFT,
                                                    {2, 0}},
                                           HintCase{"AColourBombWithAPlainBlockNeverReplacesAnotherPair",
                                                    {"yH gV b nC"},
                                                    kPairItem,
                                                    ECombine::CROSS,
                                                    {1, 0},
                                                    EDirection::LEFT,
                                                    {0, 0}},
                                           HintCase{"OnEqualCombinationsTheFirstFoundWins",
                                                    {"yH gH b oV pV"},
                                                    kPairItem,
                                                    ECombine::CROSS,
                                                    {1, 0},
                                                    EDirection::LEFT,
                                                    {0, 0}},
                                           HintCase{"AnyPairButTheColourBombWithAPlainBlockBeatsAColourBombShape",
                                                    {"gH bV r p g",  //
                                                     "r r y r r"},
                                                    kPairItem,
                                                    ECombine::CROSS,
                                                    {1, 0},
                                                    EDirection::LEFT,
                                                    {0, 0}},
                                           HintCase{"ALineBombShapeBeatsAColourBombWithAPlainBlock",
                                                    {"g b r p nC",  //
                                                     "r r y r o"},
                                                    EItem::VERTICAL_BOMB,
                                                    ECombine::NONE,
                                                    {2, 0},
                                                    EDirection::DOWN,
                                                    {2, 1}},
                                           HintCase{"WithoutAShapeTheColourBombWithAPlainBlockIsTheMove",
                                                    {"nC r"},
                                                    kPairItem,
                                                    ECombine::RAINBOW_NORMAL,
                                                    {1, 0},
                                                    EDirection::LEFT,
                                                    {0, 0}}),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                             // The scenario becomes part of the test's name, so it has to be
                             // unique in its suite and made of letters and digits without spaces.
                             return std::string(info.param.scenario);
                         });

// The centre's four neighbours are all of the other colour: a block across from the row steps in.
struct AmongFourCase {
    const char* scenario;
    std::vector<std::string> board;
};

class AmongFourTest : public HintSearchTest, public ::testing::WithParamInterface<AmongFourCase> {};

// Only the centre, the colour and the number of blocks are checked, because on the first board a
// red from any of the four sides completes a line and the test does not fix which one is named.
TEST_P(AmongFourTest, AMoveOntoACellAmongFourBlocksOfTheOtherColourIsFound) {
    Board(GetParam().board);
    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(CellOf(hint->centerBlock), (MapCell{1, 1}));
    ASSERT_TRUE(hint->moveBlock);
    EXPECT_EQ(hint->moveBlock->Color(), EColor::RED);
    EXPECT_EQ(hint->blocks.size(), 3u);
    for (const auto& block : hint->blocks) EXPECT_EQ(block->Color(), EColor::RED);
}

// On the second board the cell above the centre is blue, so the column cannot be completed. The
// red at (1, 2) has to move up between the reds at (0, 1) and (2, 1), which only works if the
// search also tries the side below.
INSTANTIATE_TEST_SUITE_P(Boards, AmongFourTest,
                         ::testing::Values(AmongFourCase{"RowOrColumnFromEitherSide", {"g r b", "r y r", "b r g"}},
                                           AmongFourCase{"TheRowFromBelowOnly", {"g b b", "r y r", "b r g"}}),
                         [](const ::testing::TestParamInfo<AmongFourCase>& info) {
                             return std::string(info.param.scenario);
                         });

struct NoHintCase {
    const char* scenario;
    std::vector<std::string> board;
};

class NoHintTest : public HintSearchTest, public ::testing::WithParamInterface<NoHintCase> {};

TEST_P(NoHintTest, TheSearchFindsNoMove) {
    Board(GetParam().board);
    EXPECT_FALSE(manager->HintCheck().has_value());
}

// A line bomb needs another bomb that it can combine with: a fish, a plain block and a box all
// give nothing, unlike the colour bomb, which does pair with a plain block. On the board of one
// colour the runs already exist and swapping equal blocks changes nothing, so standing matches are
// not offered as moves.
INSTANTIATE_TEST_SUITE_P(Boards, NoHintTest,
                         ::testing::Values(NoHintCase{"NoSwapMakesAMatch", {"r g b", "y p o"}},
                                           NoHintCase{"AFishNextToALineBomb", {"yH gF"}},
                                           NoHintCase{"APlainBlockNextToALineBomb", {"yH g"}},
                                           NoHintCase{"AnObstacleNextToALineBomb", {"yH gB"}},
                                           NoHintCase{"EveryBlockOfOneColour", {"r r r", "r r r"}}),
                         [](const ::testing::TestParamInfo<NoHintCase>& info) {
                             return std::string(info.param.scenario);
                         });

// Fixes the order of the list, not just its content.
TEST_F(HintSearchTest, TheResultListsTheShapeThenTheMover) {
    Board({"g b r p g",  //
           "r r y r r"});
    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    std::vector<MapCell> cellsOfHint;
    for (const auto& block : hint->blocks) cellsOfHint.push_back(CellOf(block));
    // The centre is (2, 1). The list goes outward from it, first to the left with columns 1 and 0,
    // then to the right with columns 3 and 4, and ends with the mover. The mover is still at (2,
    // 0) because the hint only proposes the move, and the yellow block that gives way is left out.
    EXPECT_EQ(cellsOfHint, (std::vector<MapCell>{{1, 1}, {0, 1}, {3, 1}, {4, 1}, {2, 0}}));
}

// In a pair the centre takes part in the effect, so it is listed, and it comes first. That differs
// from a shape, where the block in the centre only makes room.
TEST_F(HintSearchTest, APairHintListsTheCentreAndItsPartner) {
    Board({"rH gX"});
    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    ASSERT_EQ(hint->blocks.size(), 2u);
    EXPECT_EQ(CellOf(hint->blocks[0]), (MapCell{0, 0}));
    EXPECT_EQ(CellOf(hint->blocks[1]), (MapCell{1, 0}));
    EXPECT_EQ(hint->combine, ECombine::ASTERISK);
}

// The row has nine cells, with the two bombs at columns 7 and 8, and its plain blocks offer no
// match, so the pair is the only possible hint.
TEST_F(HintSearchTest, ThePairPartnerMustLieInTheScreenWindow) {
    Board({"g b r p o g b yH gV"});
    // Nine columns from -1 reach to column 7, so the first bomb is inside and its partner outside.
    // One bomb in view is not enough.
    grid->windowTopLeft = {-1, 0};  // the window ends one column short of the partner
    EXPECT_FALSE(manager->HintCheck().has_value());
    // Moving the window back brings column 8 in again. The hint that now appears shows that the
    // window alone held it back, and that a search can follow another without any clearing.
    grid->windowTopLeft = {0, 0};
    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->combine, ECombine::CROSS);
}

// A search has to try out moves, and a caller may run it at any moment, so no trace of those
// trials may stay on the board.
TEST_F(HintSearchTest, TheSearchLeavesTheBoardAsItFoundIt) {
    Board({"g b r p g",  //
           "r r y r r"});
    // The picture has no void cell, so each cell holds a block and the pairs can be followed below
    // without a null check.
    std::vector<std::pair<GameTile*, GameBlock*>> before;
    for (GameTile* cell : cells) before.emplace_back(cell, cell->NormalBlock());

    // The board is one with a hint, so the comparison covers a search that found a move and not
    // one that had nothing to try.
    ASSERT_TRUE(manager->HintCheck().has_value());
    for (const auto& [cell, block] : before) {
        // The link is checked from both ends, because a trial that was only half undone could
        // leave the cell pointing at its block while the block names another cell.
        EXPECT_EQ(cell->NormalBlock(), block);
        EXPECT_EQ(block->Tile(), cell);
        EXPECT_FALSE(block->IsMatchMark);
    }
    // PopCheck leaves its groups for the caller to clear; the search must leave none.
    EXPECT_TRUE(manager->PopList().empty());
}

// ---- the score of plain matches ----

// Two copies of one plain match: the left one's centre is registered after the right one's, so
// on equal scores the right one wins; what lies on or beside the left copy can outscore it.
class HintScoreTest;

// The extra step is a plain function pointer, so the lambdas in the table cannot capture anything
// and are handed the test and the cells instead. An expected centre of {2, 0} means the left copy
// won, and {6, 0} the right one.
struct ScoreCase {
    const char* scenario;
    // Adds what the case puts on or beside the left copy: its centre's cell, the cell its mover
    // comes from and the cell of its first arm block.
    void (*extra)(HintScoreTest& test, GameTile* leftCentre, GameTile* leftMover, GameTile* leftArm);
    MapCell expectedCentre;
};

// The lambdas of the cases are not members of the fixture, so the two helpers they call are made
// public here.
class HintScoreTest : public HintSearchTest, public ::testing::WithParamInterface<ScoreCase> {
public:
    using boardtest::BoardFixture::MakeBlock;
    using HintSearchTest::AddFloor;
};

// In each copy the red of the middle row moves up into the yellow's cell and completes the top
// row: (2, 1) to (2, 0) on the left and (6, 1) to (6, 0) on the right. The void column 3 keeps the
// copies from matching with each other.
TEST_P(HintScoreTest, TheBestScoredPlainMatchWinsAndTheFirstFoundKeepsATie) {
    const std::vector<std::string> both = {"r r y # r r y",  //
                                           "g b r # g b r",  //
                                           "o p g # o p g"};
    // The cells are built once for both copies, since the two passes below only add blocks.
    BuildCells(both);
    // The right copy goes first and is thereby registered first, so it wins a tie. The left copy
    // is chosen only when its score is strictly higher, which makes each {2, 0} in the table proof
    // of extra points.
    Lay({". . . # r r y", ". . . # g b r", ". . . # o p g"});
    Lay({"r r y # . . .", "g b r # . . .", "o p g # . . ."});
    // The extras go on after both copies are laid and touch only the left one. The arm passed here
    // is (1, 0), the red next to the centre.
    GetParam().extra(*this, At(2, 0), At(2, 1), At(1, 0));

    const std::optional<HintInfo> hint = manager->HintCheck();
    ASSERT_TRUE(hint.has_value());
    // Makes sure that the score decided: a bomb shape would have been preferred for its item and
    // not for its points.
    EXPECT_EQ(hint->eItem, EItem::NONE);
    EXPECT_EQ(CellOf(hint->centerBlock), GetParam().expectedCentre);
}

// With nothing added the scores are equal and the right copy stays. A breaking floor under the
// centre, jam under one arm, or an obstacle beside the match that a side pop hits lifts the left
// copy above it. A floor that does not break adds nothing, and neither does jam once it lies under
// all three cells, so it is the mix of cells with and without jam that counts.
INSTANTIATE_TEST_SUITE_P(
    Boards, HintScoreTest,
    ::testing::Values(
        ScoreCase{"EqualScores", [](HintScoreTest&, GameTile*, GameTile*, GameTile*) {}, {6, 0}},
        ScoreCase{"ABreakableFloorWhereTheMoverLands",
                  [](HintScoreTest& t, GameTile* centre, GameTile*, GameTile*) { t.AddFloor(centre, EID::GOLD, true); },
                  {2, 0}},
        ScoreCase{
            "AFloorThatDoesNotBreakCountsNothing",
            [](HintScoreTest& t, GameTile* centre, GameTile*, GameTile*) { t.AddFloor(centre, EID::GEAR, false); },
            {6, 0}},
        ScoreCase{"JamUnderSomeOfTheMatch",
                  [](HintScoreTest& t, GameTile*, GameTile*, GameTile* arm) { t.AddFloor(arm, EID::JAM, false); },
                  {2, 0}},
        ScoreCase{"JamUnderTheWholeMatchAddsNothing",
                  [](HintScoreTest& t, GameTile* centre, GameTile*, GameTile* arm) {
                      HintScoreTest& test = t;
                      // The three floors lie at (1, 0), (0, 0) and (2, 0), the cells the reds
                      // occupy after the move. The cell the mover leaves needs none, as it is not
                      // part of the match.
                      test.AddFloor(arm, EID::JAM, false);
                      test.AddFloor(arm->GetConnectTileOrNull(EDirection::LEFT), EID::JAM, false);
                      test.AddFloor(centre, EID::JAM, false);
                  },
                  {6, 0}},
        ScoreCase{"AnObstacleOnTopBesideTheMatchThatSidePopHits",
                  [](HintScoreTest& t, GameTile*, GameTile* mover, GameTile*) {
                      // Ice over the blue block beside the centre's cell.
                      BlockProperty ice;
                      // The ice goes on (1, 1), left of the mover and directly below the arm, so
                      // it touches the match without covering any of its blocks. On a cell of the
                      // match this cover would pin the block there and could take away the move
                      // itself.
                      ice.depth = EDepth::TOP;
                      ice.popProperty.SidePop = true;
                      t.MakeBlock<GameBlock>(mover->GetConnectTileOrNull(EDirection::LEFT), EID::ICE, EColor::NONE,
                                             ice);
                  },
                  {2, 0}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.scenario); });

}  // namespace
