// Drop and refill on the game scene's real board: which blocks the passes mark, how the drop wave
// moves them, what the refill creates at START cells, and a cascade of falls run on the simulated
// clock until the board rests.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/SpecialTileItemList.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "platform/random/Random.h"

namespace {

using boardtest::AddObject;
using boardtest::LoadStageScene;
using boardtest::StageRecord;

int Mission(EID id, int count) { return count * 10000 + static_cast<int>(id) * 10 + static_cast<int>(EColor::NONE); }
int Spawn(EID id, EColor colour, int weight) {
    return weight * 10000 + static_cast<int>(id) * 10 + static_cast<int>(colour);
}

// Block letters over a board picture: '.' the fill's plain block, '_' no block, 'x' a box (a
// NORMAL-layer obstacle that neither falls nor lets anything in).
void AddBlocks(StageMapData& record, const std::vector<std::string>& blocks) {
    for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
        std::istringstream in(blocks[static_cast<std::size_t>(row)]);
        int column = 0;
        for (std::string t; in >> t; ++column) {
            if (t[0] == '_') AddObject(record, {column, row}, EID::BLANK);
            if (t[0] == 'x') AddObject(record, {column, row}, EID::BOX);
        }
    }
}

StageMapData Board(const std::vector<std::string>& cells, const std::vector<std::string>& blocks) {
    StageMapData record = StageRecord(cells);
    AddBlocks(record, blocks);
    return record;
}

class TileManagerDropTest : public boardtest::BoardFixture {
protected:
    void Build(const StageMapData& record, std::uint32_t seed = 1) {
        LoadStageScene(engine, runner, record, seed);
        // These tests drive the board step by step; the turn loop stays out of it.
        if (LogicManager* logic = LogicManager::GetInstance()) logic->gameObject().SetActive(false);
    }

    static TileManager& Tiles() { return *TileManager::GetInstance(); }
    static BlockManager& Registry() { return *BlockManager::GetInstance(); }
    static StageManager& Stage() { return *StageManager::GetInstance(); }
    static GameTile* Cell(int x, int y) { return Tiles().GetTileOrNull({x, y}); }

    // The marks of the passes, row by row: '.' no block, 'x' an obstacle, 'o' a block that stays,
    // '|' a straight fall, '/' a slide down-left, '\' a slide down-right, '*' any other slide.
    static std::vector<std::string> Marks(int columns, int rows) {
        std::vector<std::string> out;
        for (int y = 0; y < rows; ++y) {
            std::string row;
            for (int x = 0; x < columns; ++x) {
                const GameTile* cell = Cell(x, y);
                const GameBlock* b = cell->NormalBlock();
                char mark = '.';
                if (b && b->ID() != EID::NORMAL)
                    mark = 'x';
                else if (b && !b->IsDropped)
                    mark = 'o';
                else if (b && !cell->IsSideDrop)
                    mark = '|';
                else if (b)
                    mark = cell->SideDropDirection == EDirection::DOWN_LEFT    ? '/'
                           : cell->SideDropDirection == EDirection::DOWN_RIGHT ? '\\'
                                                                               : '*';
                row += (x ? " " : "") + std::string(1, mark);
            }
            out.push_back(row);
        }
        return out;
    }

    // Takes the cell's plain block off the board without score, as lava claiming a cell does.
    static void Take(int x, int y) {
        GameBlock* block = Cell(x, y)->NormalBlock();
        ASSERT_NE(block, nullptr);
        Cell(x, y)->RemoveBlock(block);
        block->Clear();
    }

    static void ClearMarks() {
        for (GameBlock* b : Registry().Blocks()) b->IsDropped = false;
        for (const auto& ref : Tiles().TileDictionary()) {
            ref->IsSideDrop = false;
            ref->IsDroppedBlock = false;
        }
    }
};

// ---------------------------------------------------------------- marking passes

