// Board reset and the board-wide queries on the game scene's real board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/BigObject.h"
#include "board/BoardFixture.h"
#include "board/TileManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"

namespace {

using boardtest::AddObject;
using boardtest::LoadStageScene;
using boardtest::StageRecord;

// Boards here are built through the scene loader, and the test calls the managers directly
// afterwards. Read the static helpers after Build, since they dereference the singletons without a
// null check.
class TileManagerResetTest : public boardtest::BoardFixture {
protected:
    // The logic object is switched off after loading, so later frames run without it and the board
    // changes through the calls a test makes itself.
    void Build(const StageMapData& record) {
        LoadStageScene(engine, runner, record);
        if (LogicManager* logic = LogicManager::GetInstance()) logic->gameObject().SetActive(false);
    }
    static TileManager& Tiles() { return *TileManager::GetInstance(); }
    static BlockManager& Registry() { return *BlockManager::GetInstance(); }
    static GameTile* Cell(int x, int y) { return Tiles().GetTileOrNull({x, y}); }

    // Free copies of the plain block template in the pooled store.
    static std::size_t FreePlainBlocks() {
        const DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        const auto& names = pool->_objectTemplates;
        // The template names and the pooled lists run in parallel, so the index of the name is
        // also the index of its list. The name must be among the templates, or the index would
        // point past the last list.
        const auto at = std::find(names.begin(), names.end(), "NormalBlock");
        const auto& list = pool->pooledObjects()[static_cast<std::size_t>(at - names.begin())];
        // A reference whose object has been destroyed yields null and is not counted.
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const auto& r) { return r.Get(); }));
    }

    // A board with one of every kind of thing the tear-down must take away.
    static StageMapData FurnishedBoard() {
        StageMapData record = StageRecord({"S S S S", ". . . .", ". . . .", ". . . .", "E E E E"});
        // The number packs a count, a target id and a last digit: 3 * 10000 + 25 * 10 + 6 = 30256
        // asks for three DROP_RELIC1.
        record.missions = {3 * 10000 + static_cast<int>(EID::DROP_RELIC1) * 10 + 6};
        AddObject(record, {1, 1}, EID::BARRICADE, 0);
        AddObject(record, {2, 2}, EID::BARRICADE, 1);
        // Tunnel partners are packed as x * 100 + y: 303 leads to (3, 3), and the exit's value 1
        // leads back to (0, 1). The two records must name each other's cells.
        AddObject(record, {0, 1}, EID::TUNNEL_ENTRANCE, 3 * 100 + 3);
        AddObject(record, {3, 3}, EID::TUNNEL_EXIT, 0 * 100 + 1);
        AddObject(record, {3, 0}, EID::SPECIAL_TILE, 3);
        AddObject(record, {1, 2}, EID::BIG_SIDE, 0, EColor::NONE, 2);
        AddObject(record, {0, 3}, EID::RAIL, 21, EColor::YELLOW, 5);
        AddObject(record, {3, 2}, EID::CONNECTION, 304, EColor::RED, 2);
        return record;
    }

    // The editor stopping a test play, for the two parts the board has.
    static void TearDownBoard() {
        // Blocks are cleared before the cells they stand on. BuildAgain keeps the same order,
        // registry before board.
        Registry().Clear();
        Tiles().Clear();
    }
    // Rebuilds on the same two managers without loading the scene again. No record is passed in,
    // so the board must come from the stage that Build loaded.
    static void BuildAgain() {
        Registry().Init();
        Tiles().GameStart();
        Tiles().SettingTile();
        Tiles().RelicException();
    }
};

