// The shuffle of a board without a possible move, on the game scene's real board: what a
// finished shuffle leaves, which blocks never move, how it gives up and ends the stage, how the
// board's tear-down stops it, and how the waiting state starts it and plays on after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CaseNames.h"
#include "board/BoardFixture.h"
#include "board/StageFixture.h"
#include "engine/logic/LogicStates.h"
#include "engine/logic/TurnFixture.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

// Counts the popups the shuffle and the lost stage open.
class ShuffleHud : public stagetest::FakeHud {
public:
    int missionFails = 0;
    int shufflePopups = 0;
    void ShowMissionFail() override { ++missionFails; }
    void ShowShufflePopup() override { ++shufflePopups; }
};

// Four colours laid so that no line of three stands and no swap of two neighbours makes one.
EColor QuietColour(int column, int row) {
    constexpr EColor kPattern[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::PURPLE};
    return kPattern[(column + 2 * row) % 4];
}

// Half the blocks red: most deals leave a line of three standing.
EColor CrowdedColour(int column, int row) {
    constexpr EColor kOthers[] = {EColor::YELLOW, EColor::GREEN, EColor::PURPLE, EColor::BLUE};
    return (column + row) % 2 == 0 ? EColor::RED : kOthers[(column + 3 * row) % 4];
}

const std::vector<std::string> kFiveByFour = {". . . . .", ". . . . .", ". . . . .", ". . . . ."};

struct Placement {
    GameBlock* block;
    GameTile* cell;
    platform::Vector3 position;
};

class ShuffleTest : public boardtest::BoardFixture {
protected:
    ~ShuffleTest() override { StageManager::gameOverListener = savedListener_; }

    // The board of the picture, built and held before play; the popups go to the counting HUD.
    void Load(const std::vector<std::string>& picture, std::uint32_t seed = 1) {
        boardtest::LoadStageScene(engine, runner, boardtest::StageRecord(picture), seed);
        hud = platform::GameObject::Create("ShuffleHud")->AddComponent<ShuffleHud>();
        StageManager::GetInstance()->gameUI = hud;
    }

    static TileManager* Tiles() { return TileManager::GetInstance(); }
    static BlockManager* Blocks() { return BlockManager::GetInstance(); }

    static void Paint(EColor (*colour)(int, int), int columns, int rows) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                GameBlock* block = Tiles()->GetTileOrNull({column, row})->NormalBlock();
                block->Setting(colour(column, row), block->ID(), block->HP(), block->ETC());
            }
    }

    static std::vector<Placement> Placements() {
        std::vector<Placement> out;
        for (const auto& ref : Tiles()->TileDictionary()) {
            GameTile* cell = ref.Get();
            if (GameBlock* block = cell ? cell->NormalBlock() : nullptr)
                out.push_back({block, cell, block->transform().localPosition});
        }
        return out;
    }

    static std::multiset<int> Colours() {
        std::multiset<int> out;
        for (const Placement& p : Placements()) out.insert(static_cast<int>(p.block->Color()));
        return out;
    }

    // Starts the shuffle and runs frames until it has ended; false when it has not ended.
    bool Shuffle(int maxFrames = 240) {
        Tiles()->SetShuffleTile();
        for (int frame = 0; frame < maxFrames && Tiles()->ShuffleOn; ++frame) runner.RunFrame();
        return !Tiles()->ShuffleOn;
    }

    static bool ReadyMatch() {
        const bool found = Blocks()->PopCheck(false);
        Blocks()->ClearPopCondition();
        return found;
    }

    // Every block stands on the cell that lists it, at that cell's position.
    static void ExpectSettledOnCells() {
        for (const Placement& p : Placements()) {
            EXPECT_EQ(p.block->Tile(), p.cell);
            EXPECT_EQ(p.position, p.cell->GetPosition());
            EXPECT_FALSE(p.block->IsMoving());
        }
    }

    ShuffleHud* hud = nullptr;

private:
    void (*savedListener_)(int) = StageManager::gameOverListener;
};

class ShuffleSeedTest : public ShuffleTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(ShuffleSeedTest, AFinishedShuffleLeavesAMoveNoReadyMatchAndTheSameColours) {
    Load(kFiveByFour, GetParam());
    Paint(&CrowdedColour, 5, 4);
    const std::multiset<int> before = Colours();

    ASSERT_TRUE(Shuffle());

