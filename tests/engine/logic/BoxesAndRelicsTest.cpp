// Gift boxes, falling relics, rainbow boxes and invisible boxes as the turn states meet them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardPresentation.h"
#include "board/DataContainer.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnFixture.h"
#include "engine/logic/VictoryLogic.h"

namespace {

using boardtest::AddObject;
using boardtest::StageRecord;
using turntest::kBoard;
using turntest::Trace;

int Mission(EID id, int count) { return count * 10000 + static_cast<int>(id) * 10 + static_cast<int>(EColor::NONE); }

class BoxesAndRelicsTest : public turntest::TurnFixture {
protected:
    // The board as rows of letters, the uppermost block of each cell: plain blocks by colour
    // (r y g b p o; all '+' when the colours do not matter), H V R C X the special blocks, G a gift
    // box, 1 2 the relics, D a rainbow box, I an invisible box, ? anything else, . nothing, # no
    // cell. The picture's left-top cell is `from`.
    enum class Colours { Shown, Hidden };
    static std::vector<std::string> Picture(int columns = 5, int rows = 4, MapCell from = {0, 0},
                                            Colours colours = Colours::Shown) {
        std::vector<std::string> picture;
        for (int y = from.y; y < from.y + rows; ++y) {
            std::string row;
            for (int x = from.x; x < from.x + columns; ++x) {
                if (x > from.x) row += ' ';
                const GameTile* cell = Tiles()->GetTileOrNull({x, y});
                const GameBlock* top = nullptr;
                if (cell)
                    for (const GameBlock* block : cell->LiveBlocks())
                        if (!top || block->Property().depth > top->Property().depth) top = block;
                row += !cell ? '#' : !top ? '.' : Letter(*top, colours);
            }
            picture.push_back(row);
        }
        return picture;
    }
    // The play window, nine by nine, colours hidden.
    static std::vector<std::string> WindowPicture() {
        return Picture(kScreenCells, kScreenCells, Tiles()->preViewMap_leftTopTile_matrix, Colours::Hidden);
    }
    static char Letter(const GameBlock& block, Colours colours = Colours::Shown) {
        switch (block.ID()) {
            case EID::NORMAL:
                if (colours == Colours::Hidden) return '+';
                return "rygbpo?"[std::min(static_cast<int>(block.Color()), 6)];
            case EID::HORIZONTAL:
                return 'H';
            case EID::VERTICAL:
                return 'V';
            case EID::RHOMBUS:
                return 'R';
            case EID::COLOR_BOMB:
                return 'C';
            case EID::X:
                return 'X';
            case EID::GIFTBOX:
                return 'G';
            case EID::DROP_RELIC1:
                return '1';
            case EID::DROP_RELIC2:
                return '2';
            case EID::BIG_SIDE_DIRECTION:
                return 'D';
            case EID::INVISIBLE_BOX:
                return 'I';
            default:
                return '?';
        }
    }

    // Puts an obstacle of the block table on the cell in place of its plain block.
    static GameBlock* Replace(MapCell at, EID id, EColor color) {
        GameTile* cell = Tiles()->GetTileOrNull(at);
        if (GameBlock* old = cell->NormalBlock()) {
            cell->RemoveBlock(old);
            old->Clear();
        }
        GameBlock* block = Blocks()->GetGameBlockOrNull(id);
        block->Init();
        block->Setting(color, id, 1, 0);
        block->SetProperty(DataContainer::GetInstance()->GetObstacleDataOrNULL(id));
        block->SetTile(cell);
        block->ApplySprite();
        block->SetPosition();
        return block;
    }
    static void Paint(MapCell at, EColor color) {
        GameBlock* block = Tiles()->GetTileOrNull(at)->NormalBlock();
        block->Setting(color, block->ID(), block->HP(), block->ETC());
    }
    // Runs until the turn rests in the waiting state with the window staying where it is: the
    // waiting state moves a multi-screen window on in its update, once it has been entered.
    bool SettleWindow() {
        for (int rounds = 0; rounds < 60 * 60; ++rounds) {
            if (!Settle(60 * 60)) return false;
            const MapCell at = Tiles()->preViewMap_leftTopTile_matrix;
            runner.RunFrame();
            const IBoardCamera* camera = FindBoardCamera();
            if (State() == "WAITUSERINPUT" && Tiles()->preViewMap_leftTopTile_matrix == at &&
                !(camera && camera->IsCameraMoving()))
                return true;
        }
        return false;
    }
    // As after a spent move: the move's obstacle phase is still due.
    static void SpendMove() { LogicStates::ObstacleLogic::ObstacleActive = false; }
};

// "b b G" in row 1 with a blue gift box: the pop state opens the box with the match and places
// the special block it released on the box's cell before anything falls.
TEST_F(BoxesAndRelicsTest, TheGiftBoxAMatchOpensLeavesItsSpecialBlockInThePopState) {
    LoadRecord(StageRecord(kBoard));
    ASSERT_TRUE(Settle());
    Paint({1, 1}, EColor::BLUE);
    Paint({2, 1}, EColor::BLUE);
    Replace({3, 1}, EID::GIFTBOX, EColor::BLUE);
    ASSERT_EQ(Picture(), (std::vector<std::string>{"g g y y r",  //
                                                   "r b b G r",  //
                                                   "g r r g y",  //
                                                   "y g y r y"}));
    platform::Random::InitState(5);  // the box's draw: a colour bomb

    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    runner.RunFrame();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"g g y y r",  //
                                                   "r . . C r",  //
                                                   "g r r g y",  //
                                                   "y g y r y"}));
    EXPECT_TRUE(Blocks()->GiftList().empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blocks()->GetBlocksToUseID(EID::COLOR_BOMB).size(), 1u);
}