TEST_F(TileManagerDropTest, AWholeColumnAboveAGapIsMarkedInOnePass) {
    Build(Board({"S S S", ". . .", ". . .", "E E E"}, {". . .", ". . .", ". . .", "_ . ."}));
    ClearMarks();
    EXPECT_TRUE(Tiles().CheckDrop());
    EXPECT_EQ(Marks(3, 4), (std::vector<std::string>{"| o o", "| o o", "| o o", ". o o"}));
}

TEST_F(TileManagerDropTest, AColumnThatCanStillBeFedNeverSlides) {
    // The right column's block beside the gap could slide down-left, but the gap's own column
    // still brings blocks down to it.
    Build(Board({"S S", ". .", "E E"}, {". .", ". .", "_ x"}));
    ClearMarks();
    EXPECT_TRUE(Tiles().DropCheck());
    EXPECT_EQ(Marks(2, 3), (std::vector<std::string>{"| o", "| o", ". x"}));
}

TEST_F(TileManagerDropTest, TheEndCellOfAChainNeverFallsStraight) {
    // The END cell's block could fall into the cell below it, which lies on no chain.
    Build(Board({"S", "E", "."}, {".", ".", "_"}));
    ClearMarks();
    EXPECT_FALSE(Tiles().CheckDrop());
    EXPECT_FALSE(Cell(0, 1)->NormalBlock()->IsDropped);
    EXPECT_TRUE(Cell(0, 1)->IsDropAble(EDirection::DOWN));
}

struct SlideCase {
    const char* scenario;
    std::vector<std::string> blocks;
    std::vector<std::string> marks;
};

class SlideTest : public TileManagerDropTest, public ::testing::WithParamInterface<SlideCase> {};

// A free block over a stuck one slides past it into a gap whose own column is stuck too.
TEST_P(SlideTest, AFreeBlockOverAStuckOneSlidesLeftBeforeRight) {
    Build(Board({"S S S", ". . .", ". . .", "E E E"}, GetParam().blocks));
    ClearMarks();
    EXPECT_TRUE(Tiles().DropCheck());
    EXPECT_EQ(Marks(3, 4), GetParam().marks) << GetParam().scenario;
}

INSTANTIATE_TEST_SUITE_P(Sides, SlideTest,
                         ::testing::Values(SlideCase{"BothDiagonalsFreeSlidesLeft",
                                                     {"x . x", "x . x", "x . x", "_ x _"},
                                                     {"x | x", "x | x", "x / x", ". x ."}},
                                           SlideCase{"LeftDiagonalTakenSlidesRight",
                                                     {"x . x", "x . x", "x . x", "x x _"},
                                                     {"x | x", "x | x", "x \\ x", "x x ."}}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.scenario; });

TEST_F(TileManagerDropTest, ARightSlideWaitsWhileAnyBlockOnTheBoardSlidesLeft) {
    // Two separate spots: the left block can only slide right, the right one can slide left.
    Build(Board({"S S S S S", ". . . . .", "E E E E E"}, {". x x . x", "x _ _ x x", "x x x x x"}));
    ClearMarks();
    EXPECT_TRUE(Tiles().DropCheck());
    EXPECT_EQ(Marks(5, 3), (std::vector<std::string>{"o x x / x", "x . . x x", "x x x x x"}));
}

struct BarricadeCase {
    const char* scenario;
    std::vector<MapCell> verticalPieces;  // each on the left edge of its cell
    bool slides;
};

class SlideBarricadeTest : public TileManagerDropTest, public ::testing::WithParamInterface<BarricadeCase> {};

