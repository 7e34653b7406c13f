/*
 * Checks how matched shapes turn into special blocks and how two swapped special blocks combine. A
 * shape runs through the manager in a fixed order: PopCheck finds the match, Pop removes blocks or
 * sends servants flying to their master and queues the new kind in ItemList, and
 * CreateSpecialBlock places that kind once the flights are over. A combination is recorded with
 * InputSwapBlock, tested with IsCombineBlocks and started with ActiveCombine. The manager carries
 * the swapped pair, the last combination and the pending jam from one call to the next, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/templates/BoardTemplates.h"
#include "engine/EngineBoardFixture.h"
#include "engine/obstacles/ObstacleBlock.h"

namespace {

using enginetest::EngineBoardFixture;

class SpecialBlockTest : public EngineBoardFixture {
protected:
    void SetUp() override {
        manager->Init();
        LoadBlockTable();
        // The bomb pictures that a new rhombus or colour bomb carries.
        templates::RegisterBoardTemplates(engine);
        for (const char* name : {"CircleBombDummy", "RainbowDummy"}) pool->_objectTemplates.push_back(name);
        // Keeps the parent list as long as the template list, so the names just added have a slot
        // in it too.
        pool->_objectParents.resize(pool->_objectTemplates.size());
    }

    // The board's NORMAL-depth blocks: plain ones by colour letter, special ones by kind
    // (H row bomb, V column bomb, R rhombus, X, C colour bomb), '.' for none.
    std::vector<std::string> Picture() const {
        // Indexed by the numeric value of EColor, so the letters must stay in the order of that
        // enum and a shown colour must lie within the seven of them.
        static const char letters[] = "rygbpon";
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c) {
                const GameBlock* b = At(c, r)->NormalBlock();
                // Puts a space between cells, so a row reads like the rows given to BuildFor and
                // the two can be compared as text, for example ". V . . g".
                if (c) row += ' ';
                char shown = '.';
                if (b) switch (b->ID()) {
                        case EID::HORIZONTAL:
                            shown = 'H';
                            break;
                        case EID::VERTICAL:
                            shown = 'V';
                            break;
                        case EID::RHOMBUS:
                            shown = 'R';
                            break;
                        case EID::X:
                            shown = 'X';
                            break;
                        case EID::COLOR_BOMB:
                            shown = 'C';
                            break;
                        default:
                            // A kind without its own case shows as its colour letter, so a new
                            // special kind would look like a plain block until it gets one.
                            shown = letters[static_cast<int>(b->Color())];
                            break;
                    }
                row += shown;
            }
            out.push_back(row);
        }
        return out;
    }

    void BuildFor(const std::vector<std::string>& blocks) {
        std::vector<std::string> board;
        for (const std::string& row : blocks) {
            std::string cellsRow;
            // Each character other than a space becomes an open cell: "r r g" gives ". . .". The
            // cells have to exist before PlaceBlocks can stand blocks on them.
            for (char ch : row) cellsRow += ch == ' ' ? ' ' : '.';
            board.push_back(cellsRow);
        }
        BuildBoard(board);
        PlaceBlocks<NormalBlock>(blocks);
    }

    // Two hit points: the colour pop meant for the block under it takes one, and the jail stays.
    GameBlock* Jail(GameTile* cell) {
        return MakeBlock<ObstacleBlock>(cell, EID::JAIL, EColor::NONE, data->GetObstacleDataOrNULL(EID::JAIL), 2);
    }

    // Runs frames until no block is carried by a tween (the servants' flights), at most a second.
    void RunFlights() {
        for (int frame = 0; frame < 60 && !manager->IsMovingEnd(); ++frame) runner.RunFrame();
        // Reports a flight that outlasts the frame limit here, before it shows up as a wrong
        // picture later.
        EXPECT_TRUE(manager->IsMovingEnd());
    }
};

// ---------------------------------------------------------------- shapes

struct ShapeCase {
    // Doubles as the gtest name of the case, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    std::vector<std::string> before;
    std::vector<MapCell> jails;      // a JAIL over these cells
    std::optional<MapCell> dragged;  // the player's swapped pair, when the match came from one
    std::optional<MapCell> partner;
    std::optional<EID> special;  // the kind queued, and where
    // Read only when a kind is expected; cases that make nothing leave it at its default.
    MapCell at;
    std::vector<std::string> after;  // once the servants have arrived and the kind is placed
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

// The cases fix these results: three in a line leave nothing behind, four across make a column
// bomb and four down a row bomb, five in a line a colour bomb, an L or a plus a rhombus, and a T
// an X. Blocks beyond the shape stay: six in a row use five and leave the last, and an L with an
// arm of four uses three of that arm.
class ShapeTest : public SpecialBlockTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, TheShapeDecidesWhichBlocksGoAndWhatTheyMake) {
    const ShapeCase& c = GetParam();
    BuildFor(c.before);
    for (const MapCell& m : c.jails) Jail(At(m.x, m.y));
    // Cases without a swap skip the call, so the manager picks the master by its default. When
    // only one of the two is given, the other goes in as null.
    if (c.dragged || c.partner) {
        GameBlock* first = c.dragged ? At(c.dragged->x, c.dragged->y)->NormalBlock() : nullptr;
        GameBlock* second = c.partner ? At(c.partner->x, c.partner->y)->NormalBlock() : nullptr;
        manager->InputSwapBlock(first, second);
    }

    manager->ClearPopCondition();
    ASSERT_TRUE(manager->PopCheck(false));
    manager->Pop();
    if (c.special) {
        // Fatal, because the lines below read element 0 of the list.
        ASSERT_EQ(manager->ItemList().size(), 1u);
        EXPECT_EQ(manager->ItemList()[0].ID, *c.special);
        EXPECT_EQ(manager->ItemList()[0].matrix, c.at);
    } else {
        EXPECT_TRUE(manager->ItemList().empty());
    }
    // Servants keep their cells until they arrive, so a picture taken before the flights end would
    // still show them beside the master.
    RunFlights();
    manager->CreateSpecialBlock();
    EXPECT_EQ(Picture(), c.after);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
    // Each jail has two hit points and loses one to the match, so it must still be the top block
    // of its cell.
    for (const MapCell& m : c.jails) {
        const GameBlock* jail = At(m.x, m.y)->GetTopBlockOrNull();
        EXPECT_TRUE(jail && jail->ID() == EID::JAIL) << "a jail stays over (" << m.x << ", " << m.y << ")";
    }
}

// The master, on whose cell the new kind appears, is by default the second block of a line of
// four, here (1, 0). A swapped block in the line takes its place, the partner before the dragged
// one: with (3, 0) dragged onto (2, 0), the bomb stands on (2, 0). If the master is jailed, the
// first free block takes over, (0, 0) in the case with one jail. With all four jailed the master
// stays, and the other three keep their blocks since the jails take the match.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"straight_three", {"r r r g", "g b g b"}, {}, {}, {}, {}, {}, {". . . g", "g b g b"}},
        ShapeCase{"line_of_three_with_one_beside", {"r r r g", "b r y b"}, {}, {}, {}, {}, {}, {". . . g", "b r y b"}},
        ShapeCase{"four_across_makes_a_column_bomb_on_the_second_block",
                  {"r r r r g", "g b g b y"},
                  {},
                  {},
                  {},
                  EID::VERTICAL,
                  {1, 0},
                  {". V . . g", "g b g b y"}},
        ShapeCase{"four_down_makes_a_row_bomb_on_the_second_block",
                  {"r g", "r b", "r g", "r b"},
                  {},
                  {},
                  {},
                  EID::HORIZONTAL,
                  {0, 1},
                  {". g", "H b", ". g", ". b"}},
        ShapeCase{"the_dragged_block_becomes_the_master",
                  {"r r r r g", "g b g b y"},
                  {},
                  MapCell{3, 0},
                  MapCell{3, 1},
                  EID::VERTICAL,
                  {3, 0},
                  {". . . V g", "g b g b y"}},
        ShapeCase{"the_partner_wins_over_the_dragged_block",
                  {"r r r r g", "g b g b y"},
                  {},
                  MapCell{3, 0},
                  MapCell{2, 0},
                  EID::VERTICAL,
                  {2, 0},
                  {". . V . g", "g b g b y"}},
        ShapeCase{"L_makes_a_rhombus_on_the_corner",
                  {"r r r", "r b g", "r g b"},
                  {},
                  {},
                  {},
                  EID::RHOMBUS,
                  {0, 0},
                  {"R . .", ". b g", ". g b"}},
        ShapeCase{"L_of_four_and_three_leaves_the_fourth",
                  {"r r r r", "r b g b", "r g b g"},
                  {},
                  {},
                  {},
                  EID::RHOMBUS,
                  {0, 0},
                  {"R . . r", ". b g b", ". g b g"}},
        ShapeCase{"plus_makes_a_rhombus_on_the_centre",
                  {"g r g", "r r r", "g r g"},
                  {},
                  {},
                  {},
                  EID::RHOMBUS,
                  {1, 1},
                  {"g . g", ". R .", "g . g"}},
        ShapeCase{"T_makes_an_X_on_the_junction",
                  {"r r r", "g r b", "b r g"},
                  {},
                  {},
                  {},
                  EID::X,
                  {1, 0},
                  {". X .", "g . b", "b . g"}},
        ShapeCase{"five_in_a_row_make_a_colour_bomb",
                  {"r r r r r", "g b g b g"},
                  {},
                  {},
                  {},
                  EID::COLOR_BOMB,
                  {0, 0},
                  {"C . . . .", "g b g b g"}},
        ShapeCase{"six_in_a_row_make_a_colour_bomb_from_five_and_leave_one",
                  {"r r r r r r", "g b g b g b"},
                  {},
                  {},
                  {},
                  EID::COLOR_BOMB,
                  {0, 0},
                  {"C . . . . r", "g b g b g b"}},
        ShapeCase{"a_jailed_master_gives_way_to_the_first_free_block",
                  {"r r r r g", "g b g b y"},
                  {{1, 0}},
                  {},
                  {},
                  EID::VERTICAL,
                  {0, 0},
                  {"V r . . g", "g b g b y"}},
        ShapeCase{"when_every_block_is_jailed_the_master_stays",
                  {"r r r r g", "g b g b y"},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                  {},
                  {},
                  EID::VERTICAL,
                  {1, 0},
                  {"r V r r g", "g b g b y"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.what); });

TEST_F(SpecialBlockTest, ASquareOfFourAloneMakesNothing) {
    BuildFor({"r r g", "r r b", "g b g"});
    // Two by two holds no line of three, and the other cells add none, so the check finds nothing
    // to pop.
    EXPECT_FALSE(manager->PopCheck(false));
}

TEST_F(SpecialBlockTest, ASpecialServantGoesOffWhereItStandsWhileThePlainOnesFly) {
    BuildFor({"r r r r g", "g b g b y"});
    // A vertical bomb: its blast stays in its column, away from the servants' flights.
    GameBlock* special = At(3, 0)->NormalBlock();
    // Changed before PopCheck and still red, so the row counts as four in a line with a special
    // block among its servants.
    special->Setting(EColor::RED, EID::VERTICAL, 1, 0);
    GameBlock* master = At(1, 0)->NormalBlock();
    ASSERT_TRUE(manager->PopCheck(false));
    manager->Pop();

    // The special servant is gone as soon as Pop returns, before a single frame has run.
    EXPECT_EQ(At(3, 0)->NormalBlock(), nullptr);
    GameBlock* flying = At(0, 0)->NormalBlock();
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->IsMoving());
    EXPECT_EQ(flying->MyMasterBlock(), master);
    EXPECT_EQ(master->ServentBlocks().size(), 2u);  // (0, 0) and (2, 0); the master itself stays put
    EXPECT_FALSE(master->IsMoving());

    RunFlights();
    EXPECT_TRUE(master->ServentBlocks().empty());
    // The master is still the plain red block, since CreateSpecialBlock was not called. Only the
    // first row is compared, because the blast in column 3 also runs through the second.
    EXPECT_EQ(Picture()[0], ". r . . g");
}

TEST_F(SpecialBlockTest, AMasterThatIsAlreadySpecialBecomesTheNewKind) {
    BuildFor({"r r r r g", "g b g b y"});
    // An X of the same colour still counts for the line and, as its second block, becomes the
    // master. It has to end as the column bomb that four across make, neither going off nor
    // staying an X.
    At(1, 0)->NormalBlock()->Setting(EColor::RED, EID::X, 1, 0);
    ASSERT_TRUE(manager->PopCheck(false));
    manager->Pop();
    RunFlights();
    manager->CreateSpecialBlock();
    EXPECT_EQ(Picture()[0], ". V . . g");
}

TEST_F(SpecialBlockTest, AServantItsMasterDoesNotKnowOnlyEndsItsOwnFlight) {
    BuildFor({"r r b"});
    std::vector<GameBlock*> blocks{At(0, 0)->NormalBlock(), At(1, 0)->NormalBlock(), At(2, 0)->NormalBlock()};
    blocks[0]->AddServentBlock(blocks[1]);
    blocks[0]->AddServentBlock(blocks[1]);  // listed once
    EXPECT_EQ(blocks[0]->ServentBlocks().size(), 1u);

    // The third block was never added as a servant, so it must neither pop nor change the master's
    // list.
    blocks[0]->EndServentMoving(blocks[2]);
    EXPECT_EQ(At(2, 0)->NormalBlock(), blocks[2]);
    EXPECT_EQ(blocks[0]->ServentBlocks().size(), 1u);

    // Arrival does two things for a listed servant: the block leaves its cell and its entry leaves
    // the list.
    blocks[0]->EndServentMoving(blocks[1]);  // a known servant pops on arrival
    EXPECT_EQ(At(1, 0)->NormalBlock(), nullptr);
    EXPECT_TRUE(blocks[0]->ServentBlocks().empty());
}

// ---------------------------------------------------------------- combinations

struct PairCase {
    EID first;
    EID second;
    // Empty when the pair must not combine.
    std::optional<ECombine> combine;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << ToString(c.first) << "+" << ToString(c.second); }

// Runs each pair of kinds in both orders through the manager's test for combinations and reads the
// result, without starting it.
class CombinationTableTest : public SpecialBlockTest, public ::testing::WithParamInterface<PairCase> {
protected:
    // The pair on two neighbouring cells, recorded as a swap of the first onto the second.
    std::optional<ECombine> Combined(EID dragged, EID partner) {
        // Every kind is built as a NormalBlock, FISH, ICE and JAM included, and the colours are
        // the same in each case, so only the IDs can decide the result.
        GameBlock* a = MakeBlock<NormalBlock>(At(0, 0), dragged, EColor::RED);
        GameBlock* b = MakeBlock<NormalBlock>(At(1, 0), partner, EColor::BLUE);
        manager->InputSwapBlock(a, b);
        // Combine() must not be read after a failed test, since it would still return the
        // combination of an earlier pair.
        if (!manager->IsCombineBlocks()) return std::nullopt;
        return manager->Combine();
    }
};

TEST_P(CombinationTableTest, ThePairCombinesTheSameWayInEitherOrder) {
    const PairCase& c = GetParam();
    BuildBoard({". ."});
    EXPECT_EQ(Combined(c.first, c.second), c.combine);
    // The second call stands a new pair on the same two cells with the kinds exchanged, so a table
    // filled for one order only would fail here.
    EXPECT_EQ(Combined(c.second, c.first), c.combine);
}

// Row and column bombs count alike throughout: any two of them give CROSS, and either one with a
// rhombus gives BIG_CROSS. A plain block combines with a colour bomb alone, and FISH with nothing,
// not even a colour bomb.
INSTANTIATE_TEST_SUITE_P(
    Table, CombinationTableTest,
    ::testing::Values(
        PairCase{EID::HORIZONTAL, EID::HORIZONTAL, ECombine::CROSS},
        PairCase{EID::VERTICAL, EID::VERTICAL, ECombine::CROSS},
        PairCase{EID::HORIZONTAL, EID::VERTICAL, ECombine::CROSS},
        PairCase{EID::HORIZONTAL, EID::X, ECombine::ASTERISK}, PairCase{EID::VERTICAL, EID::X, ECombine::ASTERISK},
        PairCase{EID::X, EID::X, ECombine::X_X}, PairCase{EID::HORIZONTAL, EID::RHOMBUS, ECombine::BIG_CROSS},
        PairCase{EID::VERTICAL, EID::RHOMBUS, ECombine::BIG_CROSS}, PairCase{EID::RHOMBUS, EID::X, ECombine::BIG_X},
        PairCase{EID::RHOMBUS, EID::RHOMBUS, ECombine::BIG_RHOMBUS},
        PairCase{EID::COLOR_BOMB, EID::NORMAL, ECombine::RAINBOW_NORMAL},
        PairCase{EID::COLOR_BOMB, EID::VERTICAL, ECombine::RAINBOW_DIRECTION},
        PairCase{EID::COLOR_BOMB, EID::HORIZONTAL, ECombine::RAINBOW_DIRECTION},
        PairCase{EID::COLOR_BOMB, EID::X, ECombine::RAINBOW_X},
        PairCase{EID::COLOR_BOMB, EID::RHOMBUS, ECombine::RAINBOW_RHOMBUS},
        PairCase{EID::COLOR_BOMB, EID::COLOR_BOMB, ECombine::RAINBOW_RAINBOW},
        // no combinations
        PairCase{EID::NORMAL, EID::NORMAL, std::nullopt}, PairCase{EID::NORMAL, EID::HORIZONTAL, std::nullopt},
        PairCase{EID::NORMAL, EID::VERTICAL, std::nullopt}, PairCase{EID::NORMAL, EID::RHOMBUS, std::nullopt},
        PairCase{EID::NORMAL, EID::X, std::nullopt}, PairCase{EID::FISH, EID::NORMAL, std::nullopt},
        PairCase{EID::FISH, EID::HORIZONTAL, std::nullopt}, PairCase{EID::FISH, EID::COLOR_BOMB, std::nullopt},
        PairCase{EID::FISH, EID::FISH, std::nullopt}, PairCase{EID::ICE, EID::COLOR_BOMB, std::nullopt},
        PairCase{EID::JAM, EID::HORIZONTAL, std::nullopt}),
    [](const ::testing::TestParamInfo<PairCase>& param) {
        // Both kinds go into the name, as gtest needs a different one for each case; listing the
        // same pair twice would clash.
        return std::string(ToString(param.param.first)) + "_" + std::string(ToString(param.param.second));
    });

TEST_F(SpecialBlockTest, AFailedTableTestKeepsTheLastCombinationAndAMissingBlockNeverCombines) {
    BuildBoard({". . ."});
    GameBlock* x = MakeBlock<NormalBlock>(At(0, 0), EID::X);
    GameBlock* rhombus = MakeBlock<NormalBlock>(At(1, 0), EID::RHOMBUS);
    GameBlock* plain = MakeBlock<NormalBlock>(At(2, 0), EID::NORMAL);
    manager->InputSwapBlock(x, rhombus);
    ASSERT_TRUE(manager->IsCombineBlocks());
    manager->InputSwapBlock(x, plain);
    EXPECT_FALSE(manager->IsCombineBlocks());
    // The failed test with the plain block leaves BIG_X from the X and the rhombus in place. A
    // caller therefore has to ask IsCombineBlocks first and trust Combine() only when that returns
    // true.
    EXPECT_EQ(manager->Combine(), ECombine::BIG_X);
    manager->InputSwapBlock(x, nullptr);
    EXPECT_FALSE(manager->IsCombineBlocks());
}

TEST_F(SpecialBlockTest, TwoColourBombsLeaveTheBoardWhenTheirCombinationStarts) {
    BuildBoard({". ."});
    GameBlock* dragged = MakeBlock<NormalBlock>(At(1, 0), EID::COLOR_BOMB);  // already swapped
    GameBlock* partner = MakeBlock<NormalBlock>(At(0, 0), EID::COLOR_BOMB);
    manager->InputSwapBlock(dragged, partner);
    ASSERT_TRUE(manager->IsCombineBlocks());
    manager->ActiveCombine();
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(At(1, 0)->NormalBlock(), nullptr);
    // No frame has run since ActiveCombine, so both bombs leave their cells and the manager's list
    // within the call itself.
    EXPECT_TRUE(manager->Blocks().empty());
    EXPECT_FALSE(manager->HasJamInCombine());
}

TEST_F(SpecialBlockTest, AColourBombWithAPlainBlockStaysForItsLightning) {
    BuildBoard({". ."});
    GameBlock* plain = MakeBlock<NormalBlock>(At(1, 0), EID::NORMAL, EColor::GREEN);
    GameBlock* bomb = MakeBlock<NormalBlock>(At(0, 0), EID::COLOR_BOMB);
    manager->InputSwapBlock(plain, bomb);
    ASSERT_TRUE(manager->IsCombineBlocks());
    manager->ActiveCombine();
    // Unlike a pair of colour bombs, both blocks keep their cells when the call returns and are
    // only marked as combining.
    EXPECT_EQ(At(1, 0)->NormalBlock(), plain);
    EXPECT_EQ(At(0, 0)->NormalBlock(), bomb);
    EXPECT_TRUE(plain->IsCombine && bomb->IsCombine);
}

TEST_F(SpecialBlockTest, JamUnderEitherBlockOfACombinationSpreadsOntoBoth) {
    BuildBoard({". . . . . . . . ."});
    GameBlock* line = MakeBlock<NormalBlock>(At(1, 0), EID::HORIZONTAL);
    GameBlock* bomb = MakeBlock<NormalBlock>(At(0, 0), EID::COLOR_BOMB);
    // Jam is registered on the colour bomb's cell alone, so jam found on (1, 0) below must have
    // come from the combination.
    At(0, 0)->RegisterJamPop();
    manager->InputSwapBlock(line, bomb);
    ASSERT_TRUE(manager->IsCombineBlocks());
    manager->ActiveCombine();
    const GameBlock* jam = At(1, 0)->GetBlockOrNULL(EDepth::FLOOR);
    EXPECT_TRUE(jam && jam->ID() == EID::JAM);
    // Starting the combination uses up the carried jam, which keeps it from reaching the next
    // pair.
    EXPECT_FALSE(manager->HasJamInCombine());

    // The next pair without jam spreads none. Two rhombus bombs at the far end: their blast does
    // not reach the line bomb, which would carry the jam on by its own blast.
    GameBlock* a = MakeBlock<NormalBlock>(At(7, 0), EID::RHOMBUS);
    GameBlock* b = MakeBlock<NormalBlock>(At(8, 0), EID::RHOMBUS);
    manager->InputSwapBlock(a, b);
    ASSERT_TRUE(manager->IsCombineBlocks());
    // Counted after the first combination and before the second, so jam already on the board does
    // not matter; only a difference between the two counts would show new jam.
    const std::size_t jams = manager->GetBlocksToUseID(EID::JAM).size();
    manager->ActiveCombine();
    EXPECT_EQ(manager->GetBlocksToUseID(EID::JAM).size(), jams);
}

TEST_F(SpecialBlockTest, ABoosterOnFreeJamCarriesJamUntilTheNextCombination) {
    BuildBoard({". . ."});
    manager->MoneyItemJamApply(nullptr);
    manager->MoneyItemJamApply(At(0, 0));
    // Neither a null cell nor a cell without jam makes the booster carry any.
    EXPECT_FALSE(manager->HasJamInCombine());
    At(0, 0)->RegisterJamPop();
    manager->MoneyItemJamApply(At(0, 0));
    EXPECT_TRUE(manager->HasJamInCombine());

    // Neither bomb stands on the jammed cell (0, 0), so the jam cleared below is the one the
    // booster carried.
    manager->InputSwapBlock(MakeBlock<NormalBlock>(At(1, 0), EID::VERTICAL),
                            MakeBlock<NormalBlock>(At(2, 0), EID::VERTICAL));
    ASSERT_TRUE(manager->IsCombineBlocks());
    manager->ActiveCombine();
    EXPECT_FALSE(manager->HasJamInCombine());
}

}  // namespace