// Two of each falling relic missing: both wait one obstacle visit, then the refill of the next
// move deals relic 2 (the first due kind wins a refill), the move after it relic 1, while relic 2,
// one on the board for two missing, waits.
TEST_F(BoxesAndRelicsTest, RelicCoolDownsCountDownUntilEnoughRelicsOfTheirKindAreOnTheBoard) {
    StageMapData record = StageRecord(kBoard);
    record.missions = {Mission(EID::DROP_RELIC1, 2), Mission(EID::DROP_RELIC2, 2)};
    LoadRecord(record);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Blocks()->RelicCoolTime1, 0);
    EXPECT_EQ(Blocks()->RelicCoolTime2, 0);

    // A move: a blue row of three pops, the blocks above fall and the top row is dealt again.
    auto move = [&] {
        for (int column = 1; column <= 3; ++column) {
            ASSERT_EQ(Tiles()->GetTileOrNull({column, 3})->NormalBlock()->ID(), EID::NORMAL);
            Paint({column, 3}, EColor::BLUE);
        }
        SpendMove();
        Logic()->ChangeLogicState<LogicStates::PopLogic>();
        ASSERT_TRUE(Settle());
    };
    auto picture = [] { return Picture(5, 4, {0, 0}, Colours::Hidden); };
    ASSERT_EQ(picture(), std::vector<std::string>(4, "+ + + + +"));
    move();
    EXPECT_EQ(picture(), (std::vector<std::string>{"+ + + 2 +",  //
                                                   "+ + + + +",  //
                                                   "+ + + + +",  //
                                                   "+ + + + +"}));
    EXPECT_EQ(Blocks()->RelicCoolTime1, 0);
    EXPECT_EQ(Blocks()->RelicCoolTime2, 2);
    move();
    EXPECT_EQ(picture(), (std::vector<std::string>{"+ + + + +",  //
                                                   "+ + + + +",  //
                                                   "+ + 1 2 +",  //
                                                   "+ + + + +"}));
    EXPECT_EQ(Blocks()->RelicCoolTime1, 2);
    EXPECT_EQ(Blocks()->RelicCoolTime2, 2) << "relic 2 waited through the move's obstacle visits";
}