// B at (0, 2) over a box slides down-right into (1, 3) unless the right edges of B and of the
// cell below B are both barred.
TEST_P(SlideBarricadeTest, OnlyAPairOfPiecesAroundTheCornerClosesTheSlide) {
    StageMapData record = Board({"S S", ". .", ". .", "E E"}, {". x", ". x", ". x", "x _"});
    for (MapCell piece : GetParam().verticalPieces) AddObject(record, piece, EID::BARRICADE, 1);
    Build(record);
    ClearMarks();
    EXPECT_EQ(Tiles().DropCheck(), GetParam().slides) << GetParam().scenario;
    EXPECT_EQ(Cell(0, 2)->IsSideDrop, GetParam().slides);
    if (GetParam().slides) {
        EXPECT_EQ(Cell(0, 2)->SideDropDirection, EDirection::DOWN_RIGHT);
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, SlideBarricadeTest,
                         ::testing::Values(BarricadeCase{"NoPiece", {}, true},
                                           BarricadeCase{"PieceBesideTheBlockOnly", {{1, 2}}, true},
                                           BarricadeCase{"PieceBesideTheCellBelowOnly", {{1, 3}}, true},
                                           BarricadeCase{"BothPieces", {{1, 2}, {1, 3}}, false}),
                         [](const ::testing::TestParamInfo<BarricadeCase>& info) { return info.param.scenario; });

TEST_F(TileManagerDropTest, AStartCellNeverReceivesAndIsFilledOnlyByTheRefill) {
    // The lower START cell is empty: the block of the upper one stays, a diagonal block too.
    Build(Board({"S S", "S .", ". .", "E E"}, {". .", "_ .", ". x", ". ."}));
    ClearMarks();
    GameBlock* upper = Cell(0, 0)->NormalBlock();
    EXPECT_FALSE(Tiles().DropCheck());
    EXPECT_EQ(Marks(2, 4), (std::vector<std::string>{"o o", ". o", "o x", "o o"}));
    Tiles().Drop();
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), upper);
    EXPECT_EQ(Cell(0, 1)->NormalBlock(), nullptr);

    EXPECT_TRUE(Tiles().IsAbleToCreateBlock());
    Tiles().CreateBlock();
    ASSERT_NE(Cell(0, 1)->NormalBlock(), nullptr);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), upper);
    EXPECT_FALSE(Tiles().IsAbleToCreateBlock());
}

// ---------------------------------------------------------------- drop wave

TEST_F(TileManagerDropTest, OneDropWaveMovesAMarkedColumnOneCellEach) {
    Build(Board({"S", ".", ".", "E"}, {".", ".", ".", "_"}));
    std::vector<GameBlock*> column{Cell(0, 0)->NormalBlock(), Cell(0, 1)->NormalBlock(), Cell(0, 2)->NormalBlock()};
    ASSERT_TRUE(Tiles().DropCheck());
    Tiles().Drop();
    EXPECT_EQ(column[0]->Tile(), Cell(0, 1));
    EXPECT_EQ(column[1]->Tile(), Cell(0, 2));
    EXPECT_EQ(column[2]->Tile(), Cell(0, 3));
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), nullptr);
    for (GameBlock* b : column) EXPECT_TRUE(b->IsDropMoving());
}

TEST_F(TileManagerDropTest, AChainThatStopsShortOfAnEndCellStillMovesItsBlocks) {
    // No END cell: a level the files should never hold, but its cascade must still settle.
    Build(Board({"S", ".", "."}, {".", ".", "_"}));
    ASSERT_TRUE(Tiles().DropCheck());
    GameBlock* middle = Cell(0, 1)->NormalBlock();
    Tiles().Drop();
    EXPECT_EQ(middle->Tile(), Cell(0, 2));
    ClearMarks();
    Tiles().CreateBlock();
    Tiles().Drop();
    EXPECT_FALSE(Tiles().DropCheck());
}

// ---------------------------------------------------------------- refill

TEST_F(TileManagerDropTest, TheSameSeedRefillsTheSameBlocks) {
    Build(Board({"S S S S S", ". . . . .", "E E E E E"}, {"_ _ _ _ _", ". . . . .", ". . . . ."}));
    auto refill = [](std::uint32_t seed) {
        platform::Random::InitState(seed);
        Tiles().CreateBlock();
        std::vector<std::pair<EID, EColor>> made;
        for (int x = 0; x < 5; ++x) {
            GameBlock* b = Cell(x, 0)->NormalBlock();
            EXPECT_NE(b, nullptr);
            if (!b) continue;
            made.emplace_back(b->ID(), b->Color());
            Take(x, 0);
        }
        return made;
    };
    const auto first = refill(42);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(refill(42), first);
    for (const auto& [id, colour] : first) {
        EXPECT_EQ(id, EID::NORMAL);
        EXPECT_LT(static_cast<int>(colour), 3) << "one of the stage's three colours";
    }
}

