// Combination blasts: the cells each combination hits and at which ring, the anti-bomb rule on
// overlapping rays, the double colour-bomb flood with and without jam, and the kinds that run no
// blast.
#include <gtest/gtest.h>

#include <ostream>

#include "board/BlastFixture.h"
#include "engine/EngineBoardFixture.h"

namespace {

using blasttest::BlastFixture;
using blasttest::EffectLog;
using blasttest::Lines;

// One combination pop and the hits it must produce, drawn as nine rows of nine cells. '*' marks
// the blast's own cell, '.' a cell that stays unhit and a digit the ring that hits the cell. The
// tables for the crosses, the asterisk, the X shapes and the rhombus go from 0 straight to 2, so
// for CROSS at {4, 4} the cell beside the blast is 0 and the one four steps out is 4. The double
// colour bomb uses ring 1 too, so its cell four steps out is 3.
struct CombineCase {
    const char* name;
    ECombine combine;
    // Column first, then row, both counted from 0 at the window's top left: {0, 8} is the bottom
    // left corner and {4, 0} the middle of the top row.
    MapCell blast;
    std::vector<std::string> expected;  // the window, rings of the hits
    // Cells that get an anti-bomb block before the pop; none unless a case names some. Such a
    // block is still hit itself: in the rhombus case {5, 4} stays drawn as ring 0, and only cells
    // beyond it change.
    std::vector<MapCell> antiBombs = {};
    // gtest finds this through the argument's type and prints the case by its name; otherwise a
    // failure would show the struct as raw bytes.
    friend void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }
};

class CombineBlastTest : public BlastFixture<>, public ::testing::WithParamInterface<CombineCase> {};

// The picture is checked in both directions: a hit on a cell drawn '.', a missed cell and a hit in
// the wrong ring each fail the case.
TEST_P(CombineBlastTest, HitsItsCellsRingByRing) {
    const CombineCase& c = GetParam();
    BuildWindowBoard(c.blast);
    // With {5, 4} in the rhombus case, (5, 5) is still ring 0 while (5, 6) and (5, 7) stay whole,
    // and (6, 4) and (7, 4) on the row keep rings 2 and 3.
    for (MapCell at : c.antiBombs) MakeAntiBomb(at);
    GameTile* cell = At(c.blast.x, c.blast.y);

    StartClock();
    cell->RegisterCombinePop(c.combine, EColor::RED);
    // The flag is set inside the pop itself, before any frame has run. The tests of refused pops
    // below therefore read it straight after the call.
    EXPECT_TRUE(cell->IsBombing);
    // Stops the case when the blast does not finish, because the picture and the lists below only
    // mean something after the last ring.
    ASSERT_TRUE(RunBlasts());

    EXPECT_EQ(Lines(HitPicture(c.blast)), Lines(c.expected));
    // These lists are members of the cell and outlive the blast, so an entry left in them would
    // still be there at the next pop on this cell.
    EXPECT_TRUE(cell->bombPopList.empty() && cell->jamTiles.empty() && cell->rocketJamTiles.empty() &&
                cell->shieldDirectionTiles.empty() && cell->shieldTileLists.empty());
}

