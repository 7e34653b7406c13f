#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelDataFixture.h"
#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/AutoPlayFixture.h"
#include "engine/logic/LogicStates.h"
#include "engine/logic/TurnFixture.h"
#include "platform/log/Log.h"

namespace {

using turntest::Trace;

using turntest::AutoPlayLaunch;
using turntest::AutoPlayResult;
using turntest::kBoard;

// Four colours laid so that no line of three stands and no swap of two neighbours makes one.
constexpr EColor kPattern[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::PURPLE};

class WaitUserInputLogicTest : public turntest::TurnFixture {
protected:
    void SettledBoard() {
        LoadRecord(boardtest::StageRecord(kBoard));
        ASSERT_TRUE(Settle());
        ASSERT_EQ(State(), "WAITUSERINPUT");
        trace.clear();
    }

    static void Paint(int column, int row, EColor color) {
        GameBlock* block = Tiles()->GetTileOrNull({column, row})->NormalBlock();
        block->Setting(color, block->ID(), block->HP(), block->ETC());
    }

    // The whole board in the four-colour pattern; the player may swap.
    static void PaintQuietBoard() {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) Paint(column, row, kPattern[(column + 2 * row) % 4]);
        Blocks()->SetIsSwapAble(true);
    }

    static GameBlock* BlockAt(int column, int row) { return Tiles()->GetTileOrNull({column, row})->NormalBlock(); }

    static LogicStates::WaitUserInputLogic* Waiting() {
        return dynamic_cast<LogicStates::WaitUserInputLogic*>(Logic()->GetStateMachine().GetCurrentState());
    }
};

TEST_F(WaitUserInputLogicTest, ASwapThatNeitherMatchesNorCombinesIsSwappedBackAndCostsNoMove) {
    SettledBoard();
    PaintQuietBoard();
    GameBlock* left = BlockAt(0, 1);
    GameBlock* right = BlockAt(1, 1);
    const int moves = StageManager::GetInstance()->PreMoveCount;

    Tiles()->GetTileOrNull({0, 1})->Swap(EDirection::RIGHT);
    runner.RunFrames(60);

    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, moves);
    EXPECT_EQ(State(), "WAITUSERINPUT");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(BlockAt(0, 1), left);
    EXPECT_EQ(BlockAt(1, 1), right);
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
    EXPECT_FALSE(Blocks()->IsSwapEnd());
}

TEST_F(WaitUserInputLogicTest, ASwapThatMakesAMatchSpendsOneMoveAndGoesToThePopState) {
    SettledBoard();
    PaintQuietBoard();
    // Swapping the orange block of row 2 up completes a line of three in row 1.
    Paint(1, 1, EColor::ORANGE);
    Paint(2, 1, EColor::ORANGE);
    Paint(3, 2, EColor::ORANGE);
    const int moves = StageManager::GetInstance()->PreMoveCount;

    Tiles()->GetTileOrNull({3, 2})->Swap(EDirection::UP);
    // The swap tweens run first; the turn then leaves the waiting state and comes back to it.
    for (int frame = 0; frame < 60 && trace.empty(); ++frame) runner.RunFrame();
    ASSERT_TRUE(Settle());

    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, moves - 1);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "POP");
    // The move's obstacle phase ran before the board came back to rest.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "OBSTACLE"), trace.end());
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
    EXPECT_TRUE(LogicStates::ObstacleLogic::ObstacleActive);
    // The spent swap is forgotten: the next wait does not resolve it again.
    EXPECT_FALSE(Blocks()->IsSwapEnd());
}

// The hint restarts the idle clock each time it shows: first past 3 s, then every 3 s.
TEST_F(WaitUserInputLogicTest, TheHintShowsOnceMoreThanThreeSecondsPassAndThenEveryThreeSeconds) {
    SettledBoard();
    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    ASSERT_NE(Waiting(), nullptr);
    ASSERT_TRUE(Waiting()->hintInfo.has_value()) << "the dealt board has no possible move";
    trace.clear();

    std::vector<int> showings;
    float last = Waiting()->StateTime;
    for (int frame = 1; frame <= 60 * 10; ++frame) {
        runner.RunFrame();
        const float now = Waiting()->StateTime;
        if (now < last) showings.push_back(frame);
        last = now;
    }

    // 1/60 s a frame: the 181st update is the first with more than 3.0 s behind it.
    ASSERT_EQ(showings.size(), 3u);
    EXPECT_NEAR(showings[0], 182, 1);
    EXPECT_NEAR(showings[1] - showings[0], 181, 1);
    EXPECT_NEAR(showings[2] - showings[1], 181, 1);
    EXPECT_TRUE(Waiting()->isHintShow);
    EXPECT_TRUE(trace.empty());
}