TEST_F(TileManagerDropTest, ANewBlockEntersItsStartCellFromUpstream) {
    Build(Board({"S", ".", "E"}, {"_", ".", "."}));
    Tiles().CreateBlock();
    GameBlock* made = Cell(0, 0)->NormalBlock();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsDropMoving());
    EXPECT_NEAR(made->transform().localPosition.y, Cell(0, 0)->GetPosition().y + 0.8f * 0.8f, 1e-5f);
    ASSERT_EQ(made->Destination().size(), 1u);
    EXPECT_EQ(made->Destination()[0], Cell(0, 0)->GetPosition());
    const std::vector<GameBlock*> registered = Registry().Blocks();
    EXPECT_NE(std::find(registered.begin(), registered.end(), made), registered.end());
}

TEST_F(TileManagerDropTest, AnEntryColourBeyondTheStageColoursBecomesARandomStageColour) {
    // Boxes carry no stage colour of their own; their NONE is beyond the three plain colours.
    StageMapData record = Board({"S S S S S S S S S", ". . . . . . . . .", "E E E E E E E E E"},
                                {"_ _ _ _ _ _ _ _ _", ". . . . . . . . .", ". . . . . . . . ."});
    record.basicBlocks = {Spawn(EID::NORMAL, EColor::RED, 1), Spawn(EID::NORMAL, EColor::YELLOW, 1),
                          Spawn(EID::NORMAL, EColor::GREEN, 1), Spawn(EID::BOX, EColor::NONE, 100)};
    Build(record);
    Tiles().CreateBlock();
    int boxes = 0;
    for (int x = 0; x < 9; ++x) {
        const GameBlock* b = Cell(x, 0)->NormalBlock();
        ASSERT_NE(b, nullptr);
        if (b->ID() != EID::BOX) continue;
        ++boxes;
        EXPECT_LT(static_cast<int>(b->Color()), 3);
    }
    EXPECT_GT(boxes, 0);
}

// Colours are told by name, not by how many there are: blue and purple are colours 3 and 4.
TEST_F(TileManagerDropTest, ARefillTakesOnlyTheStagesOwnColoursWhenTheyDoNotStartAtRed) {
    StageMapData record = Board({"S S S S S S S S S", ". . . . . . . . .", "E E E E E E E E E"},
                                {"_ _ _ _ _ _ _ _ _", ". . . . . . . . .", ". . . . . . . . ."});
    record.basicBlocks = {Spawn(EID::NORMAL, EColor::BLUE, 1), Spawn(EID::NORMAL, EColor::PURPLE, 1),
                          Spawn(EID::BOX, EColor::NONE, 1)};
    Build(record);
    std::set<EColor> seen;
    for (int pass = 0; pass < 4; ++pass) {
        Tiles().CreateBlock();
        for (int x = 0; x < 9; ++x) {
            const GameBlock* b = Cell(x, 0)->NormalBlock();
            ASSERT_NE(b, nullptr);
            seen.insert(b->Color());
            Take(x, 0);
        }
    }
    EXPECT_EQ(seen, (std::set<EColor>{EColor::BLUE, EColor::PURPLE}));
}

