// Blasts of single special blocks: which cells each special hits and at which ring, anti-bomb
// blocks closing a ray, jam carried along rays, the play window's edge, and one blast per cell.
#include <gtest/gtest.h>

#include <ostream>

#include "board/BlastFixture.h"
#include "engine/EngineBoardFixture.h"

namespace {

using blasttest::BlastFixture;
using blasttest::EffectLog;
using blasttest::Lines;

struct SpecialCase {
    const char* name;
    EID id;
    MapCell blast;
    std::vector<std::string> expected;  // the window, rings of the hits
    std::vector<MapCell> antiBombs = {};
    int rowsAbove = 0;  // the window starts this many rows down a taller board
    friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }
};

class SpecialBlastTest : public BlastFixture<>, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialBlastTest, HitsItsCellsRingByRing) {
    const SpecialCase& c = GetParam();
    BuildWindowBoard(c.blast, c.rowsAbove);
    for (MapCell at : c.antiBombs) MakeAntiBomb(at);
    GameTile* cell = At(c.blast.x, c.blast.y);
    GameBlock* special = MakeBlock(cell, c.id, EColor::RED);

    StartClock();
    cell->RegisterBombPop(special);
    ASSERT_TRUE(RunBlasts());

    EXPECT_EQ(Lines(HitPicture(c.blast)), Lines(c.expected));
    EXPECT_EQ(HitsOutsideWindow(), 0);
    EXPECT_TRUE(cell->bombPopList.empty() && cell->jamTiles.empty() && cell->rocketJamTiles.empty() &&
                cell->shieldDirectionTiles.empty() && cell->shieldTileLists.empty());
}