// Two rainbow boxes broken by one move's blasts: the next obstacle visit fires the older one as a
// double colour bomb in place of the move's obstacle phase and goes on to the drop state; the
// other fires at the visit after it, and only then does the phase run.
TEST_F(BoxesAndRelicsTest, BrokenRainbowBoxesFireOneAnObstacleVisitOldestFirst) {
    StageMapData record = StageRecord(kBoard);
    AddObject(record, {0, 1}, EID::BIG_SIDE_DIRECTION, 0, EColor::NONE, 1);
    AddObject(record, {3, 1}, EID::BIG_SIDE_DIRECTION, 0, EColor::NONE, 1);
    LoadRecord(record);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Picture(), (std::vector<std::string>{"r r y r g",  //
                                                   "D D r D D",  //
                                                   "D D y D D",  //
                                                   "g r y y g"}));
    for (int x : {0, 1, 3, 4})
        for (int y : {1, 2}) Tiles()->GetTileOrNull({x, y})->BombPop();
    ASSERT_EQ(Blocks()->RainbowBoxList().size(), 2u);
    trace.clear();
    SpendMove();
    const int score = StageManager::GetInstance()->PreScore;

    Logic()->ChangeLogicState<LogicStates::ObstacleLogic>();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"r r y r g",  //
                                                   ". . r D D",  //
                                                   ". . y D D",  //
                                                   "g r y y g"}));
    EXPECT_EQ(Blocks()->RainbowBoxList().size(), 1u);
    EXPECT_FALSE(Blocks()->IsEndObstacleActive());
    EXPECT_FALSE(LogicStates::ObstacleLogic::ObstacleActive) << "the move's phase is still due";

    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Blocks()->RainbowBoxList().empty());
    EXPECT_TRUE(Tiles()->bigObjectDictionary.empty());
    EXPECT_GT(StageManager::GetInstance()->PreScore, score) << "the blasts popped the board";
    std::vector<std::size_t> visits;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i] == "OBSTACLE") visits.push_back(i);
    ASSERT_GE(visits.size(), 3u);
    EXPECT_EQ(trace[visits[0] + 1], "DROP");
    EXPECT_EQ(trace[visits[1] + 1], "DROP");
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
    for (const std::string& row : Picture()) EXPECT_EQ(row.find('D'), std::string::npos) << row;
}

// Two screens side by side, an invisible box on each: at victory only the box of the screen in
// play goes, and the plain block it covered shows.
TEST_F(BoxesAndRelicsTest, AtVictoryTheInvisibleBoxesOfTheScreenInPlayGo) {
    const std::vector<std::string> wide = {"S S S S S S S S S S S", ". . . . . . . . . . .",
                                           ". . . . . . . . . . .", "E E E E E E E E E E E"};
    StageMapData record = StageRecord(wide);
    AddObject(record, {1, 2}, EID::INVISIBLE_BOX, 0, EColor::NONE, 1);
    AddObject(record, {10, 2}, EID::INVISIBLE_BOX, 0, EColor::NONE, 1);
    LoadRecord(record);
    ASSERT_TRUE(Settle());
    const std::vector<std::string> before = Picture(11);
    ASSERT_EQ(before[2][2], 'I');
    ASSERT_EQ(before[2][20], 'I');

    Logic()->ChangeLogicState<LogicStates::VictoryLogic>();
    std::vector<std::string> expected = before;
    expected[2][2] = Letter(*Tiles()->GetTileOrNull({1, 2})->NormalBlock());
    EXPECT_EQ(Picture(11), expected);
    EXPECT_EQ(Blocks()->GetBlocksToUseID(EID::INVISIBLE_BOX).size(), 1u);
}

// Two screens side by side, an invisible box on each, the gold of the first mission only on the
// second screen: the first screen counts as done at once, its box goes when the waiting state
// moves the window on, and the box of the screen now in play stays.
TEST_F(BoxesAndRelicsTest, TheInvisibleBoxesOfAFinishedScreenGoWhenTheWindowMovesOn) {
    const std::vector<std::string> wide = {"S S S S S S S S S S S", ". . . . . . . . . . .",
                                           ". . . . . . . . . . .", "E E E E E E E E E E E"};
    StageMapData record = StageRecord(wide);
    record.multimapOrder = {0, 10};
    record.missions = {Mission(EID::GOLD, 1)};
    AddObject(record, {10, 1}, EID::GOLD, 0, EColor::NONE, 1);
    AddObject(record, {1, 2}, EID::INVISIBLE_BOX, 0, EColor::NONE, 1);
    AddObject(record, {10, 2}, EID::INVISIBLE_BOX, 0, EColor::NONE, 1);
    LoadRecord(record);
    runner.RunFrame();
    EXPECT_EQ(Picture(11, 4, {0, 0}, Colours::Hidden), (std::vector<std::string>{"+ + + + + + + + + + +",  //
                                                                                 "+ + + + + + + + + + +",  //
                                                                                 "+ I + + + + + + + + I",  //
                                                                                 "+ + + + + + + + + + +"}));
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 0}));

    ASSERT_TRUE(SettleWindow());
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{9, 0}));
    EXPECT_EQ(Picture(11, 4, {0, 0}, Colours::Hidden), (std::vector<std::string>{"+ + + + + + + + + + +",  //
                                                                                 "+ + + + + + + + + + +",  //
                                                                                 "+ + + + + + + + + + I",  //
                                                                                 "+ + + + + + + + + + +"}));
    EXPECT_EQ(Blocks()->GetBlocksToUseID(EID::INVISIBLE_BOX).size(), 1u);
}