TEST_F(TileManagerResetTest, ATornDownBoardLeavesNothingForAnyQuery) {
    Build(FurnishedBoard());
    // These two checks keep the test from passing on a board that was empty from the start, and
    // they guard the reads of element 0 below.
    ASSERT_FALSE(Tiles().bigObjectDictionary.empty());
    ASSERT_FALSE(Tiles().tunnels.empty());
    // References are collected instead of raw pointers because they can still be asked after
    // destruction, when they answer null.
    std::vector<platform::Ref<platform::GameObject>> oldObjects;
    for (const auto& ref : Tiles().TileDictionary()) oldObjects.emplace_back(&ref->gameObject());
    for (const auto& [cell, piece] : Tiles().barricadesVerticalObjs) oldObjects.push_back(piece);
    oldObjects.push_back(Tiles().bigObjectDictionary[0].first);
    oldObjects.emplace_back(&Tiles().rails[0]->gameObject());
    oldObjects.push_back(Tiles().etcObjects[0]);
    oldObjects.push_back(Tiles().tunnels[0]);
    // The list is copied and counted before the tear-down, because the registry is empty
    // afterwards.
    const std::vector<GameBlock*> registered = Registry().Blocks();
    const std::size_t plainBlocks =
        static_cast<std::size_t>(std::count_if(registered.begin(), registered.end(), [](const GameBlock* b) {
            return b->gameObject().name == "NormalBlock";
        }));
    const std::size_t freeBefore = FreePlainBlocks();
    // The three values are moved away from their resting state (false, true, 0), so the checks
    // below can tell a real reset from a value nobody touched.
    Tiles().ShuffleOn = true;
    Tiles().IsRailEnd = false;
    Tiles().preMapNumber = 2;

    TearDownBoard();
    // A frame passes before the checks, so objects whose destruction waits for a frame are gone
    // too.
    runner.RunFrame();

    EXPECT_TRUE(Tiles().TileDictionary().empty());
    EXPECT_EQ(Tiles().GetTileOrNull({0, 0}), nullptr);
    EXPECT_TRUE(Tiles().EndToStartTiles().empty());
    EXPECT_TRUE(Tiles().startTiles.empty());
    EXPECT_TRUE(Tiles().endTiles.empty());
    EXPECT_TRUE(Tiles().bigObjectDictionary.empty());
    EXPECT_TRUE(Tiles().barricadesVerticalObjs.empty());
    EXPECT_TRUE(Tiles().barricadesHorizontalObjs.empty());
    // The vertical barricade stood on the left edge of (2, 2), so this same question had the
    // answer true before the tear-down.
    EXPECT_FALSE(Tiles().CheckBarricade({2, 2}, EDirection::LEFT));
    EXPECT_TRUE(Tiles().rails.empty());
    EXPECT_TRUE(Tiles().connections.empty());
    EXPECT_TRUE(Tiles().gears.empty());
    EXPECT_TRUE(Tiles().etcObjects.empty());
    EXPECT_TRUE(Tiles().tunnels.empty());
    EXPECT_TRUE(Tiles().tablets.empty());
    EXPECT_FALSE(Tiles().IsBombing());
    EXPECT_FALSE(Tiles().IsAbleToCreateBlock());
    EXPECT_FALSE(Tiles().DropCheck());
    EXPECT_FALSE(Tiles().ShuffleOn);
    EXPECT_TRUE(Tiles().IsRailEnd);
    EXPECT_TRUE(Tiles().IsMultiCameraWorkEnd());
    EXPECT_EQ(Tiles().preMapNumber, 0);
    for (const auto& old : oldObjects) EXPECT_EQ(old.Get(), nullptr) << "destroyed";
    EXPECT_TRUE(Registry().Blocks().empty());
    // The exact sum catches a block that was lost as well as one handed back twice.
    EXPECT_EQ(FreePlainBlocks(), freeBefore + plainBlocks) << "every plain block is back in the pool";
}

TEST_F(TileManagerResetTest, ABoardBuiltAgainReusesThePoolAndKeepsNothingOfTheOldOne) {
    Build(FurnishedBoard());
    // Live components only: the store keeps the obstacle pieces it was given back, though their
    // factory never takes one again.
    const std::size_t components = engine.FindObjectsOfType<platform::Component>().size();
    const std::size_t blocks = Registry().Blocks().size();
    const std::size_t chains = Tiles().EndToStartTiles().size();
    const std::size_t freePlain = FreePlainBlocks();
    // The old cells are kept as references so that they can be told from the new cells at the same
    // positions.
    std::vector<platform::Ref<GameTile>> oldCells(Tiles().TileDictionary().begin(), Tiles().TileDictionary().end());

    TearDownBoard();
    runner.RunFrame();
    BuildAgain();
    runner.RunFrame();

    EXPECT_EQ(Registry().Blocks().size(), blocks);
    // The tear-down gives back as many plain blocks as the second build takes, so the free count
    // returns to its first value.
    EXPECT_EQ(FreePlainBlocks(), freePlain);
    EXPECT_EQ(engine.FindObjectsOfType<platform::Component>().size(), components)
        << "nothing of the first board is left over";
    for (const auto& old : oldCells) EXPECT_EQ(old.Get(), nullptr);
    // The picture is 4 by 5, but the board is filled up to a whole screen of 9 * 9 = 81 cells.
    ASSERT_EQ(Tiles().TileDictionary().size(), 81u);
    EXPECT_EQ(Tiles().EndToStartTiles().size(), chains);
    EXPECT_EQ(Tiles().barricadesVerticalObjs.size(), 1u);
    EXPECT_EQ(Tiles().bigObjectDictionary.size(), 1u);
    EXPECT_EQ(Cell(0, 1)->ExitTile(), Cell(3, 3));
    // A block taken from the pool again must point at its new cell, not at the destroyed one it
    // stood on before.
    for (const auto& ref : Tiles().TileDictionary())
        for (const GameBlock* b : ref->LiveBlocks()) EXPECT_EQ(b->Tile(), ref.Get());
}