TEST_F(TileManagerDropTest, BothRelicsDueMakeTheSecondKindFirstAndTheFirstKindAtTheNextPass) {
    StageMapData record = Board({"S S S", ". . .", "E E E"}, {"_ _ _", ". . .", ". . ."});
    record.missions = {Mission(EID::DROP_RELIC1, 2), Mission(EID::DROP_RELIC2, 2)};
    Build(record);
    Registry().RelicCoolTime1 = 0;
    Registry().RelicCoolTime2 = 0;

    Tiles().CreateBlock();
    EXPECT_EQ(Registry().GetBlocksToUseID(EID::DROP_RELIC2).size(), 1u);
    EXPECT_TRUE(Registry().GetBlocksToUseID(EID::DROP_RELIC1).empty());
    EXPECT_EQ(Registry().RelicCoolTime2, 2);
    EXPECT_EQ(Registry().RelicCoolTime1, 0);
    EXPECT_FALSE(Tiles().IsAbleToCreateBlock()) << "every START cell got one block";

    for (int x = 0; x < 3; ++x) Take(x, 0);
    Tiles().CreateBlock();
    EXPECT_EQ(Registry().GetBlocksToUseID(EID::DROP_RELIC1).size(), 1u);
    EXPECT_EQ(Registry().RelicCoolTime1, 2);
}

TEST_F(TileManagerDropTest, ADueRelicWaitsWhileNoPlainStartCellIsFree) {
    StageMapData record = Board({"S S", ". .", "E E"}, {". .", ". .", ". ."});
    record.missions = {Mission(EID::DROP_RELIC1, 2)};
    Build(record);
    Registry().RelicCoolTime1 = 0;
    Tiles().CreateBlock();
    EXPECT_TRUE(Registry().GetBlocksToUseID(EID::DROP_RELIC1).empty());
    EXPECT_EQ(Registry().RelicCoolTime1, 0) << "still due";
}

// ---------------------------------------------------------------- special START cells

class SpecialStartTest : public TileManagerDropTest {
protected:
    // One special START cell of the value at (1, 0) between two plain ones, all three empty.
    void BuildSpecial(int value, std::vector<int> missions) {
        StageMapData record = Board({"S S S", ". . .", "E E E"}, {"_ _ _", ". . .", ". . ."});
        AddObject(record, {1, 0}, EID::SPECIAL_TILE, value);
        record.missions = std::move(missions);
        Build(record);
        table = platform::GameObject::Create("SpecialTileItemList")->AddComponent<SpecialTileItemList>();
        table->specialItemLists.resize(4);
    }
    void SetOutcomes(int value, std::vector<SpecialItemStatus> outcomes) {
        table->specialItemLists[static_cast<std::size_t>(value)].specialItemStatuses = std::move(outcomes);
    }
    EID Made() const {
        const GameBlock* b = Cell(1, 0)->NormalBlock();
        return b ? b->ID() : EID::NONE;
    }
    SpecialTileItemList* table = nullptr;
};

struct RelicDrawCase {
    const char* scenario;
    int movesWithout;
    EID expected;
};

class RelicSpawnerTest : public SpecialStartTest, public ::testing::WithParamInterface<RelicDrawCase> {};