    // Deals that left a line of three standing were refused, though many of them offer a move.
    EXPECT_FALSE(ReadyMatch());
    EXPECT_TRUE(Blocks()->HintCheck().has_value());
    EXPECT_EQ(Colours(), before);
    ExpectSettledOnCells();
    EXPECT_EQ(hud->missionFails, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShuffleSeedTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST_F(ShuffleTest, TheBlocksFlyToTheirNewCellsAfterTheWaitsAndShuffleOnHoldsUntilTheyLand) {
    Load(kFiveByFour);
    Paint(&QuietColour, 5, 4);
    ASSERT_FALSE(Blocks()->HintCheck().has_value());
    const std::vector<Placement> before = Placements();

    Tiles()->SetShuffleTile();
    EXPECT_TRUE(Tiles()->ShuffleOn);
    // 0.6 s before the deal and 0.3 s after it nothing moves.
    runner.RunFrames(50);
    for (const Placement& p : before) {
        EXPECT_EQ(p.cell->NormalBlock(), p.block);
        EXPECT_EQ(p.block->transform().localPosition, p.position);
    }
    runner.RunFrames(10);
    EXPECT_TRUE(Tiles()->ShuffleOn);
    const bool flying =
        std::any_of(before.begin(), before.end(), [](const Placement& p) { return p.block->IsMoving(); });
    EXPECT_TRUE(flying);
    // While they fly the blocks still belong to their old cells.
    for (const Placement& p : before) EXPECT_EQ(p.block->Tile(), p.cell);

    for (int frame = 0; frame < 60 && Tiles()->ShuffleOn; ++frame) runner.RunFrame();
    EXPECT_FALSE(Tiles()->ShuffleOn);
    ExpectSettledOnCells();
    EXPECT_TRUE(Blocks()->HintCheck().has_value());
}

TEST_F(ShuffleTest, AShuffleAskedForWhileOneRunsIsIgnored) {
    Load(kFiveByFour);
    Paint(&QuietColour, 5, 4);
    static int gameOvers;
    gameOvers = 0;
    StageManager::gameOverListener = [](int) { ++gameOvers; };
    Tiles()->SetShuffleTile();
    runner.RunFrames(20);
    Tiles()->ShuffleTest();  // the test hook starts the same shuffle, so it is refused as well
    Tiles()->SetShuffleTile();

    for (int frame = 0; frame < 200 && Tiles()->ShuffleOn; ++frame) runner.RunFrame();
    EXPECT_FALSE(Tiles()->ShuffleOn);
    // When the one shuffle hands the board back, no second one is still on its way.
    const auto anyMoving = [this] {
        for (GameBlock* block : Blocks()->Blocks())
            if (block->IsMoving()) return true;
        return false;
    };
    bool movedAfter = false;
    for (int frame = 0; frame < 90; ++frame) {
        runner.RunFrame();
        movedAfter = movedAfter || anyMoving();
    }
    EXPECT_FALSE(movedAfter);
    EXPECT_FALSE(Tiles()->ShuffleOn);
    ExpectSettledOnCells();
    // A second deal over the half-moved board would have found no move and lost the stage.
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(ShuffleTest, CellsOutsideTheWindowOfAMultiScreenBoardNeverMove) {
    std::vector<std::string> picture(5, ". . . . . . . . . . . . . . . . . .");
    Load(picture);
    ASSERT_TRUE(Tiles()->IsPreViewTile(Tiles()->GetTileOrNull({0, 0})));
    ASSERT_FALSE(Tiles()->IsPreViewTile(Tiles()->GetTileOrNull({9, 0})));
    std::map<GameTile*, GameBlock*> outside, inside;
    for (const Placement& p : Placements()) (Tiles()->IsPreViewTile(p.cell) ? inside : outside)[p.cell] = p.block;

    ASSERT_TRUE(Shuffle());

    for (const auto& [cell, block] : outside) {
        EXPECT_EQ(cell->NormalBlock(), block);
        EXPECT_EQ(block->Tile(), cell);
    }
    const auto moved = std::count_if(inside.begin(), inside.end(),
                                     [](const auto& entry) { return entry.first->NormalBlock() != entry.second; });
    EXPECT_GT(moved, 0);
}

TEST_F(ShuffleTest, APlainBlockOnACellThatFailsThePopTestStays) {
    Load(kFiveByFour);
    Paint(&QuietColour, 5, 4);
    GameTile* held = Tiles()->GetTileOrNull({2, 1});
    GameBlock* heldBlock = held->NormalBlock();
    // A floor piece that lets the block swap but lets nothing on its cell pop.
    BlockProperty floor;
    floor.depth = EDepth::FLOOR;
    floor.moveProperty = {false, false, true, true};
    MakeBlock<GameBlock>(held, EID::GOLD, EColor::NONE, floor);
    ASSERT_TRUE(held->IsSwapAble(EDirection::NONE));
    ASSERT_FALSE(held->IsPopAble());

    ASSERT_TRUE(Shuffle());

    EXPECT_EQ(held->NormalBlock(), heldBlock);
    EXPECT_EQ(heldBlock->Tile(), held);
}

struct GiveUpCase {
    const char* scenario;
    bool editorMode;
    int failPopups;
};

class ShuffleGiveUpTest : public ShuffleTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(ShuffleGiveUpTest, AfterEveryTryFailsTheStageIsLostAndNothingMoves) {
    static int heard;
    static platform::Random::State atGameOver;
    heard = 0;
    Load(kFiveByFour);
    StageManager::GetInstance()->isEditorMode = GetParam().editorMode;
    StageManager::gameOverListener = [](int) {
        ++heard;
        atGameOver = platform::Random::GetState();
    };
    // One colour everywhere: no deal can offer a move.
    Paint([](int, int) { return EColor::GREEN; }, 5, 4);
    const std::vector<Placement> before = Placements();

    Tiles()->SetShuffleTile();
    const platform::Random::State start = platform::Random::GetState();
    runner.RunFrames(120);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hud->missionFails, GetParam().failPopups);
    EXPECT_TRUE(Tiles()->ShuffleOn);
    ASSERT_EQ(Placements().size(), before.size());
    for (const Placement& p : before) {
        EXPECT_EQ(p.cell->NormalBlock(), p.block);
        EXPECT_EQ(p.block->Tile(), p.cell);
        EXPECT_EQ(p.block->transform().localPosition, p.position);
        EXPECT_FALSE(p.block->IsMoving());
    }

    // The stage was lost right after exactly 1002 deals of the 20 blocks.
    platform::Random::SetState(start);
    for (int deal = 0; deal < 1002; ++deal)
        for (int left = 20; left > 0; --left) platform::Random::Range(0, left);
    const platform::Random::State expected = platform::Random::GetState();
    EXPECT_EQ(std::make_tuple(atGameOver.x, atGameOver.y, atGameOver.z, atGameOver.w),
              std::make_tuple(expected.x, expected.y, expected.z, expected.w));
}

FB_PRINT_CASES_BY(GiveUpCase, scenario)
INSTANTIATE_TEST_SUITE_P(Modes, ShuffleGiveUpTest,
                         ::testing::Values(GiveUpCase{"InPlayTheFailPopupOpens", false, 1},
                                           GiveUpCase{"InTheEditorNoPopupOpens", true, 0}),
                         [](const ::testing::TestParamInfo<GiveUpCase>& info) {
                             return std::string(info.param.scenario);
                         });

TEST_F(ShuffleTest, TearingTheBoardDownStopsARunningShuffle) {
    Load(kFiveByFour);
    StageManager::GetInstance()->isEditorMode = false;
    Tiles()->SetShuffleTile();
    runner.RunFrames(10);

    Tiles()->Clear();
    EXPECT_FALSE(Tiles()->ShuffleOn);
    Tiles()->isMultiCameraWorkEnd = false;  // Clear releases the held turn; hold it again
    runner.RunFrames(120);
    // A shuffle that went on would find no block to deal and end the stage.
    EXPECT_FALSE(Tiles()->ShuffleOn);
    EXPECT_EQ(hud->missionFails, 0);
}

TEST_F(ShuffleTest, ABlockDestroyedWhileTheBlocksFlyIsSkipped) {
    Load(kFiveByFour);
    Paint(&QuietColour, 5, 4);
    Tiles()->SetShuffleTile();
    GameBlock* flying = nullptr;
    for (int frame = 0; frame < 120 && !flying; ++frame) {
        runner.RunFrame();
        for (const Placement& p : Placements())
            if (p.block->IsMoving()) flying = p.block;
    }
    ASSERT_NE(flying, nullptr);
    platform::Destroy(&flying->gameObject());

    for (int frame = 0; frame < 120 && Tiles()->ShuffleOn; ++frame) runner.RunFrame();
    EXPECT_FALSE(Tiles()->ShuffleOn);
}

// ---- the waiting state ----

class ShuffleWaitTest : public turntest::TurnFixture {
protected:
    static LogicStates::WaitUserInputLogic* Waiting() {
        return dynamic_cast<LogicStates::WaitUserInputLogic*>(Logic()->GetStateMachine().GetCurrentState());
    }
};

TEST_F(ShuffleWaitTest, WithNoPossibleMoveTheWaitingStateShufflesAndThenPlaysOn) {
    LoadRecord(boardtest::StageRecord(turntest::kBoard));
    ASSERT_TRUE(Settle());
    auto* hud = platform::GameObject::Create("ShuffleHud")->AddComponent<ShuffleHud>();
    StageManager::GetInstance()->gameUI = hud;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            GameBlock* block = Tiles()->GetTileOrNull({column, row})->NormalBlock();
            block->Setting(QuietColour(column, row), block->ID(), block->HP(), block->ETC());
        }
    trace.clear();

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    ASSERT_NE(Waiting(), nullptr);
    EXPECT_FALSE(Waiting()->hintInfo.has_value());
    EXPECT_TRUE(Waiting()->isShuffle);
    EXPECT_TRUE(Tiles()->ShuffleOn);
    EXPECT_FALSE(Blocks()->IsSwapAble());
    EXPECT_EQ(hud->shufflePopups, 1);

    for (int frame = 0; frame < 240 && Tiles()->ShuffleOn; ++frame) runner.RunFrame();
    ASSERT_FALSE(Tiles()->ShuffleOn);
    runner.RunFrame();

    EXPECT_FALSE(Waiting()->isShuffle);
    EXPECT_TRUE(Waiting()->hintInfo.has_value());
    EXPECT_TRUE(Blocks()->IsSwapAble());
    EXPECT_EQ(State(), "WAITUSERINPUT");
    EXPECT_EQ(trace, (turntest::Trace{"WAITUSERINPUT"}));
    EXPECT_EQ(hud->missionFails, 0);
}

}  // namespace