TEST_F(TileManagerResetTest, TheEndOfAPopPhaseClearsTheDamageMarksOfCellsAndBigObjects) {
    StageMapData record = StageRecord({"S S S", ". . .", ". . .", "E E E"});
    // The 2x2 object covers (0, 1) to (1, 2), so of the two damaged cells below, (0, 1) lies under
    // it and (2, 3) does not.
    AddObject(record, {0, 1}, EID::BIG_SIDE, 0, EColor::NONE, 2);
    Build(record);
    auto* big = Tiles().bigObjectDictionary[0].first->GetComponent<SideBigObject>();
    ASSERT_NE(big, nullptr);
    big->BombPop({0, 1});
    ASSERT_TRUE(big->IsDamagedOnce());
    Cell(0, 1)->IsDamagedThisTurn = true;
    Cell(2, 3)->IsDamagedThisTurn = true;
    Cell(2, 3)->IsBombActive = true;
    Cell(1, 0)->IsSwap = true;

    // Three kinds of marks are set, each with its own reset: TileBombEnd for damage,
    // ClearBombCondition for active bombs and SwapReset for swaps. Clearing one kind must leave
    // the others standing.
    Tiles().TileBombEnd();
    for (const auto& ref : Tiles().TileDictionary()) EXPECT_FALSE(ref->IsDamagedThisTurn);
    EXPECT_FALSE(big->IsDamagedOnce()) << "the big object's once-a-phase mark";
    EXPECT_TRUE(Cell(2, 3)->IsBombActive) << "a mark of its own";
    EXPECT_TRUE(Cell(1, 0)->IsSwap);

    Tiles().ClearBombCondition();
    EXPECT_FALSE(Cell(2, 3)->IsBombActive);
    Tiles().SwapReset();
    EXPECT_FALSE(Cell(1, 0)->IsSwap);
}

TEST_F(TileManagerResetTest, IsBombingLooksAtEveryCell) {
    Build(StageRecord({"S S", "E E"}));
    EXPECT_FALSE(Tiles().IsBombing());
    // The flag goes on the last playable cell, so a scan that gave up after the first cells would
    // miss it.
    Cell(1, 1)->IsBombing = true;
    EXPECT_TRUE(Tiles().IsBombing());
}

TEST_F(TileManagerResetTest, AGroupSpreadsJamOnlyUntilItsFirstBlockWithoutACell) {
    StageMapData record = StageRecord({"S S S", ". . .", "E E E"});
    AddObject(record, {2, 1}, EID::JAM);
    Build(record);
    GameBlock* plain = Cell(0, 1)->NormalBlock();
    GameBlock* onJam = Cell(2, 1)->NormalBlock();
    // This block comes from the registry and is never placed, so it has no cell.
    GameBlock* offBoard = Registry().GetGameBlockOrNull(EID::NORMAL);
    ASSERT_TRUE(Cell(2, 1)->IsFreeJam());

    EXPECT_TRUE(Tiles().IsJamTiles({plain, onJam}));
    // Order matters: the scan ends at the block without a cell and never reaches the one on jam.
    // In the call above, a block on a cell without jam does not end it.
    EXPECT_FALSE(Tiles().IsJamTiles({offBoard, onJam}));
    EXPECT_FALSE(Tiles().IsJamTiles({plain}));
    EXPECT_FALSE(Tiles().IsJamTiles({}));
}

TEST_F(TileManagerResetTest, CellPositionsAndPossibleMovesAreAskedOfTheBoard) {
    Build(StageRecord({"S S S", ". . .", "E E E"}));
    EXPECT_EQ(Tiles().GetTilePosition({1, 1}), Cell(1, 1)->GetPosition());
    // A position off the board gives the zero vector instead of failing.
    EXPECT_EQ(Tiles().GetTilePosition({20, 1}), platform::Vector3::Zero());
    // The answer itself depends on the dealt colours, so the test asks for agreement with the hint
    // search rather than for a fixed value.
    EXPECT_EQ(Tiles().IsAbleToMatchWhenSwap(), Registry().HintCheck().has_value());
}

TEST_F(TileManagerResetTest, TheSingleStepsRunOnlyTheStraightFallAndOneRefill) {
    // A block beside a gap under a box could only slide; the straight step leaves it.
    StageMapData record = StageRecord({"S S", ". .", "E E"});
    // The empty START cell is kept for the refill step further down, while the blank at (1, 2) is
    // the gap under the box.
    AddObject(record, {0, 0}, EID::BLANK);
    AddObject(record, {1, 1}, EID::BOX);
    AddObject(record, {1, 2}, EID::BLANK);
    Build(record);
    GameBlock* stuckAbove = Cell(1, 0)->NormalBlock();
    GameBlock* column = Cell(0, 1)->NormalBlock();

    Tiles().DropTest();
    EXPECT_EQ(stuckAbove->Tile(), Cell(1, 0));
    // The cell below, (0, 2), is filled, so this block has nowhere to fall straight to.
    EXPECT_EQ(column->Tile(), Cell(0, 1)) << "nothing was marked to fall straight";

    Tiles().CreateBlockTest();
    ASSERT_NE(Cell(0, 0)->NormalBlock(), nullptr);
    const GameBlock* made = Cell(0, 0)->NormalBlock();
    Tiles().CreateBlockTest();
    // Comparing the pointer shows that the second refill left the first one's block in place
    // instead of exchanging it.
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), made) << "no START cell was free";
}

}  // namespace