// The list gives the relic no chance of its own and an earlier outcome none either: only the
// moves without a relic raise its chance, and from five on it always wins.
TEST_P(RelicSpawnerTest, MovesWithoutARelicRaiseItsChance) {
    BuildSpecial(1, {Mission(EID::DROP_RELIC3, 4)});
    SetOutcomes(1, {SpecialItemStatus{BlockInfo{EID::HORIZONTAL, EColor::NONE, 1, 0}, 0},
                    SpecialItemStatus{BlockInfo{EID::DROP_RELIC3, EColor::NONE, 1, 0}, 0}});
    Tiles().SetDropRelicCount(GetParam().movesWithout);
    Tiles().CreateBlock();
    EXPECT_EQ(Made(), GetParam().expected) << GetParam().scenario;
    if (GetParam().expected == EID::DROP_RELIC3) {
        EXPECT_EQ(Tiles().GetDropRelicCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, RelicSpawnerTest,
                         ::testing::Values(RelicDrawCase{"NoMoveGivesTheSpawnBlock", 0, EID::NORMAL},
                                           RelicDrawCase{"FiveMovesGiveTheRelic", 5, EID::DROP_RELIC3},
                                           RelicDrawCase{"MoreMovesGiveTheRelic", 9, EID::DROP_RELIC3}),
                         [](const ::testing::TestParamInfo<RelicDrawCase>& info) { return info.param.scenario; });

TEST_F(SpecialStartTest, EnoughRelicsOnTheBoardHoldTheNextOneBack) {
    // Two left to collect: one relic on the board is enough (half of them, at least one).
    BuildSpecial(1, {Mission(EID::DROP_RELIC3, 2)});
    SetOutcomes(1, {SpecialItemStatus{BlockInfo{EID::DROP_RELIC3, EColor::NONE, 1, 0}, 100}});
    GameBlock* relic = Registry().GetGameBlockOrNull(EID::DROP_RELIC3);
    relic->Setting(EColor::NONE, EID::DROP_RELIC3, 1, 0);
    Tiles().SetDropRelicCount(3);
    Tiles().CreateBlock();
    EXPECT_EQ(Made(), EID::NORMAL);
    EXPECT_EQ(Tiles().GetDropRelicCount(), 0);
}

TEST_F(SpecialStartTest, WithoutARelicMissionTheSpawnerGivesSpawnBlocks) {
    BuildSpecial(2, {Mission(EID::NORMAL, 5)});
    SetOutcomes(2, {SpecialItemStatus{BlockInfo{EID::DROP_RELIC3, EColor::NONE, 1, 0}, 100}});
    Tiles().CreateBlock();
    EXPECT_EQ(Made(), EID::NORMAL);
}

TEST_F(SpecialStartTest, AGenericSpecialCellMakesItsOutcomeWithItsPicture) {
    BuildSpecial(3, {Mission(EID::NORMAL, 5)});
    SetOutcomes(3, {SpecialItemStatus{BlockInfo{EID::COLOR_BOMB, EColor::NONE, 1, 0}, 100}});
    Tiles().CreateBlock();
    ASSERT_EQ(Made(), EID::COLOR_BOMB);
    const GameBlock* bomb = Cell(1, 0)->NormalBlock();
    EXPECT_TRUE(bomb->Renderer()->sprite.IsNone()) << "the dummy shows the picture";
    bool hasDummy = false;
    for (const auto& child : bomb->gameObject().children()) hasDummy |= child->name == "RainbowDummy";
    EXPECT_TRUE(hasDummy);
    // The plain START cells beside it keep to the spawn table.
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->ID(), EID::NORMAL);
    EXPECT_EQ(Cell(2, 0)->NormalBlock()->ID(), EID::NORMAL);
}

TEST_F(SpecialStartTest, AnOutcomeWithoutAColourTakesTheSpawnBlocksColour) {
    BuildSpecial(3, {Mission(EID::NORMAL, 5)});
    SetOutcomes(3, {SpecialItemStatus{BlockInfo{EID::VERTICAL, EColor::NONE, 1, 0}, 100}});
    Tiles().CreateBlock();
    ASSERT_EQ(Made(), EID::VERTICAL);
    EXPECT_LT(static_cast<int>(Cell(1, 0)->NormalBlock()->Color()), 3) << "one of the stage's three colours";
}

// A colourless line bomb could never be set off by a match.
TEST_F(SpecialStartTest, AnOutcomeThatNamesAColourKeepsIt) {
    BuildSpecial(3, {Mission(EID::NORMAL, 5)});
    SetOutcomes(3, {SpecialItemStatus{BlockInfo{EID::HORIZONTAL, EColor::BLUE, 1, 0}, 100}});
    Tiles().CreateBlock();
    ASSERT_EQ(Made(), EID::HORIZONTAL);
    EXPECT_EQ(Cell(1, 0)->NormalBlock()->Color(), EColor::BLUE);
}

TEST_F(SpecialStartTest, OnceTheStageIsClearSpecialCellsMakeOnlySpawnBlocks) {
    BuildSpecial(3, {Mission(EID::NORMAL, 5)});
    SetOutcomes(3, {SpecialItemStatus{BlockInfo{EID::COLOR_BOMB, EColor::NONE, 1, 0}, 100}});
    for (const auto& mission : Stage().preMissions) mission->count = 0;
    ASSERT_TRUE(Stage().IsStageClear());
    Tiles().CreateBlock();
    EXPECT_EQ(Made(), EID::NORMAL);
}

TEST_F(SpecialStartTest, ASpecialCellOutsideTheTableMakesASpawnBlock) {
    BuildSpecial(3, {Mission(EID::NORMAL, 5)});
    table->specialItemLists.resize(2);
    Tiles().CreateBlock();
    EXPECT_EQ(Made(), EID::NORMAL);
}

// ---------------------------------------------------------------- a cascade on the clock

TEST_F(TileManagerDropTest, BlocksFallToRestAfterARefill) {
    Build(StageRecord({"S S S S S", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "E E E E E"}));
    // A match popped out of the middle, and the two lowest blocks of the first column.
    for (int x = 1; x < 4; ++x) Take(x, 3);
    Take(0, 5);
    Take(0, 4);

    // The drop state's work each frame: a drop wave when anything can fall or be made, the
    // refill, and the fresh marks as the state is left; then the frame runs the falls.
    bool settled = false;
    int frames = 0;
    for (; frames < 600 && !settled; ++frames) {
        if (Tiles().DropCheck() || Tiles().IsAbleToCreateBlock()) Tiles().Drop();
        Tiles().CreateBlock();
        Registry().EndDrop();
        runner.RunFrame();
        settled = !Tiles().DropCheck() && !Tiles().IsAbleToCreateBlock() && !Registry().IsDropMoving() &&
                  Registry().IsMovingEnd();
    }
    ASSERT_TRUE(settled) << "after " << frames << " frames";
    runner.RunFrames(60);  // the last landing bounces end

    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 5; ++x) {
            const GameBlock* b = Cell(x, y)->NormalBlock();
            ASSERT_NE(b, nullptr) << x << "," << y;
            EXPECT_EQ(b->Tile(), Cell(x, y));
            const platform::Vector3 at = b->transform().localPosition;
            EXPECT_NEAR(at.x, Cell(x, y)->GetPosition().x, 1e-4f) << x << "," << y;
            EXPECT_NEAR(at.y, Cell(x, y)->GetPosition().y, 1e-4f) << x << "," << y;
        }
    }
    EXPECT_EQ(Registry().Blocks().size(), 30u);
}