// clang-format off
const SpecialCase kSpecialCases[] = {
    {"HorizontalInTheMiddle", EID::HORIZONTAL, {4, 4},
     {". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      "4 3 2 0 * 0 2 3 4",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    {"HorizontalInTheCorner", EID::HORIZONTAL, {0, 0},
     {"* 0 2 3 4 5 6 7 8",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    {"VerticalInTheMiddle", EID::VERTICAL, {4, 4},
     {". . . . 4 . . . .",
      ". . . . 3 . . . .",
      ". . . . 2 . . . .",
      ". . . . 0 . . . .",
      ". . . . * . . . .",
      ". . . . 0 . . . .",
      ". . . . 2 . . . .",
      ". . . . 3 . . . .",
      ". . . . 4 . . . ."}},
    {"VerticalInTheCorner", EID::VERTICAL, {8, 8},
     {". . . . . . . . 8",
      ". . . . . . . . 7",
      ". . . . . . . . 6",
      ". . . . . . . . 5",
      ". . . . . . . . 4",
      ". . . . . . . . 3",
      ". . . . . . . . 2",
      ". . . . . . . . 0",
      ". . . . . . . . *"}},
    {"RhombusInTheMiddle", EID::RHOMBUS, {4, 4},
     {". . . . . . . . .",
      ". . . . 3 . . . .",
      ". . . 2 2 2 . . .",
      ". . 2 0 0 0 2 . .",
      ". 3 2 0 * 0 2 3 .",
      ". . 2 0 0 0 2 . .",
      ". . . 2 2 2 . . .",
      ". . . . 3 . . . .",
      ". . . . . . . . ."}},
    {"RhombusInTheCorner", EID::RHOMBUS, {0, 0},
     {"* 0 2 3 . . . . .",
      "0 0 2 . . . . . .",
      "2 2 . . . . . . .",
      "3 . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    {"XInTheMiddle", EID::X, {4, 4},
     {"4 . . . . . . . 4",
      ". 3 . . . . . 3 .",
      ". . 2 . . . 2 . .",
      ". . . 0 . 0 . . .",
      ". . . . * . . . .",
      ". . . 0 . 0 . . .",
      ". . 2 . . . 2 . .",
      ". 3 . . . . . 3 .",
      "4 . . . . . . . 4"}},
    {"XInTheCorner", EID::X, {0, 8},
     {". . . . . . . . 8",
      ". . . . . . . 7 .",
      ". . . . . . 6 . .",
      ". . . . . 5 . . .",
      ". . . . 4 . . . .",
      ". . . 3 . . . . .",
      ". . 2 . . . . . .",
      ". 0 . . . . . . .",
      "* . . . . . . . ."}},
    {"FizzInTheMiddle", EID::FIZZ, {4, 4},
     {". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . 0 0 0 . . .",
      ". . . 0 * 0 . . .",
      ". . . 0 0 0 . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    {"FizzInTheCorner", EID::FIZZ, {8, 0},
     {". . . . . . . 0 *",
      ". . . . . . . 0 0",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."}},
    // The anti-bomb block takes the hit itself and closes the rest of its ray; the left side goes on.
    {"HorizontalStopsAtAnAntiBombTwoToTheRight", EID::HORIZONTAL, {4, 4},
     {". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      "4 3 2 0 * 0 2 . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."},
     {{6, 4}}},
    // Multi-screen board: the window starts one row down, so the upper neighbour lies outside it.
    {"RhombusWithItsUpperNeighbourOutsideTheWindow", EID::RHOMBUS, {4, 1},
     {". 3 2 0 * 0 2 3 .",
      ". . 2 0 0 0 2 . .",
      ". . . 2 2 2 . . .",
      ". . . . 3 . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."},
     {}, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Specials, SpecialBlastTest, ::testing::ValuesIn(kSpecialCases),
                         [](const auto& info) { return std::string(info.param.name); });

class BombBlastTest : public BlastFixture<> {};

TEST_F(BombBlastTest, ColourBombsAndFishShowTheirEffectHitTheirFloorAndEndWithoutRings) {
    auto* effects = platform::GameObject::Create("Effects")->AddComponent<EffectLog>();
    BuildWindowBoard({4, 4});
    for (EID id : {EID::COLOR_BOMB, EID::FISH}) {
        hits.clear();
        GameTile* cell = At(4, 4);
        BlockProperty floor = DefaultBlockProperty();
        floor.depth = EDepth::FLOOR;
        Target(cell, EID::BOX, floor);
        GameBlock* special = MakeBlock(cell, id, EColor::GREEN);

        cell->RegisterBombPop(special);
        EXPECT_FALSE(cell->IsBombing) << ToString(id);
        EXPECT_TRUE(cell->bombPopList.empty());
        runner.RunFrames(30);
        ASSERT_EQ(hits.size(), 1u) << ToString(id);
        EXPECT_EQ(hits.begin()->first, (std::pair{4, 4}));
        ASSERT_FALSE(effects->shown.empty());
        EXPECT_EQ(effects->shown.back(), (EffectLog::Shown{static_cast<int>(id), false, special->Color(), {4, 4}}));
        cell->IsDamagedThisTurn = false;
    }
    EXPECT_EQ(effects->shown.size(), 2u);
}

TEST_F(BombBlastTest, RingsWaitForTheCountedAnimationsAndStartWhenTheyEnd) {
    BuildWindowBoard({0, 0});
    GameTile* cell = At(0, 0);
    AnimationManager::AnimCount.Raise();
    cell->RegisterBombPop(MakeBlock(cell, EID::HORIZONTAL));
    runner.RunFrames(20);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(cell->IsBombing);

    AnimationManager::AnimCount.Lower();
    runner.RunFrame();
    StartClock();  // the rings start on the frame that finds the counter at 0
    ASSERT_TRUE(RunBlasts());
    EXPECT_EQ(HitPicture({0, 0})[0], "* 0 2 3 4 5 6 7 8");
}

TEST_F(BombBlastTest, ASecondBlastOnABombingCellChangesNothingNotEvenTheEffect) {
    auto* effects = platform::GameObject::Create("Effects")->AddComponent<EffectLog>();
    BuildWindowBoard({4, 4});
    GameTile* cell = At(4, 4);
    StartClock();
    cell->RegisterBombPop(MakeBlock(cell, EID::HORIZONTAL));
    const std::size_t rings = cell->bombPopList.size();
    const std::size_t rays = cell->shieldDirectionTiles.size();

    cell->RegisterBombPop(MakeBlock(nullptr, EID::VERTICAL));
    EXPECT_EQ(effects->shown.size(), 1u);
    EXPECT_EQ(cell->bombPopList.size(), rings);
    EXPECT_EQ(cell->shieldDirectionTiles.size(), rays);
    ASSERT_TRUE(RunBlasts());
    EXPECT_EQ(HitPicture({4, 4})[3], ". . . . . . . . .");  // no column hit
    EXPECT_EQ(HitPicture({4, 4})[4], "4 3 2 0 * 0 2 3 4");
}

TEST_F(BombBlastTest, ACellDestroyedMidBlastIsSkippedAndTheRayGoesOn) {
    BuildWindowBoard({0, 0});
    GameTile* cell = At(0, 0);
    StartClock();
    cell->RegisterBombPop(MakeBlock(cell, EID::HORIZONTAL));
    platform::Destroy(&At(4, 0)->gameObject());
    ASSERT_TRUE(runner.RunUntil([cell] { return !cell->IsBombing; }, 600));
    EXPECT_EQ(HitPicture({0, 0})[0], "* 0 2 3 . 5 6 7 8");
}

TEST_F(BombBlastTest, ClearOnTeardownStopsTheBlastAndEmptiesItsFields) {
    BuildWindowBoard({0, 0});
    GameTile* cell = At(0, 0);
    cell->RegisterBombPop(MakeBlock(cell, EID::HORIZONTAL));
    const std::size_t hitsSoFar = hits.size();  // ring 0 fired at once
    cell->Clear();
    EXPECT_FALSE(cell->IsBombing);
    EXPECT_TRUE(cell->bombPopList.empty() && cell->jamTiles.empty() && cell->rocketJamTiles.empty() &&
                cell->shieldDirectionTiles.empty() && cell->shieldTileLists.empty());
    runner.RunFrames(60);
    EXPECT_EQ(hits.size(), hitsSoFar);
}

TEST_F(BombBlastTest, AChainedSpecialGoesOffWithABlastOfItsOwn) {
    // A line bomb hit by a column bomb's ring fires its own row on its own cell.
    BuildWindowBoard({4, 4});
    GameTile* chained = At(4, 7);
    chained->RemoveBlock(chained->NormalBlock());
    class ChainBlock : public GameBlock {
    public:
        void BombPop() override {
            GameTile* cell = Tile();
            GameBlock::BombPop();
            if (cell) cell->RegisterBombPop(this);
        }
    };
    MakeBlock<ChainBlock>(chained, EID::HORIZONTAL);
    GameTile* cell = At(4, 4);
    StartClock();
    cell->RegisterBombPop(MakeBlock(cell, EID::VERTICAL));
    ASSERT_TRUE(RunBlasts());
    const std::vector<std::string> picture = HitPicture({4, 4});
    // The chained bomb is hit at ring 3; its own rings follow from there.
    EXPECT_EQ(picture[7], "7 6 5 3 . 3 5 6 7");
    EXPECT_EQ(picture[8], ". . . . 4 . . . .");
}

// ---- jam carried along the rays (needs the block rules: jam factory and jam-haters) ----

struct JamCase {
    const char* name;
    // One row: * the bomb, @ the bomb standing on free jam, j free jam under a plain block,
    // B a jam-hating box, . a plain block.
    std::string row;
    // Where jam lies after the blast: j jam (on a hit cell: laid before its hit), - none.
    std::string expectedJam;
    friend void PrintTo(const JamCase& c, std::ostream* os) { *os << c.name; }
};

class JamBlastTest : public BlastFixture<enginetest::EngineBoardFixture>,
                     public ::testing::WithParamInterface<JamCase> {
protected:
    void PutJam(GameTile* cell) { MakeBlock(cell, EID::JAM, EColor::NONE, data->GetObstacleDataOrNULL(EID::JAM)); }
};

TEST_P(JamBlastTest, HorizontalBombCarriesJamAlongItsRow) {
    LoadBlockTable();
    const std::vector<std::string> tokens = Tokens(GetParam().row);
    BuildBoard({GetParam().row});
    int bomb = 0;
    for (int c = 0; c < columns; ++c) {
        GameTile* cell = At(c, 0);
        switch (tokens[static_cast<std::size_t>(c)][0]) {
            case 'B':
                Target(cell, EID::BOX);
                break;
            case 'j':
                PutJam(cell);
                Target(cell);
                break;
            case '@':
                PutJam(cell);
                bomb = c;
                break;
            case '*':
                bomb = c;
                break;
            default:
                Target(cell);
        }
    }
    GameTile* cell = At(bomb, 0);
    StartClock();
    cell->RegisterBombPop(MakeBlock(cell, EID::HORIZONTAL));
    ASSERT_TRUE(RunBlasts());

    std::string jam;
    for (int c = 0; c < columns; ++c) {
        const GameBlock* floor = At(c, 0)->GetBlockOrNULL(EDepth::FLOOR);
        const bool hasJam = floor && floor->ID() == EID::JAM;
        auto hit = hits.find({c, 0});
        if (c != bomb) {
            EXPECT_NE(hit, hits.end()) << "column " << c << " is hit";
        }
        if (hasJam && hit != hits.end()) {
            EXPECT_TRUE(hit->second.jamOnCell) << "column " << c << " got jam first";
        }
        jam += hasJam ? 'j' : '-';
    }
    EXPECT_EQ(jam, GetParam().expectedJam);
}

// clang-format off
const JamCase kJamCases[] = {
    // Standing on free jam: every cell of the row takes jam up to the first jam-hater each side.
    {"FromABombOnFreeJamUpToTheFirstJamHater", ". B . @ . . B . .", "--jjjj---"},
    // A ray without jam starts carrying at a cell with free jam and lays it from the next cell on.
    {"FromTheFirstFreeJamOnARayWithoutJam", ". * . j . . B . .", "---jjj---"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Jam, JamBlastTest, ::testing::ValuesIn(kJamCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