TEST_F(WaitUserInputLogicTest, TheHintOutlineIsDrawnOnlyAtTheFirstShowingAndRemovedOnExit) {
    SettledBoard();
    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    ASSERT_TRUE(Waiting()->hintInfo.has_value());

    runner.RunFrames(200);
    ASSERT_TRUE(Waiting()->isHintShow);
    const std::size_t pieces = Waiting()->HintParticles().size();
    runner.RunFrames(200);
    EXPECT_EQ(Waiting()->HintParticles().size(), pieces);

    // The state is gone once it is left; its pieces must have gone back with it.
    const std::vector<platform::Ref<platform::GameObject>> drawn = Waiting()->HintParticles();
    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    EXPECT_FALSE(Blocks()->IsSwapAble());
    for (const auto& piece : drawn) EXPECT_TRUE(!piece || piece->IsMarkedForDestroy());
    runner.RunFrames(1);
    for (const auto& piece : drawn) EXPECT_FALSE(piece);
}

TEST_F(WaitUserInputLogicTest, WithNoMoveLeftAndAPossibleMoveTheComboStaysOpenAndSwappingStaysOff) {
    SettledBoard();
    StageManager::GetInstance()->PreMoveCount = 0;
    StageManager::GetInstance()->ComboCount = 4;
    Blocks()->SetIsSwapAble(false);

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();

    ASSERT_TRUE(Waiting()->hintInfo.has_value());
    EXPECT_TRUE(Waiting()->isFailWait);
    EXPECT_EQ(StageManager::GetInstance()->ComboCount, 4);
    EXPECT_FALSE(Blocks()->IsSwapAble());
}

TEST_F(WaitUserInputLogicTest, SwappingTwoLineBombsSpendsAMoveAndCombinesBeforeItemCreation) {
    SettledBoard();
    PaintQuietBoard();
    GameBlock* first = BlockAt(1, 1);
    GameBlock* second = BlockAt(2, 1);
    first->Setting(first->Color(), EID::HORIZONTAL, first->HP(), first->ETC());
    second->Setting(second->Color(), EID::VERTICAL, second->HP(), second->ETC());
    const int moves = StageManager::GetInstance()->PreMoveCount;

    Tiles()->GetTileOrNull({1, 1})->Swap(EDirection::RIGHT);
    for (int frame = 0; frame < 60 && trace.empty(); ++frame) runner.RunFrame();
    ASSERT_TRUE(Settle());

    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, moves - 1);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 2), (Trace{"COMBINE", "ITEM_CREATE"}));
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
    EXPECT_EQ(Blocks()->FirstSwapBlock(), nullptr);
}

TEST_F(WaitUserInputLogicTest, TheCombinationWaitsForTheAnimationCounterBeforeItemCreation) {
    SettledBoard();
    AnimationManager::AnimCount.Raise();
    Logic()->ChangeLogicState<LogicStates::CombineBombLogic>();
    runner.RunFrames(30);
    EXPECT_EQ(State(), "COMBINE");

    AnimationManager::AnimCount.Lower();
    runner.RunFrame();
    EXPECT_EQ(trace, (Trace{"COMBINE", "ITEM_CREATE"}));
}

// Every mission done on a settled board: the victory popup, then (as its ceremony starts) the
// bonus state, the clear bombs' pop and the clear popup, after which the turn rests.
TEST_F(WaitUserInputLogicTest, AClearedStageGoesThroughVictoryAndBonusToARestingClear) {
    SettledBoard();
    platform::Log::SetQuiet(true);
    StageManager* stage = StageManager::GetInstance();
    for (const auto& mission : stage->preMissions) mission->count = 0;
    StageManager::CollectAnimCount = 0;

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    ASSERT_EQ(State(), "VICTORY_BOMB");
    EXPECT_TRUE(stage->VictoryLogicShow);
    EXPECT_FALSE(Blocks()->IsSwapAble());

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    EXPECT_EQ(State(), "BONUS_BOMB");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(stage->VictoryPopupShow);
    EXPECT_TRUE(stage->GameClear);
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{"WAITUSERINPUT", "VICTORY_BOMB", "WAITUSERINPUT", "BONUS_BOMB", "POP"}));

    const std::size_t entries = trace.size();
    runner.RunFrames(30);
    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    EXPECT_EQ(trace.size(), entries + 1);
    EXPECT_EQ(State(), "WAITUSERINPUT");
}

TEST_F(WaitUserInputLogicTest, AfterASkippedCeremonyTheWaitingStateMarksTheClearAndStartsNothing) {
    SettledBoard();
    StageManager* stage = StageManager::GetInstance();
    stage->IsSkipOn = true;
    Blocks()->SetIsSwapAble(false);

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    runner.RunFrames(60 * 8);

    EXPECT_TRUE(stage->GameClear);
    EXPECT_EQ(trace, (Trace{"WAITUSERINPUT"}));
    EXPECT_FALSE(Waiting()->hintInfo.has_value());
    EXPECT_FALSE(Blocks()->IsSwapAble());
}

// ---- automatic play ----

// Switches automatic play on (results recorded) for one test and puts everything back after.
class AutoModeScope {
public:
    AutoModeScope() {
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
    }
    ~AutoModeScope() {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
    }
};