// clang-format off
const CombineCase kCombineCases[] = {
    {"CrossInTheMiddle", ECombine::CROSS, {4, 4},
     {". . . . 4 . . . .",
      ". . . . 3 . . . .",
      ". . . . 2 . . . .",
      ". . . . 0 . . . .",
      "4 3 2 0 * 0 2 3 4",
      ". . . . 0 . . . .",
      ". . . . 2 . . . .",
      ". . . . 3 . . . .",
      ". . . . 4 . . . ."}},
    {"CrossInTheCorner", ECombine::CROSS, {0, 0},
     {"* 0 2 3 4 5 6 7 8",
      "0 . . . . . . . .",
      "2 . . . . . . . .",
      "3 . . . . . . . .",
      "4 . . . . . . . .",
      "5 . . . . . . . .",
      "6 . . . . . . . .",
      "7 . . . . . . . .",
      "8 . . . . . . . ."}},
    {"AsteriskInTheMiddle", ECombine::ASTERISK, {4, 4},
     {"4 . . . 4 . . . 4",
      ". 3 . . 3 . . 3 .",
      ". . 2 . 2 . 2 . .",
      ". . . 0 0 0 . . .",
      "4 3 2 0 * 0 2 3 4",
      ". . . 0 0 0 . . .",
      ". . 2 . 2 . 2 . .",
      ". 3 . . 3 . . 3 .",
      "4 . . . 4 . . . 4"}},
    {"AsteriskInTheCorner", ECombine::ASTERISK, {8, 8},
     {"8 . . . . . . . 8",
      ". 7 . . . . . . 7",
      ". . 6 . . . . . 6",
      ". . . 5 . . . . 5",
      ". . . . 4 . . . 4",
      ". . . . . 3 . . 3",
      ". . . . . . 2 . 2",
      ". . . . . . . 0 0",
      "8 7 6 5 4 3 2 0 *"}},
    {"BigCrossInTheMiddle", ECombine::BIG_CROSS, {4, 4},
     {". . . 4 4 4 . . .",
      ". . . 3 3 3 . . .",
      ". . . 2 2 2 . . .",
      "4 3 2 0 0 0 2 3 4",
      "4 3 2 0 * 0 2 3 4",
      "4 3 2 0 0 0 2 3 4",
      ". . . 2 2 2 . . .",
      ". . . 3 3 3 . . .",
      ". . . 4 4 4 . . ."}},
    // On the window's top row the up neighbour is missing: two rows and three columns... of which
    // the left one is missing too in the corner.
    {"BigCrossInTheCorner", ECombine::BIG_CROSS, {0, 0},
     {"* 0 2 3 4 5 6 7 8",
      "0 0 2 3 4 5 6 7 8",
      "2 2 . . . . . . .",
      "3 3 . . . . . . .",
      "4 4 . . . . . . .",
      "5 5 . . . . . . .",
      "6 6 . . . . . . .",
      "7 7 . . . . . . .",
      "8 8 . . . . . . ."}},
    {"BigCrossOnTheTopRow", ECombine::BIG_CROSS, {4, 0},
     {"4 3 2 0 * 0 2 3 4",
      "4 3 2 0 0 0 2 3 4",
      ". . . 2 2 2 . . .",
      ". . . 3 3 3 . . .",
      ". . . 4 4 4 . . .",
      ". . . 5 5 5 . . .",
      ". . . 6 6 6 . . .",
      ". . . 7 7 7 . . .",
      ". . . 8 8 8 . . ."}},
    {"BigXInTheMiddle", ECombine::BIG_X, {4, 4},
     {"4 3 . . . . . 3 4",
      "3 3 2 . . . 2 3 3",
      ". 2 2 0 . 0 2 2 .",
      ". . 0 0 0 0 0 . .",
      ". . . 0 * 0 . . .",
      ". . 0 0 0 0 0 . .",
      ". 2 2 0 . 0 2 2 .",
      "3 3 2 . . . 2 3 3",
      "4 3 . . . . . 3 4"}},
    {"BigXInTheCorner", ECombine::BIG_X, {0, 0},
     {"* 0 . . . . . . .",
      "0 0 0 . . . . . .",
      ". 0 2 2 . . . . .",
      ". . 2 3 3 . . . .",
      ". . . 3 4 4 . . .",
      ". . . . 4 5 5 . .",
      ". . . . . 5 6 6 .",
      ". . . . . . 6 7 7",
      ". . . . . . . 7 8"}},
    {"BigRhombusInTheMiddle", ECombine::BIG_RHOMBUS, {4, 4},
     {". . . . 4 . . . .",
      ". . . 3 3 3 . . .",
      ". . 2 2 2 2 2 . .",
      ". 3 2 0 0 0 2 3 .",
      "4 3 2 0 * 0 2 3 4",
      ". 3 2 0 0 0 2 3 .",
      ". . 2 2 2 2 2 . .",
      ". . . 3 3 3 . . .",
      ". . . . 4 . . . ."}},
    {"BigRhombusInTheCorner", ECombine::BIG_RHOMBUS, {0, 0},
     {"* 0 2 3 4 . . . .",
      "0 0 2 3 . . . . .",
      "2 2 2 . . . . . .",
      "3 3 . . . . . . .",
      "4 . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    // The anti-bomb neighbour closes the last ray that holds it, the one down from it: the two
    // cells below the one just under it stay whole; the rest of its line goes on.
    {"BigRhombusWithAnAntiBombOnTheRightNeighbour", ECombine::BIG_RHOMBUS, {4, 4},
     {". . . . 4 . . . .",
      ". . . 3 3 3 . . .",
      ". . 2 2 2 2 2 . .",
      ". 3 2 0 0 0 2 3 .",
      "4 3 2 0 * 0 2 3 4",
      ". 3 2 0 0 0 2 3 .",
      ". . 2 2 2 . 2 . .",
      ". . . 3 3 . . . .",
      ". . . . 4 . . . ."},
     {{5, 4}}},
    {"XXInTheMiddle", ECombine::X_X, {4, 4},
     {"4 . . . 4 . . . 4",
      ". 3 . . 3 . . 3 .",
      ". . 2 . 2 . 2 . .",
      ". . . 0 0 0 . . .",
      "4 3 2 0 * 0 2 3 4",
      ". . . 0 0 0 . . .",
      ". . 2 . 2 . 2 . .",
      ". 3 . . 3 . . 3 .",
      "4 . . . 4 . . . 4"}},
    {"XXInTheCorner", ECombine::X_X, {0, 0},
     {"* 0 2 3 4 5 6 7 8",
      "0 0 . . . . . . .",
      "2 . 2 . . . . . .",
      "3 . . 3 . . . . .",
      "4 . . . 4 . . . .",
      "5 . . . . 5 . . .",
      "6 . . . . . 6 . .",
      "7 . . . . . . 7 .",
      "8 . . . . . . . 8"}},
    // Its short rays are the last to hold the cells two steps out, so an anti-bomb block there
    // does not stop the row or the column beyond it.
    {"XXGoesPastAnAntiBombTwoStepsOut", ECombine::X_X, {4, 4},
     {"4 . . . 4 . . . 4",
      ". 3 . . 3 . . 3 .",
      ". . 2 . 2 . 2 . .",
      ". . . 0 0 0 . . .",
      "4 3 2 0 * 0 2 3 4",
      ". . . 0 0 0 . . .",
      ". . 2 . 2 . 2 . .",
      ". 3 . . 3 . . 3 .",
      "4 . . . 4 . . . 4"},
     {{6, 4}, {4, 2}}},
    {"DoubleRainbowInTheMiddle", ECombine::RAINBOW_RAINBOW, {4, 4},
     {"3 3 3 3 3 3 3 3 3",
      "3 2 2 2 2 2 2 2 3",
      "3 2 1 1 1 1 1 2 3",
      "3 2 1 0 0 0 1 2 3",
      "3 2 1 0 * 0 1 2 3",
      "3 2 1 0 0 0 1 2 3",
      "3 2 1 1 1 1 1 2 3",
      "3 2 2 2 2 2 2 2 3",
      "3 3 3 3 3 3 3 3 3"}},
    {"DoubleRainbowInTheCorner", ECombine::RAINBOW_RAINBOW, {0, 8},
     {"7 7 7 7 7 7 7 7 7",
      "6 6 6 6 6 6 6 6 7",
      "5 5 5 5 5 5 5 6 7",
      "4 4 4 4 4 4 5 6 7",
      "3 3 3 3 3 4 5 6 7",
      "2 2 2 2 3 4 5 6 7",
      "1 1 1 2 3 4 5 6 7",
      "0 0 1 2 3 4 5 6 7",
      "* 0 1 2 3 4 5 6 7"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Combinations, CombineBlastTest, ::testing::ValuesIn(kCombineCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CombinePopTest : public BlastFixture<> {};

TEST_F(CombinePopTest, ValuesOutsideTheCombinationsDoNothing) {
    // Must exist before the pop: an effect is shown during RegisterCombinePop, not in a later
    // frame, so a log added afterwards would miss it.
    auto* effects = platform::GameObject::Create("Effects")->AddComponent<EffectLog>();
    BuildWindowBoard({4, 4});
    GameTile* cell = At(4, 4);
    // The cast lets through numbers that name no combination, on both sides of the range. The same
    // cell takes all three, so whatever one of them left behind would still be there for the
    // checks after the loop.
    for (int value : {0, 12, -1}) {
        cell->RegisterCombinePop(static_cast<ECombine>(value), EColor::RED);
        EXPECT_FALSE(cell->IsBombing) << value;
    }
    EXPECT_TRUE(cell->bombPopList.empty() && cell->jamTiles.empty() && cell->shieldDirectionTiles.empty());
    // Gives a delayed blast time to show itself; checking the hits right after the pops would
    // prove nothing, since rings land in later frames.
    runner.RunFrames(30);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(effects->shown.empty());
}

TEST_F(CombinePopTest, TheDoubleRainbowShowsItsEffectTwiceAndLeavesNoMarkBehind) {
    auto* effects = platform::GameObject::Create("Effects")->AddComponent<EffectLog>();
    BuildWindowBoard({2, 2});
    GameTile* cell = At(2, 2);
    cell->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::BLUE);
    const int rainbow = static_cast<int>(ECombine::RAINBOW_RAINBOW);
    // Compared before any frame runs, so both effects belong to the pop itself: the first carries
    // the colour passed in, the second NONE, and both sit on the blast's cell.
    EXPECT_EQ(effects->shown, (std::vector<EffectLog::Shown>{{rainbow, true, EColor::BLUE, {2, 2}},
                                                             {rainbow, true, EColor::NONE, {2, 2}}}));
    // Rings to the window's far corner (6 steps) and the empty last ring.
    EXPECT_EQ(cell->bombPopList.size(), 7u);
    // From (2, 2) the farthest column and row are 8, so steps 1 to 6 fill entries 0 to 5 and entry
    // 6 is the empty one.
    EXPECT_TRUE(cell->bombPopList.back().empty());
    ASSERT_TRUE(RunBlasts());
    // No mark outlives the flood, the blast's own cell included.
    for (GameTile* other : cells) EXPECT_FALSE(other->IsDoubleRainbow) << other->Matrix().x << "," << other->Matrix().y;
}

// The first flood's own cell is not hit by it; a flood in a later turn must reach it like any cell.
TEST_F(CombinePopTest, ADoubleRainbowInALaterTurnReachesTheCellOfTheFirstOne) {
    BuildWindowBoard({2, 2});
    At(2, 2)->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::BLUE);
    ASSERT_TRUE(RunBlasts());

    // The damage mark lasts for a turn and no turn manager runs here, so the test takes it off by
    // hand on the whole board.
    for (GameTile* cell : cells) cell->IsDamagedThisTurn = false;  // a new turn
    // Drops the first flood's record, so that what is counted below can only come from the second
    // one.
    hits.clear();
    Target(At(2, 2));
    // Cell (2, 2) lies four steps from (6, 6), so this flood should reach it in ring 3. A flood
    // mark left on it by the first blast would make the second one pass it by.
    At(6, 6)->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::BLUE);
    ASSERT_TRUE(RunBlasts());

    EXPECT_EQ(hits.count({2, 2}), 1u) << Lines(HitPicture({6, 6}));
}

TEST_F(CombinePopTest, TheBigRhombusRingsWaitUntilItsEffectHasPlayed) {
    BuildWindowBoard({4, 4});
    GameTile* cell = At(4, 4);
    // The count is static and shared with other tests, so this Raise needs its Lower below. The
    // check in between is an EXPECT, which carries on after a failure and still gets there.
    AnimationManager::AnimCount.Raise();  // as the combination's effect does
    cell->RegisterCombinePop(ECombine::BIG_RHOMBUS, EColor::NONE);
    runner.RunFrames(30);
    EXPECT_TRUE(hits.empty());
    AnimationManager::AnimCount.Lower();
    ASSERT_TRUE(RunBlasts());
    // The cells drawn in BigRhombusInTheMiddle, row by row: 1 + 3 + 5 + 7 + 8 + 7 + 5 + 3 + 1 =
    // 40.
    EXPECT_EQ(hits.size(), 40u);
}

// ---- with the block rules: jam state of the combination, colour-bomb kinds ----

class CombineRulesTest : public BlastFixture<enginetest::EngineBoardFixture> {
protected:
    // Takes the jam's properties from the block table, so LoadBlockTable has to run first, as it
    // does in the tests that use this.
    void PutJam(GameTile* cell) { MakeBlock(cell, EID::JAM, EColor::NONE, data->GetObstacleDataOrNULL(EID::JAM)); }
    // Jam counts only as the block at FLOOR depth; an empty floor or another kind of floor block
    // gives false.
    bool HasJam(const GameTile* cell) const {
        const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR);
        return floor && floor->ID() == EID::JAM;
    }
};

TEST_F(CombineRulesTest, ADoubleRainbowWithJamLaysJamOnEveryReachedCellBeforeItsHit) {
    LoadBlockTable();
    BuildWindowBoard({4, 4});
    Target(At(7, 7), EID::BOX);  // a jam-hater takes its hit but no jam
    // One of the swapped cells held free jam.
    GameTile* swapped = At(4, 4);
    PutJam(swapped);
    manager->MoneyItemJamApply(swapped);
    // Without this state the flood would lay no jam, as the next test shows, so a failure here
    // points at the set-up and not at the blast.
    ASSERT_TRUE(manager->HasJamInCombine());

    swapped->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::RED);
    ASSERT_TRUE(RunBlasts());
    // 9 x 9 cells less the blast's own, which its flood does not hit. The box at (7, 7) is among
    // the 80.
    EXPECT_EQ(hits.size(), 80u);
    for (GameTile* cell : cells) {
        // The swapped cell got its jam by hand and has no entry in hits, so hits.at would throw
        // for it; the box is checked after the loop.
        if (cell == swapped || cell == At(7, 7)) continue;
        EXPECT_TRUE(HasJam(cell)) << cell->Matrix().x << "," << cell->Matrix().y;
        // The jam state as recorded at the moment of the hit. The line above sees only the end
        // state and would also pass if the jam came after the hit.
        EXPECT_TRUE(hits.at({cell->Matrix().x, cell->Matrix().y}).jamOnCell);
    }
    EXPECT_FALSE(HasJam(At(7, 7)));
}

TEST_F(CombineRulesTest, ADoubleRainbowWithoutJamLaysNone) {
    LoadBlockTable();
    BuildWindowBoard({4, 4});
    ASSERT_FALSE(manager->HasJamInCombine());
    At(4, 4)->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::RED);
    ASSERT_TRUE(RunBlasts());
    // The flood reaches the same 80 cells as with jam; only what it lays differs.
    EXPECT_EQ(hits.size(), 80u);
    for (GameTile* cell : cells) EXPECT_FALSE(HasJam(cell)) << cell->Matrix().x << "," << cell->Matrix().y;
}