// ---------------------------------------------------------------- gravity arrows

TEST_F(TileManagerDropTest, GravityArrowsRunFromTheStartCellsWaveByWaveTurnedByGravity) {
    engine.RegisterTemplate("GravityObj", [](platform::GameObject&) {});
    Build(Board({"S> .> E>"}, {". . ."}));
    Tiles().StopAllRoutines();  // the build's own arrows (the scene has no arrow template)
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    pool->_objectTemplates.push_back("GravityObj");
    pool->_objectParents.emplace_back(&Tiles().gameObject());
    auto arrows = [] {
        std::vector<platform::GameObject*> found;
        for (const auto& child : Tiles().gameObject().children())
            if (child->name == "GravityObj") found.push_back(child.get());
        return found;
    };

    Tiles().ShowGravity();
    ASSERT_EQ(arrows().size(), 1u) << "the first wave at once";
    EXPECT_NEAR(arrows()[0]->transform().position().x, Cell(0, 0)->transform().position().x, 1e-5f);
    EXPECT_FLOAT_EQ(arrows()[0]->transform().rotationZ(), 90.f) << "turned toward the right";
    runner.RunFrames(10);  // 0.167 s
    ASSERT_EQ(arrows().size(), 2u);
    EXPECT_NEAR(arrows()[1]->transform().position().x, Cell(1, 0)->transform().position().x, 1e-5f);
    runner.RunFrames(10);
    EXPECT_EQ(arrows().size(), 3u);
    runner.RunFrames(30);
    EXPECT_EQ(arrows().size(), 3u) << "the END cell was the last wave";
}

}  // namespace