TEST_F(WaitUserInputLogicTest, AutomaticPlayOnABoardWithoutAPossibleMoveEndsTheTryAsAFailure) {
    SettledBoard();
    // One colour everywhere: no move, and no shuffle can make one, so the shuffle gives up.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) Paint(column, row, EColor::GREEN);
    AutoModeScope autoMode;
    platform::Log::SetQuiet(true);

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    runner.RunFrames(60);

    EXPECT_FALSE(Waiting()->hintInfo.has_value());
    EXPECT_FALSE(Blocks()->IsSwapAble());
    ASSERT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), 1u);
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo[0]._isChallenge_Count, 1);
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo[0]._isClearCount, 0);
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo[0].RemainMoveCount.empty());
    ASSERT_NE(AutoPlay::TryFailureReason(), nullptr);
    EXPECT_STREQ(AutoPlay::TryFailureReason(), "the shuffle found no possible move");
    EXPECT_EQ(State(), "WAITUSERINPUT");
    EXPECT_TRUE(Tiles()->ShuffleOn);
}

// The last move left no possible move: the shuffle deals a board with one, but no move is left to
// play it, so the try is lost.
TEST_F(WaitUserInputLogicTest, AutomaticPlayWhoseLastMoveLeftNoMoveEndsTheTryAsAFailureAfterTheShuffle) {
    SettledBoard();
    PaintQuietBoard();
    ASSERT_FALSE(Blocks()->HintCheck().has_value());
    StageManager::GetInstance()->PreMoveCount = 0;
    AutoModeScope autoMode;
    platform::Log::SetQuiet(true);

    Logic()->ChangeLogicState<LogicStates::WaitUserInputLogic>();
    ASSERT_TRUE(runner.RunUntil([] { return !Tiles()->ShuffleOn; }, 600)) << "the shuffle never ended";
    runner.RunFrames(2);

    ASSERT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), 1u);
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo[0]._isClearCount, 0);
    EXPECT_EQ(State(), "WAITUSERINPUT");
}

TEST(AutoPlayTest, AStageWithSpecialsInItsSpawnTablePlaysToItsEndTheSameWayForTheSameSeed) {
    // A full screen fed with line, X, rhombus and colour bombs besides four plain colours; the
    // mission asks for a colour that never comes, so the try plays all 20 moves and fails.
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record = boardtest::StageRecord(
        picture, {220000, 220001, 220002, 220003, 30010, 30021, 20032, 20043, 20050});
    record.missions = {990004};
    constexpr int kMaxFrames = 60 * 60 * 20;
    const AutoPlayResult first = AutoPlayLaunch().PlayRecord(record, 5, kMaxFrames);
    const AutoPlayResult second = AutoPlayLaunch().PlayRecord(record, 5, kMaxFrames);

    ASSERT_TRUE(first.ended) << "no result after " << first.frames << " frames";
    ASSERT_EQ(first.book.size(), 1u);
    EXPECT_EQ(first.book[0]._isClearCount, 0);
    EXPECT_EQ(first.movesSpent, 20);
    EXPECT_GT(first.blastFrames, 0);
    EXPECT_GT(first.lightningFrames, 0);
    // Nothing is left running when the try ends.
    EXPECT_EQ(AnimationManager::RainbowCount, 0);

    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.movesLeft, first.movesLeft);
    EXPECT_EQ(second.blastFrames, first.blastFrames);
}

// Odd boards the level check lets through must come to rest and end their tries.
TEST(AutoPlayTest, OddButPlayableBoardsPlayToAResult) {
    for (const char* fixture : {"upward_gravity_start_row_below", "ladder_into_a_hole"}) {
        const StageMapData record = ParseStageMapData(LevelFixtureText(fixture), fixture);
        ASSERT_TRUE(ValidateStageMapData(record, fixture).empty()) << fixture;

        const AutoPlayResult result = AutoPlayLaunch().PlayRecord(record, 3, 60 * 60 * 10);

        ASSERT_TRUE(result.ended) << fixture << ": no result after " << result.frames << " frames";
        EXPECT_EQ(result.movesSpent, 20) << fixture;
    }
}

TEST(AutoPlayTest, StageOnePlaysItselfToARecordedResultAndTheSameSeedGivesTheSameResult) {
    constexpr int kMaxFrames = 60 * 60 * 10;
    const AutoPlayResult first = AutoPlayLaunch().Play(1, 11, kMaxFrames);
    const AutoPlayResult second = AutoPlayLaunch().Play(1, 11, kMaxFrames);

    ASSERT_TRUE(first.ended) << "no result after " << first.frames << " frames";
    ASSERT_EQ(first.book.size(), 1u);
    EXPECT_EQ(first.book[0]._isStage, 1);
    EXPECT_EQ(first.book[0]._isChallenge_Count, 1);
    // A clear records the moves left; a failure records none.
    EXPECT_EQ(first.book[0].RemainMoveCount.size(), static_cast<std::size_t>(first.book[0]._isClearCount));
    EXPECT_GT(first.score, 0);
    EXPECT_GT(first.movesSpent, 0);

    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.movesLeft, first.movesLeft);
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
}

}  // namespace