// Here the jam lies under the blast's own cell and MoneyItemJamApply is not called, so the rays
// must pick it up from where they start. In the corner only the right and down rays have cells,
// eight each.
TEST_F(CombineRulesTest, ACrossOnFreeJamCarriesJamAlongItsRays) {
    LoadBlockTable();
    BuildWindowBoard({0, 0});
    GameTile* cell = At(0, 0);
    PutJam(cell);
    cell->RegisterCombinePop(ECombine::CROSS, EColor::RED);
    ASSERT_TRUE(RunBlasts());
    // Starts at 1 because (0, 0) holds the jam that PutJam laid and would prove nothing.
    for (int i = 1; i < 9; ++i) {
        EXPECT_TRUE(HasJam(At(i, 0))) << i;
        EXPECT_TRUE(HasJam(At(0, i))) << i;
    }
    // The diagonal neighbour touches both rays but lies on neither, so jam there would mean it
    // spreads sideways.
    EXPECT_FALSE(HasJam(At(1, 1)));
}

TEST_F(CombineRulesTest, AColourBombWithAnXOnACellWithoutAPlainBlockDoesNothing) {
    LoadBlockTable();
    auto* effects = platform::GameObject::Create("Effects")->AddComponent<EffectLog>();
    BuildWindowBoard({4, 4});
    GameTile* cell = At(4, 4);
    // The precondition of the test: the window board leaves the blast's cell without a normal
    // block, and that is what makes RAINBOW_X give up.
    ASSERT_EQ(cell->NormalBlock(), nullptr);
    cell->RegisterCombinePop(ECombine::RAINBOW_X, EColor::RED);
    EXPECT_FALSE(cell->IsBombing);
    EXPECT_TRUE(cell->bombPopList.empty() && cell->jamTiles.empty() && cell->shieldDirectionTiles.empty());
    runner.RunFrames(60);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(effects->shown.empty());
    // A refused pop must not leave this shared count raised, since nothing would follow that could
    // lower it again.
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
}

}  // namespace
