/*
 * Builds boards from small text pictures and checks what the board manager makes of them, from
 * cell positions and drop chains to placed objects, relic marks and the finished deal. A test
 * draws a record, adds objects to it, and Build loads it as a scene; the static helpers then read
 * the result through the singletons, so they are valid after a build. Tests that compare seeds
 * create an engine of their own in an inner scope and read it through the same helpers. Tests with
 * broken records announce the expected errors before building, because the errors are logged
 * during the build. The centring cases need no scene, as they ask a static function about the bare
 * record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "CaseNames.h"
#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/objects/Gear.h"

namespace {

using boardtest::AddObject;
using boardtest::LoadStageScene;
using boardtest::PlaceNormals;
using boardtest::StageRecord;

// Shared by the plain tests and by the two parameterised suites further down, which derive from it
// to reuse Build and the helpers.
class TileManagerTest : public boardtest::BoardFixture {
protected:
    // The seed has a fixed default, so the colours dealt to cells without a placed colour are the
    // same from run to run.
    void Build(const StageMapData& record, std::uint32_t seed = 1) { LoadStageScene(engine, runner, record, seed); }

    static TileManager& Tiles() { return *TileManager::GetInstance(); }
    static GameTile* Cell(int x, int y) { return Tiles().GetTileOrNull({x, y}); }

    // Turns a chain of cell references into plain positions, so that chains can be compared with
    // literals. The order is kept, which runs from the END side back to the START.
    static std::vector<MapCell> Positions(const TileManager::Chain& chain) {
        std::vector<MapCell> out;
        for (const auto& ref : chain) out.push_back(ref->Matrix());
        return out;
    }
    // The outer order is kept too, so a comparison also checks which chain was built first.
    static std::vector<std::vector<MapCell>> Chains() {
        std::vector<std::vector<MapCell>> out;
        for (const auto& chain : Tiles().EndToStartTiles()) out.push_back(Positions(chain));
        return out;
    }
    // Reads the colours row by row. A missing cell and a cell without a plain-layer block both
    // give NONE, so the rows keep their full length and two boards can be compared position by
    // position.
    static std::vector<std::vector<EColor>> Colours() {
        std::vector<std::vector<EColor>> out;
        // The size is counted in screens of 9 by 9 cells: {2, 1} means 18 columns and 9 rows.
        const MapCell screens = Tiles().map99Matrix;
        for (int y = 0; y < 9 * screens.y; ++y) {
            out.emplace_back();
            for (int x = 0; x < 9 * screens.x; ++x) {
                const GameBlock* b = Cell(x, y) ? Cell(x, y)->NormalBlock() : nullptr;
                out.back().push_back(b ? b->Color() : EColor::NONE);
            }
        }
        return out;
    }
};

// ---------------------------------------------------------------- geometry

struct BalanceCase {
    // Names the case in a failure and is the field handed to the print macro below.
    const char* scenario;
    std::vector<std::string> picture;
    // Counted in void lines and signed by direction: lines on the left make x negative, lines at
    // the bottom make y negative, and lines at the top make y positive.
    MapCell offset;
};

// Needs no board fixture, because the function under test takes the record alone.
class TileBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

// Counting starts at an edge and ends at the first line with a playable cell, which is why a void
// row below a playable one adds nothing. Five void rows at the top give 4, not 5.
TEST_P(TileBalanceTest, CentringCountsWholeVoidLinesFromEachEdge) {
    EXPECT_EQ(TileManager::GetTileBalence(StageRecord(GetParam().picture)), GetParam().offset) << GetParam().scenario;
}

FB_PRINT_CASES_BY(BalanceCase, scenario)
INSTANTIATE_TEST_SUITE_P(OneScreen, TileBalanceTest,
                         ::testing::Values(BalanceCase{"two VOID columns on the left and two VOID rows at the bottom",
                                                       {"# # S S S S S S S", "# # . . . . . . .", "# # . . . . . . .",
                                                        "# # . . . . . . .", "# # . . . . . . .", "# # . . . . . . .",
                                                        "# # E E E E E E E", "# # # # # # # # #", "# # # # # # # # #"},
                                                       {-2, -2}},
                                           BalanceCase{"five VOID rows at the top count as four",
                                                       {"# # # # # # # # #", "# # # # # # # # #", "# # # # # # # # #",
                                                        "# # # # # # # # #", "# # # # # # # # #", "S S S S S S S S S",
                                                        ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"},
                                                       {0, 4}},
                                           BalanceCase{"a VOID row under a playable row does not count",
                                                       {"S S S S S S S S S", "# # # # # # # # #", ". . . . . . . . .",
                                                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                                        ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"},
                                                       {0, 0}},
                                           BalanceCase{"a full board is not moved",
                                                       {"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .",
                                                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                                        ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"},
                                                       {0, 0}}),
                         casenames::ByPrint{});

TEST_F(TileManagerTest, OneScreenBoardIsCentredHalfACellPerEmptyLine) {
    Build(StageRecord({"# # S S S S S S S", "# # . . . . . . .", "# # . . . . . . .", "# # . . . . . . .",
                       "# # . . . . . . .", "# # . . . . . . .", "# # E E E E E E E", "# # # # # # # # #",
                       "# # # # # # # # #"}));
    // A full board starts at x = -3.2. Two void columns move it by 2 * 0.4 = 0.8 to the left, so
    // the playable columns 2 to 8 have their middle, column 5, at -4.0 + 5 * 0.8 = 0.
    EXPECT_NEAR(Tiles().tileStartPosition.x, -3.2f - 0.8f, 1e-5f);
    // The two void rows at the bottom lower the start by the same 0.8, from 1.84 to 1.04.
    EXPECT_NEAR(Tiles().tileStartPosition.y, 1.84f - 0.8f, 1e-5f);
    EXPECT_NEAR(Tiles().TileSize().x, 0.8f, 1e-6f);
    // Columns add to x and rows subtract from y: (2, 1) lies at -4.0 + 2 * 0.8 = -2.4 and 1.04 -
    // 0.8 = 0.24.
    const platform::Vector3 p = Cell(2, 1)->GetPosition();
    EXPECT_NEAR(p.x, -4.0f + 1.6f, 1e-5f);
    EXPECT_NEAR(p.y, 1.04f - 0.8f, 1e-5f);
}

TEST_F(TileManagerTest, MultiScreenBoardIsNeverCentred) {
    // The two void columns on the left would shift a board of one screen. Here the 18 columns make
    // two screens, and the start stays at -3.2.
    StageMapData record = StageRecord({"# # S S S S S S S S S S S S S S S S", "# # E E E E E E E E E E E E E E E E"});
    record.multimapOrder = {0, 10};
    Build(record);
    EXPECT_NEAR(Tiles().tileStartPosition.x, -3.2f, 1e-5f);
    EXPECT_NEAR(Tiles().tileStartPosition.y, 1.84f, 1e-5f);
    EXPECT_EQ(Tiles().map99Matrix, (MapCell{2, 1}));
    EXPECT_TRUE(Tiles().IsMultiMap());
    // Two screens of 81 cells each, void ones included.
    EXPECT_EQ(Tiles().TileDictionary().size(), 162u);
}

TEST_F(TileManagerTest, EveryGridPositionGetsACellAndTheStartAndEndListsFollowGridOrder) {
    Build(StageRecord({"S # S", ". # .", "E # E"}));
    // The 3 by 3 picture still gives a full screen of cells, so positions outside the picture can
    // be asked for without a null check.
    ASSERT_EQ(Tiles().TileDictionary().size(), 81u);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_NE(Cell(x, y), nullptr) << x << "," << y;
    EXPECT_EQ(Cell(1, 0)->TileKind(), ETileKind::VOID);
    ASSERT_EQ(Tiles().startTiles.size(), 2u);
    // Cells are listed left to right, so (2, 0) comes second, after (0, 0). The void cell between
    // them is not listed.
    EXPECT_EQ(Tiles().startTiles[1]->Matrix(), (MapCell{2, 0}));
    ASSERT_EQ(Tiles().endTiles.size(), 2u);
    EXPECT_EQ(Tiles().endTiles[0]->Matrix(), (MapCell{0, 2}));
    EXPECT_EQ(Cell(0, 1)->GetConnectTileOrNull(EDirection::DOWN_RIGHT), Cell(1, 2));
    EXPECT_EQ(Tiles().GetConnectedTileOrNull({8, 8}, EDirection::DOWN), nullptr);
    // No direction means the cell itself, not null.
    EXPECT_EQ(Tiles().GetConnectedTileOrNull({3, 3}, EDirection::NONE), Cell(3, 3));
    // The starting position must be on the board. One step right of (-1, 0) would be (0, 0), yet
    // the answer is null.
    EXPECT_EQ(Tiles().GetConnectedTileOrNull({-1, 0}, EDirection::RIGHT), nullptr);
}

TEST_F(TileManagerTest, OnlyDownwardCellsLeaveAnotherDirectionUnset) {
    // The picture fills the whole screen, so no cell is left over outside it that could influence
    // the flag.
    StageMapData record = StageRecord({"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .",
                                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                       ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"});
    Build(record);
    EXPECT_FALSE(Tiles().isAnotherDirection);
}

TEST_F(TileManagerTest, TilesEntryOneIsAVoidCellFallingUpAndSetsAnotherDirection) {
    StageMapData record = StageRecord({"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .",
                                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                       ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"});
    // Entries are stored row by row, so index 40 = 4 * 9 + 4 is the cell (4, 4).
    record.tiles[40] = 1;
    Build(record);
    // The cell is void, yet its direction counts: one such cell is enough to set the flag on a
    // board that otherwise falls down.
    EXPECT_EQ(Cell(4, 4)->TileKind(), ETileKind::VOID);
    EXPECT_EQ(Cell(4, 4)->DropDirection(), EDirection::UP);
    EXPECT_TRUE(Tiles().isAnotherDirection);
}

TEST_F(TileManagerTest, TileSpriteOutsideTheSceneTableIsNone) {
    Build(StageRecord({"S", "E"}));
    EXPECT_FALSE(Tiles().GetTileSpriteOrNull(ETileKind::NORMAL).IsNone());
    // An index past the table and a negative one both give the empty sprite, so callers test with
    // IsNone.
    EXPECT_TRUE(Tiles().GetTileSpriteOrNull(5).IsNone());
    EXPECT_TRUE(Tiles().GetTileSpriteOrNull(-1).IsNone());
}

TEST_F(TileManagerTest, WindowIsTheFirstScreenOfThePlayOrder) {
    // Ten columns do not fit on one screen, so the board grows to two and the START and END cells
    // lie on the second.
    StageMapData record = StageRecord({". . . . . . . . . S", ". . . . . . . . . E"});
    // The play order begins with entry 10, the screen one to the right, so the window starts at
    // column 9 and not at column 0.
    record.multimapOrder = {10, 0};
    Build(record);
    EXPECT_EQ(Tiles().preViewMap_leftTopTile_matrix, (MapCell{9, 0}));
    EXPECT_TRUE(Tiles().IsPreViewTile(Cell(9, 0)));
    // (9, 0) and (17, 8) are opposite corners of the window, and (8, 0) is the first column
    // outside it.
    EXPECT_TRUE(Tiles().IsPreViewTile(Cell(17, 8)));
    EXPECT_FALSE(Tiles().IsPreViewTile(Cell(8, 0)));
    EXPECT_FALSE(Tiles().IsPreViewTile(nullptr));
}

// ---------------------------------------------------------------- drop chains

TEST_F(TileManagerTest, UpperStartRunsThroughTheLowerStartAndTheLowerStartKeepsOnlyItself) {
    // One column with two START cells, at (0, 0) and (0, 1), above a single END cell.
    Build(StageRecord({"S", "S", ".", "E"}));
    const auto chains = Chains();
    ASSERT_EQ(chains.size(), 2u);
    // The chain is stored from the END cell back to its START, against the direction of the fall.
    EXPECT_EQ(chains[0], (std::vector<MapCell>{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
    // The cells below the lower START already belong to the first chain, so its own chain holds
    // nothing but itself.
    EXPECT_EQ(chains[1], (std::vector<MapCell>{{0, 1}}));
    // Next means the cell a block falls into, and previous the cell it comes from. An END cell has
    // no next here, and the top START has no previous.
    EXPECT_EQ(Tiles().GetNextTileOrNull(*Cell(0, 1)), Cell(0, 2));
    EXPECT_EQ(Tiles().GetNextTileOrNull(*Cell(0, 3)), nullptr);
    EXPECT_EQ(Tiles().GetPreviousTileOrNull(*Cell(0, 2)), Cell(0, 1));
    EXPECT_EQ(Tiles().GetPreviousTileOrNull(*Cell(0, 0)), nullptr);
}

TEST_F(TileManagerTest, EndWithoutAStartGetsAChainBuiltUpwardWhileEachCellFallsIntoTheNext) {
    Build(StageRecord({". S", ". .", "E E", ". #"}));
    const auto chains = Chains();
    ASSERT_EQ(chains.size(), 2u);
    // Chains that begin at START cells come first in the list, although this one lies in the
    // right-hand column.
    EXPECT_EQ(chains[0], (std::vector<MapCell>{{1, 2}, {1, 1}, {1, 0}}));
    // No START lies above (0, 2), so its chain is collected upward from the END cell until the
    // board's edge.
    EXPECT_EQ(chains[1], (std::vector<MapCell>{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(Tiles().IsExistEndToStartTile(Cell(0, 0)));
    // The playable cell under the END is in no chain, since chains end at END cells.
    EXPECT_FALSE(Tiles().IsExistEndToStartTile(Cell(0, 3)));
}

// A hole ends a chain from either side, as a chain built from a start cell ends there: the end
// cell's chain below the hole never climbs through it into the start cell's chain above.
TEST_F(TileManagerTest, ChainsOnBothSidesOfAHoleStopAtItAndShareNoCell) {
    Build(StageRecord({"S S", ". .", "# .", ". .", "E E"}));
    // Both START chains come first, and the chain of the END cell that has no START follows last.
    // On the left the hole at (0, 2) splits the column into (0, 0) to (0, 1) and (0, 3) to (0, 4).
    EXPECT_EQ(Chains(), (std::vector<std::vector<MapCell>>{
                            {{0, 1}, {0, 0}}, {{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}, {{0, 4}, {0, 3}}}));
    EXPECT_EQ(Tiles().GetNextTileOrNull(*Cell(0, 3)), Cell(0, 4));
    EXPECT_EQ(Tiles().GetPreviousTileOrNull(*Cell(0, 3)), nullptr);
}

TEST_F(TileManagerTest, BackwardChainStopsAtACellThatFallsElsewhere) {
    // The top cell falls to the right, not into (0, 1), so the chain climbing from the END cell
    // stops at (0, 1).
    Build(StageRecord({".>", ".", "E"}));
    EXPECT_EQ(Chains(), (std::vector<std::vector<MapCell>>{{{0, 2}, {0, 1}}}));
}

TEST_F(TileManagerTest, TunnelCarriesTheChainFromEntranceToExit) {
    StageMapData record = StageRecord({"S . .", "# # .", "# # E"});
    AddObject(record, {0, 0}, EID::TUNNEL_ENTRANCE, 200);  // exit (2, 0)
    AddObject(record, {2, 0}, EID::TUNNEL_EXIT, 0);        // entrance (0, 0)
    Build(record);
    EXPECT_EQ(Cell(0, 0)->ExitTile(), Cell(2, 0));
    EXPECT_EQ(Cell(2, 0)->EntranceTile(), Cell(0, 0));
    // The chain steps from (2, 0) straight to (0, 0). The cell between them is not part of it,
    // because the tunnel replaces the fall to the neighbour.
    EXPECT_EQ(Chains(), (std::vector<std::vector<MapCell>>{{{2, 2}, {2, 1}, {2, 0}, {0, 0}}}));
    EXPECT_EQ(Tiles().GetNextTileOrNull(*Cell(0, 0)), Cell(2, 0));
    ASSERT_EQ(Tiles().tunnels.size(), 2u);
    // The entrance marker sits where blocks leave the cell, the exit marker where they come in.
    EXPECT_EQ(Tiles().tunnels[0]->parent(), &Cell(0, 0)->gameObject());
    // Both cells fall downward, so the leaving side is the lower one (-0.18) and the entering side
    // the upper one (0.18).
    EXPECT_NEAR(Tiles().tunnels[0]->transform().localPosition.y, -0.18f, 1e-6f);
    EXPECT_NEAR(Tiles().tunnels[1]->transform().localPosition.y, 0.18f, 1e-6f);
}

TEST_F(TileManagerTest, LadderCellsArePassedThroughAndNeverStored) {
    Build(StageRecord({"S", "L", "L", "E"}));
    // Two ladder cells lie between START and END, and the chain has two entries, not four. Asking
    // for the next cell skips the ladders in the same way.
    EXPECT_EQ(Chains(), (std::vector<std::vector<MapCell>>{{{0, 3}, {0, 0}}}));
    EXPECT_EQ(Tiles().GetNextTileOrNull(*Cell(0, 0)), Cell(0, 3));
}

TEST_F(TileManagerTest, LaddersLeadingRoundInACircleEndTheChainWithAnError) {
    ExpectErrors();
    // The START falls onto (0, 1), which leads right to (1, 1), which leads left to (0, 1) again.
    // Without a stop the walk would never reach a storable cell.
    Build(StageRecord({"S .", "L> L<", "E ."}));
    // The END cell below gets a chain of its own: the ladder above it falls elsewhere.
    EXPECT_EQ(Chains(), (std::vector<std::vector<MapCell>>{{{0, 0}}, {{0, 2}}}));
    EXPECT_NE(platform::Log::LastError().find("circle"), std::string::npos) << platform::Log::LastError();
}

TEST_F(TileManagerTest, TunnelPartnerOffTheBoardIsSkippedWithAnErrorNamingTheField) {
    ExpectErrors();
    StageMapData record = StageRecord({"S", "E"});
    // Read as x * 100 + y, 4012 is the position (40, 12), far outside the board.
    AddObject(record, {0, 0}, EID::TUNNEL_ENTRANCE, 4012);
    Build(record);
    // Neither the link nor the marker is made, so the cell behaves like one without a tunnel.
    EXPECT_EQ(Cell(0, 0)->ExitTile(), nullptr);
    EXPECT_TRUE(Tiles().tunnels.empty());
    EXPECT_NE(platform::Log::LastError().find("object_EtcID[0]"), std::string::npos) << platform::Log::LastError();
}

TEST_F(TileManagerTest, ObjectOffTheBoardIsSkippedWithAnErrorNamingTheField) {
    ExpectErrors();
    StageMapData record = StageRecord({"S", "E"});
    AddObject(record, {0, 0}, EID::NORMAL, 0, EColor::BLUE);
    // Column 9 is the first one past a single screen. The error names index 1, the position of
    // this object in the record, and the valid object before it is still placed.
    AddObject(record, {9, 0}, EID::NORMAL, 0, EColor::BLUE);
    Build(record);
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->Color(), EColor::BLUE);
    EXPECT_NE(platform::Log::LastError().find("object_XY[1]"), std::string::npos) << platform::Log::LastError();
}

// ---------------------------------------------------------------- blocks and objects

TEST_F(TileManagerTest, ColourNoneOnAThreeColourStageDrawsRedYellowOrGreen) {
    StageMapData record = StageRecord({"S S S S S S S S S", ". . . . . . . . .", "E E E E E E E E E"});
    // An n places a plain block of no colour, so all 27 cells draw theirs during the build.
    PlaceNormals(record, {"n n n n n n n n n", "n n n n n n n n n", "n n n n n n n n n"});
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // The engine lives for one round of the loop, so each seed starts from a fresh scene. The
        // runner is declared after the engine it uses and is therefore destroyed before it.
        platform::Engine local;
        platform::Runner localRunner(local);
        LoadStageScene(local, localRunner, record, seed);
        std::set<EColor> seen;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 9; ++x) seen.insert(Cell(x, y)->NormalBlock()->Color());
        for (EColor c : seen) EXPECT_TRUE(c == EColor::RED || c == EColor::YELLOW || c == EColor::GREEN);
        // The work list of the build must be drained by the time loading ends.
        EXPECT_TRUE(Tiles().settingBlockList.empty());
    }
}

TEST_F(TileManagerTest, FixedColoursStayThroughTheStartMatchLoopAndTheirMatchRemains) {
    StageMapData record = StageRecord({"S S S S S", ". . . . .", ". . . . .", "E E E E E"});
    // Blue is not among the colours this default stage draws, so a blue block here must come from
    // the record. Three of them in row 1 form a ready match.
    PlaceNormals(record, {". . . . .", "b b b . .", ". . . . .", ". . . . b"});
    Build(record);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Cell(x, 1)->NormalBlock()->Color(), EColor::BLUE);
    EXPECT_EQ(Cell(4, 3)->NormalBlock()->Color(), EColor::BLUE);
    // Nobody recolours fixed cells, so the first pop state finds the blue line.
    EXPECT_TRUE(BlockManager::GetInstance()->PopCheck(true));
    BlockManager::GetInstance()->ClearPopCondition();
}

TEST_F(TileManagerTest, BlankLeavesItsPlayableCellEmptyAndTheFillSkipsVoidAndLadderCells) {
    StageMapData record = StageRecord({"S S S", ". L .", "E E E"});
    AddObject(record, {2, 1}, EID::BLANK);
    Build(record);
    // A blank is an order to leave the cell empty, which differs from placing no object: such a
    // cell is filled, as (0, 1) shows.
    EXPECT_EQ(Cell(2, 1)->NormalBlock(), nullptr);
    EXPECT_EQ(Cell(1, 1)->NormalBlock(), nullptr);
    // This position lies outside the picture and is void, so the fill passes it by.
    EXPECT_EQ(Cell(5, 5)->NormalBlock(), nullptr);
    EXPECT_NE(Cell(0, 1)->NormalBlock(), nullptr);
    EXPECT_NE(Cell(0, 0)->NormalBlock(), nullptr) << "START cells are filled too";
}

TEST_F(TileManagerTest, RelicInInvisibleBoxGetsItsBlockAndNoPlainBlock) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {1, 1}, EID::RELIC_IN_INVISIBLE_BOX, 0, EColor::NONE, 1);
    Build(record);
    GameTile* cell = Cell(1, 1);
    ASSERT_NE(cell->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(cell->GetTopBlockOrNull()->ID(), EID::RELIC_IN_INVISIBLE_BOX);
    // The cell has a top block and an empty plain layer. The next test has the opposite rule for
    // ice, so the fill cannot decide by the top layer alone.
    EXPECT_EQ(cell->NormalBlock(), nullptr);
}

TEST_F(TileManagerTest, CellWithOnlyATopObstacleGetsAPlainBlockUnderIt) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    // The last argument is the hit points here, checked on the top block below. The zero before
    // the colour is the etc value, which ice leaves unused in this test.
    AddObject(record, {1, 1}, EID::ICE, 0, EColor::NONE, 2);
    Build(record);
    GameTile* cell = Cell(1, 1);
    ASSERT_NE(cell->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(cell->GetTopBlockOrNull()->HP(), 2);
    ASSERT_NE(cell->NormalBlock(), nullptr);
    EXPECT_EQ(cell->NormalBlock()->ID(), EID::NORMAL);
}

TEST_F(TileManagerTest, ObstaclePlacedOverAFixedBlockKeepsTheBlockInItsLayer) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    // Purple is not one of the default stage colours, so finding it later proves that the fill did
    // not put a new block in its place.
    AddObject(record, {1, 1}, EID::NORMAL, 0, EColor::PURPLE);
    AddObject(record, {1, 1}, EID::ICE, 0, EColor::NONE, 1);
    Build(record);
    GameTile* cell = Cell(1, 1);
    ASSERT_NE(cell->NormalBlock(), nullptr);
    EXPECT_EQ(cell->NormalBlock()->Color(), EColor::PURPLE);
    ASSERT_NE(cell->GetTopBlockOrNull(), nullptr);
    // Two objects of the record share the cell, one per layer, and nothing is added on top of
    // them.
    EXPECT_EQ(cell->Blocks().size(), 2u);
}

TEST_F(TileManagerTest, BarricadesLieOnTheTopOrLeftEdgeOfTheirCell) {
    StageMapData record = StageRecord({"S S S S", ". . . .", ". . . .", "E E E E"});
    AddObject(record, {1, 2}, EID::BARRICADE, 0);
    AddObject(record, {3, 1}, EID::BARRICADE, 1);
    Build(record);
    // A barricade is stored on one cell but blocks the edge from both sides: the upper edge of (1,
    // 2) is also the lower edge of (1, 1). Etc 0 lies on the top edge and etc 1 on the left edge.
    EXPECT_TRUE(Tiles().CheckBarricade({1, 2}, EDirection::UP));
    EXPECT_TRUE(Tiles().CheckBarricade({1, 1}, EDirection::DOWN));
    EXPECT_FALSE(Tiles().CheckBarricade({1, 2}, EDirection::DOWN));
    EXPECT_TRUE(Tiles().CheckBarricade({3, 1}, EDirection::LEFT));
    EXPECT_TRUE(Tiles().CheckBarricade({2, 1}, EDirection::RIGHT));
    EXPECT_FALSE(Tiles().CheckBarricade({3, 1}, EDirection::RIGHT));
    // The lookup uses the cell that owns the piece. The neighbour on the other side of the edge
    // has no entry of its own for it.
    const platform::GameObject* horizontal = Tiles().barricadesHorizontalObjs.at({1, 2}).Get();
    EXPECT_EQ(horizontal->parent(), &Cell(1, 2)->gameObject());
    EXPECT_FLOAT_EQ(horizontal->transform().localRotationZ, 90.f);
}

TEST_F(TileManagerTest, SpecialStartCellIsMarkedOneCellUpstream) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {1, 0}, EID::SPECIAL_TILE, 2, EColor::NONE, 1);
    Build(record);
    GameTile* cell = Cell(1, 0);
    EXPECT_TRUE(cell->IsSpecialTile);
    EXPECT_EQ(cell->SpecialTileValue, 2);
    // The marker is kept apart from the cell in the list of extra objects, so a tear-down must
    // clear that list as well.
    ASSERT_EQ(Tiles().etcObjects.size(), 1u);
    const platform::Vector3 marker = Tiles().etcObjects[0]->transform().position();
    EXPECT_NEAR(marker.x, cell->transform().position().x, 1e-5f);
    // The cell falls down, so upstream is one cell of 0.8 above it, less an offset of 0.1: the
    // marker sits 0.7 higher than the cell.
    EXPECT_NEAR(marker.y, cell->transform().position().y + 0.8f - 0.1f, 1e-5f);
}

TEST_F(TileManagerTest, RhombusShowsItsPictureOnItsDummy) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {1, 1}, EID::RHOMBUS, 0, EColor::GREEN);
    Build(record);
    GameBlock* bomb = Cell(1, 1)->NormalBlock();
    ASSERT_EQ(bomb->ID(), EID::RHOMBUS);
    // The block's own sprite must stay empty, or the picture would show twice, once on the block
    // and once on the dummy.
    EXPECT_TRUE(bomb->Renderer()->sprite.IsNone());
    platform::GameObject* dummy = bomb->gameObject().FindChild("CircleBombDummy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetComponent<platform::SpriteRenderer>()->sprite.name, "RHOMBUS_GREEN_1");
}

TEST_F(TileManagerTest, TabletTurnedAQuarterSwapsItsShapeAndTurnsNinetyDegrees) {
    StageMapData record = StageRecord({"S S S S", ". . . .", ". . . .", ". . . .", "E E E E"});
    AddObject(record, {1, 1}, EID::TABLET, 1, EColor::NONE, 3);  // kind 3 is 2x3 (columns x rows)
    Build(record);
    ASSERT_EQ(Tiles().tablets.size(), 1u);
    const platform::GameObject* tablet = Tiles().tablets[0].Get();
    EXPECT_FLOAT_EQ(tablet->transform().localRotationZ, 90.f);
    // The quarter turn makes the 2x3 shape three columns wide and two rows high. From the corner
    // of the first cell at (-0.4, 0.4), half the width is 1.2 and half the height 0.8, which puts
    // the centre at (0.8, -0.4).
    EXPECT_NEAR(tablet->transform().localPosition.x, -0.4f + 1.2f, 1e-5f);
    EXPECT_NEAR(tablet->transform().localPosition.y, 0.4f - 0.8f, 1e-5f);
    ASSERT_EQ(Tiles().bigObjectDictionary.size(), 1u);
    // A set is used because the test asks which cells are covered, not in which order the parts
    // were made.
    std::set<std::pair<int, int>> covered;
    for (const auto& part : Tiles().bigObjectDictionary[0].second)
        covered.insert({part->Tile()->Matrix().x, part->Tile()->Matrix().y});
    EXPECT_EQ(covered, (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(TileManagerTest, TabletKindOutsideTheTableIsSkippedWithAnError) {
    ExpectErrors();
    StageMapData record = StageRecord({"S S S S", ". . . .", "E E E E"});
    // The kind comes from the last argument, which the record stores in the field the error names.
    AddObject(record, {0, 0}, EID::TABLET, 3, EColor::NONE, 7);
    Build(record);
    EXPECT_TRUE(Tiles().tablets.empty());
    EXPECT_NE(platform::Log::LastError().find("object_ColorHp[0]"), std::string::npos) << platform::Log::LastError();
}

TEST_F(TileManagerTest, GearEtcOneTurnsCounterClockwiseAndAnyOtherValueClockwise) {
    StageMapData record = StageRecord(
        {"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"});
    AddObject(record, {0, 1}, EID::GEAR, 1);
    AddObject(record, {3, 1}, EID::GEAR, 0);
    AddObject(record, {6, 1}, EID::GEAR, 2);
    Build(record);
    ASSERT_EQ(Tiles().gears.size(), 3u);
    // Collects the cells around a gear in their stored order. If the cast fails, the list stays
    // empty and the comparison fails instead of the test crashing.
    auto ring = [](std::size_t i) {
        std::vector<MapCell> out;
        if (const auto* gear = dynamic_cast<const Gear*>(Tiles().gears[i].Gear()))
            for (const auto& cell : gear->Tiles()) out.push_back(cell->Matrix());
        return out;
    };
    EXPECT_FALSE(Tiles().gears[0].Gear()->IsClockwise());
    EXPECT_TRUE(Tiles().gears[1].Gear()->IsClockwise());
    EXPECT_TRUE(Tiles().gears[2].Gear()->IsClockwise());
    // Each ring lists its cells in the turning order.
    EXPECT_EQ(ring(1), (std::vector<MapCell>{{3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {4, 3}, {3, 3}, {3, 2}}));
    // The counter-clockwise ring starts below the top-left corner, runs down, right, up and left,
    // and ends at that corner. Reversing the clockwise list of the same gear gives this order.
    EXPECT_EQ(ring(0), (std::vector<MapCell>{{0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {1, 1}, {0, 1}}));
    ASSERT_NE(Tiles().gears[0].core.Get(), nullptr);
    // The core stands in the middle of the 3 by 3 cells and is not in the ring, so nine parts are
    // eight ring cells plus the core.
    EXPECT_EQ(Tiles().gears[0].core->Tile(), Cell(1, 2));
    EXPECT_EQ(Cell(1, 2)->NormalBlock()->ID(), EID::GEAR_CORE);
    EXPECT_EQ(Tiles().bigObjectDictionary[0].second.size(), 9u);
}

// Blue and purple are colours 3 and 4: the board is dealt in them, placed blocks of no colour too.
TEST_F(TileManagerTest, TheBoardIsDealtInTheStagesOwnColoursWhenTheyDoNotStartAtRed) {
    StageMapData record = StageRecord({"S S S S S", ". . . . .", ". . . . .", "E E E E E"}, {1000003, 1000004});
    // A placed line bomb without a colour must draw from the same stage colours as the fill. A red
    // one would show up as an extra entry in the set.
    AddObject(record, {2, 1}, EID::HORIZONTAL, 0, EColor::NONE, 1);
    Build(record);
    std::set<EColor> colours;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) {
            ASSERT_NE(Cell(x, y)->NormalBlock(), nullptr);
            colours.insert(Cell(x, y)->NormalBlock()->Color());
        }
    // The comparison is exact, so both colours have to appear among the 20 blocks. The fixed seed
    // makes that repeatable.
    EXPECT_EQ(colours, (std::set<EColor>{EColor::BLUE, EColor::PURPLE}));
}

TEST_F(TileManagerTest, SpawnTableWithoutNormalFillsWithPlainBlocksAndOneError) {
    ExpectErrors();
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"}, {1000010, 1000020});  // line bombs only
    Build(record);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            ASSERT_NE(Cell(x, y)->NormalBlock(), nullptr);
            EXPECT_EQ(Cell(x, y)->NormalBlock()->ID(), EID::NORMAL);
        }
    // Nine cells fall back to plain blocks, but the problem is reported once for the board and not
    // once per cell.
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("basicBlocks"), std::string::npos) << platform::Log::LastError();
}

TEST_F(TileManagerTest, TwoByTwoObjectSitsInTheMiddleOfItsFourCellsWithAPartOnEach) {
    StageMapData record = StageRecord({"S S S", ". . .", ". . .", "E E E"});
    AddObject(record, {1, 1}, EID::BIG_SIDE, 0, EColor::NONE, 2);
    Build(record);
    ASSERT_EQ(Tiles().bigObjectDictionary.size(), 1u);
    const auto& [object, parts] = Tiles().bigObjectDictionary[0];
    // The object hangs on its top-left cell, so its offset of half a cell right and half a cell
    // down, (0.4, -0.4), is the point where the four cells meet.
    EXPECT_EQ(object->parent(), &Cell(1, 1)->gameObject());
    EXPECT_EQ(object->transform().localPosition, (platform::Vector3{0.4f, -0.4f, 0.f}));
    ASSERT_EQ(parts.size(), 4u);
    // Column by column: the first part stands on the top-left cell.
    EXPECT_EQ(parts[0]->Tile(), Cell(1, 1));
    // The second part is the cell below the first, not the one beside it. With rows before columns
    // it would stand on (2, 1), which belongs to the third part.
    EXPECT_EQ(parts[1]->Tile(), Cell(1, 2));
    EXPECT_EQ(parts[3]->Tile(), Cell(2, 2));
    // A part fills the plain layer of its cell, so the fill adds no block under it, and it reports
    // the hit points given for the object.
    EXPECT_EQ(Cell(2, 1)->NormalBlock()->ID(), EID::BIG_SIDE);
    EXPECT_EQ(Cell(2, 1)->NormalBlock()->HP(), 2);
}

TEST_F(TileManagerTest, RailAndRopePiecesArePlacedWithTheirDecodedValues) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {0, 1}, EID::RAIL, 21, EColor::YELLOW, 5);      // order 2, removed, power 1, kind 5
    AddObject(record, {2, 1}, EID::CONNECTION, 304, EColor::RED, 2);  // order 3, UP_TO_DOWN, 2 hp
    Build(record);
    ASSERT_EQ(Tiles().rails.size(), 1u);
    const Rail* rail = Tiles().rails[0].Get();
    EXPECT_EQ(rail->gameObject().parent(), &Cell(0, 1)->gameObject());
    EXPECT_EQ(rail->Tile(), Cell(0, 1));
    EXPECT_EQ(rail->RailProperty().property, (RailProperty{1, true, 2, 5}));
    // The two directions follow from the kind: a rail of kind 5 comes from a cell travelling right
    // and goes on downward.
    EXPECT_EQ(rail->PreDirection(), EDirection::RIGHT);
    EXPECT_EQ(rail->NextDirection(), EDirection::DOWN);
    ASSERT_EQ(Tiles().connections.size(), 1u);
    GameBlock* rope = Tiles().connections[0].Get();
    // The lookup returns null for a block that is no rope, so it is checked before it is used.
    ASSERT_NE(ConnectionOf(rope), nullptr);
    EXPECT_EQ(ConnectionOf(rope)->ConnectionProperty(),
              (ConnectionOnMatrix{{2, 1}, ConnectionProperty{2, 3, EOneWay::UP_TO_DOWN}}));
    // The list entry and the block in the cell are the same object, so damage to one is seen
    // through the other.
    EXPECT_EQ(Cell(2, 1)->NormalBlock(), rope);
    EXPECT_EQ(rope->ID(), EID::CONNECTION);
    const auto registered = BlockManager::GetInstance()->GetBlocksToUseID(EID::CONNECTION);
    // The registry must know the rope exactly once. A second entry would mean it was registered
    // again while being placed.
    EXPECT_EQ(registered.size(), 1u);
}

// One way of damaging a valid record, with the field the error must name and the cells that must
// still exist.
struct BrokenRecordCase {
    const char* scenario;
    // Changes a record that was valid until then, so the error found afterwards comes from this
    // one change.
    std::function<void(StageMapData&)> breakIt;
    const char* field;
    // A damaged field usually costs its own data and leaves the 81 cells. The unusable map size is
    // the case that leaves no cells at all.
    std::size_t cells;
};

// Takes the board helpers from the fixture and the case from the parameter interface, since a test
// class can have one fixture base.
class BrokenRecordTest : public TileManagerTest, public ::testing::WithParamInterface<BrokenRecordCase> {};

TEST_P(BrokenRecordTest, BoardIsBuiltWithAnErrorNamingTheField) {
    ExpectErrors();
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    GetParam().breakIt(record);
    Build(record);
    EXPECT_EQ(Tiles().TileDictionary().size(), GetParam().cells);
    // More than one error is allowed, but the last one has to name the broken field.
    EXPECT_GE(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find(GetParam().field), std::string::npos) << platform::Log::LastError();
}

FB_PRINT_CASES_BY(BrokenRecordCase, scenario)
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordTest,
    ::testing::Values(
        BrokenRecordCase{"too few tiles", [](StageMapData& r) { r.tiles.resize(40); }, "tiles", 81},
        BrokenRecordCase{"a board of four screens across", [](StageMapData& r) { r.mapSize = 41; }, "mapSize", 0},
        BrokenRecordCase{"no play order", [](StageMapData& r) { r.multimapOrder.clear(); }, "multimapOrder", 81},
        BrokenRecordCase{"a 2x2 object over the edge",
                         [](StageMapData& r) {
                             // A 2x2 object at (8, 8) would need column 9 and row 9, which a
                             // single screen does not have.
                             AddObject(r, {8, 8}, EID::BIG_SIDE);
                         },
                         "object_XY[0]", 81}),
    casenames::ByPrint{});

// ---------------------------------------------------------------- relic targets

struct RelicCase {
    const char* scenario;
    std::vector<MapCell> targets;
    // Indexed by the column of the END cell.
    std::vector<bool> endMarked;  // END cells (0, 2), (1, 2), (2, 2)
};

// Combines the board fixture with the case parameter in the same way as the broken-record suite.
class RelicTargetTest : public TileManagerTest, public ::testing::WithParamInterface<RelicCase> {};

TEST_P(RelicTargetTest, RelicStageWithoutATargetOnAnEndCellMarksEveryEndCell) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    // Packed as count * 10000 + id * 10: 30000 + 250 is three of id 25.
    record.missions = {30000 + 250};  // three DROP_RELIC1
    // What counts is a target on an END cell. The third case has a target at (1, 1), an ordinary
    // cell, and the fallback still marks all three END cells.
    for (MapCell t : GetParam().targets) AddObject(record, t, EID::TARGET_RELIC);
    Build(record);
    for (int x = 0; x < 3; ++x) {
        GameTile* end = Cell(x, 2);
        EXPECT_EQ(end->IsRelicTarget, GetParam().endMarked[static_cast<std::size_t>(x)]) << x;
        const platform::GameObject* arrow = end->gameObject().FindChild("Arrow");
        // The arrow child and the flag must agree: no arrow on an unmarked cell, and no marked
        // cell without one.
        EXPECT_EQ(arrow != nullptr, GetParam().endMarked[static_cast<std::size_t>(x)]) << x;
    }
}

FB_PRINT_CASES_BY(RelicCase, scenario)
INSTANTIATE_TEST_SUITE_P(
    Relics, RelicTargetTest,
    ::testing::Values(RelicCase{"no target", {}, {true, true, true}},
                      RelicCase{"a target on one end cell", {{1, 2}}, {false, true, false}},
                      RelicCase{"a target only on a cell that is no end cell", {{1, 1}}, {true, true, true}}),
    casenames::ByPrint{});

TEST_F(TileManagerTest, ArrowsOfTheRecordAndOfTheFallbackSitDifferentlyOnDownwardCells) {
    StageMapData record = StageRecord({"S S", ". .", "E E"});
    record.missions = {10000 + 440};  // one DROP_RELIC3
    // The target lies on a cell that is no END, so the fallback marks the END cells as well and
    // both kinds of arrow appear on one board.
    AddObject(record, {0, 1}, EID::TARGET_RELIC);
    Build(record);
    // The arrow placed by the record sits at -0.3, and the one added by the fallback at -0.4,
    // although both cells fall downward.
    EXPECT_NEAR(Cell(0, 1)->gameObject().FindChild("Arrow")->transform().localPosition.y, -0.3f, 1e-6f);
    EXPECT_NEAR(Cell(0, 2)->gameObject().FindChild("Arrow")->transform().localPosition.y, -0.4f, 1e-6f);
}

TEST_F(TileManagerTest, StageWithoutRelicMissionMarksNoEndCell) {
    Build(StageRecord({"S", ".", "E"}));
    // The picture has an END cell without a target, as in the fallback cases, so the missing
    // mission alone keeps it unmarked.
    EXPECT_FALSE(Cell(0, 2)->IsRelicTarget);
}

// ---------------------------------------------------------------- the whole build

TEST_F(TileManagerTest, SeededBuildHasNoReadyMatchAndAPossibleMove) {
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        SCOPED_TRACE(seed);
        platform::Engine local;
        platform::Runner localRunner(local);
        LoadStageScene(local, localRunner,
                       StageRecord({"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                    "E E E E E E E E E"}),
                       seed);
        BlockManager* blocks = BlockManager::GetInstance();
        EXPECT_EQ(blocks->Blocks().size(), 81u);
        // The deal must not start with a match that pops by itself. The marks of the search are
        // cleared before the hint search runs.
        EXPECT_FALSE(blocks->PopCheck(true));
        blocks->ClearPopCondition();
        EXPECT_TRUE(blocks->HintCheck().has_value());
        EXPECT_TRUE(Tiles().settingBlockList.empty());
        // Every block stands where its cell is.
        for (GameBlock* b : blocks->Blocks()) {
            // The link is checked from both ends: the block names its cell, and that cell holds
            // the same block.
            EXPECT_EQ(b->Tile()->NormalBlock(), b);
            EXPECT_EQ(b->transform().localPosition, b->Tile()->GetPosition());
        }
    }
}

TEST_F(TileManagerTest, SameSeedBuildsTheSameBoard) {
    const StageMapData record = StageRecord(
        {"S S S S S S S S S", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "E E E E E E E E E"});
    std::vector<std::vector<EColor>> first;
    {
        // The first board lives in this inner scope, so its engine is gone before the second one
        // is built. The colours must be read inside it, while the singletons still belong to that
        // engine.
        platform::Engine local;
        platform::Runner localRunner(local);
        LoadStageScene(local, localRunner, record, 42);
        first = Colours();
    }
    Build(record, 42);
    EXPECT_EQ(Colours(), first);
}

TEST_F(TileManagerTest, BoardWithoutAnyPossibleMoveIsDealtAtMostTheBoundAndStaysWhole) {
    // Two columns of cells apart: no swap can ever line up three.
    StageMapData record = StageRecord({"S # S", "E # E"});
    Build(record);
    // Dealing again can never produce a move here, so the build returns at all because the number
    // of deals is limited.
    EXPECT_FALSE(BlockManager::GetInstance()->HintCheck().has_value());
    for (MapCell c : {MapCell{0, 0}, MapCell{0, 1}, MapCell{2, 0}, MapCell{2, 1}}) {
        GameTile* cell = Cell(c.x, c.y);
        ASSERT_NE(cell->NormalBlock(), nullptr);
        // After the repeated deals, the four playable cells must each still hold one block that
        // points back at its cell and stands at its position.
        EXPECT_EQ(cell->NormalBlock()->Tile(), cell);
        EXPECT_EQ(cell->NormalBlock()->transform().localPosition, cell->GetPosition());
    }
}

}  // namespace