// A relic on two screens, one below the other. In the window's lowest three rows it makes the
// window step down until it stands on the window's row 2; the column under it blasted, it falls
// into the next screen and the window moves on there; blasted again, it falls onto the bottom
// row, its target, and is collected for the mission.
TEST_F(BoxesAndRelicsTest, TheWindowFollowsAFallingRelicStepByStepToItsTargetWhereItIsCollected) {
    std::vector<std::string> tall(18, ". . . . . . . . .");
    tall.front() = "S S S S S S S S S";
    tall.back() = "E E E E E E E E E";
    StageMapData record = StageRecord(tall);
    record.multimapOrder = {0, 1};
    record.missions = {Mission(EID::DROP_RELIC1, 1)};
    AddObject(record, {4, 6}, EID::DROP_RELIC1);
    LoadRecord(record);
    runner.RunFrame();
    const std::vector<std::string> relicOnRow6 = {
        "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +",
        "+ + + + + + + + +", "+ + + + 1 + + + +", "+ + + + + + + + +", "+ + + + + + + + +"};
    EXPECT_EQ(WindowPicture(), relicOnRow6);

    ASSERT_TRUE(SettleWindow());
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 4}));
    const std::vector<std::string> relicOnRow2 = {
        "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + 1 + + + +", "+ + + + + + + + +", "+ + + + + + + + +",
        "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +"};
    EXPECT_EQ(WindowPicture(), relicOnRow2);

    // Blasts the relic's column from the cell under it to the window's bottom row.
    auto blastUnderTheRelic = [&] {
        const MapCell relic = Blocks()->GetBlocksToUseID(EID::DROP_RELIC1).at(0)->Tile()->Matrix();
        for (int y = relic.y + 1; y < Tiles()->preViewMap_leftTopTile_matrix.y + kScreenCells; ++y)
            Tiles()->GetTileOrNull({relic.x, y})->BombPop();
        Logic()->ChangeLogicState<LogicStates::DropLogic>();
    };
    blastUnderTheRelic();
    ASSERT_TRUE(SettleWindow());
    EXPECT_EQ(Tiles()->preMapNumber, 1);
    EXPECT_EQ(Tiles()->preViewMap_leftTopTile_matrix, (MapCell{0, 9}));
    const std::vector<std::string> relicOnRow3 = {
        "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + 1 + + + +", "+ + + + + + + + +",
        "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +", "+ + + + + + + + +"};
    EXPECT_EQ(WindowPicture(), relicOnRow3);

    blastUnderTheRelic();
    for (int frame = 0; frame < 600 && !Blocks()->GetBlocksToUseID(EID::DROP_RELIC1).empty(); ++frame)
        runner.RunFrame();
    for (const std::string& row : WindowPicture()) EXPECT_EQ(row.find('1'), std::string::npos) << row;
    EXPECT_TRUE(StageManager::GetInstance()->IsMissionClear(EID::DROP_RELIC1));
}

// The board-wide bomb release of the test tools: the colour bomb's lightning runs first, then the
// line bomb goes off, with no change of the turn state.
TEST_F(BoxesAndRelicsTest, TheBombReleaseSetsOffTheColourBombThenTheLineBombs) {
    LoadRecord(StageRecord(kBoard));
    ASSERT_TRUE(Settle());
    Replace({0, 0}, EID::COLOR_BOMB, EColor::NONE);
    GameBlock* line = Replace({4, 3}, EID::VERTICAL, EColor::BLUE);  // a colour the stage never deals
    EXPECT_EQ(Blocks()->GetMostColor(), EColor::RED);

    Blocks()->RegisterBombBlock();
    EXPECT_EQ(Blocks()->Combine(), ECombine::RAINBOW_NORMAL);
    EXPECT_EQ(Blocks()->FirstSwapBlock(), nullptr);
    EXPECT_EQ(Tiles()->GetTileOrNull({4, 3})->NormalBlock(), line) << "the line bomb waits for the lightning";
    runner.RunFrames(600);
    EXPECT_TRUE(Blocks()->GetBlocksToUseID(EID::COLOR_BOMB).empty());
    EXPECT_TRUE(Blocks()->GetBlocksToUseID(EID::VERTICAL).empty());
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
}

}  // namespace
