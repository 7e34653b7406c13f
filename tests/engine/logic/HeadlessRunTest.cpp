#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnFixture.h"

namespace {

using turntest::Trace;

constexpr int kStageOne = 1;  // a plain stage of the data folder

class HeadlessRunTest : public turntest::TurnFixture {
protected:
    static bool Mentions(const std::string& report, const std::string& text) {
        return report.find(text) != std::string::npos;
    }
};

TEST_F(HeadlessRunTest, APlainStageSettlesFromItsRecordWithinABoundedNumberOfFrames) {
    LoadNumberedStage(kStageOne, 7);

    const HeadlessOutcome outcome = RunHeadless(runner, 600, true);

    EXPECT_TRUE(outcome.settled);
    EXPECT_FALSE(outcome.stalled);
    EXPECT_TRUE(outcome.report.empty()) << outcome.report;
    EXPECT_LE(outcome.frames, 600);
    EXPECT_EQ(trace.front(), "MAPSETTING");
    EXPECT_EQ(trace.back(), "WAITUSERINPUT");
    EXPECT_EQ(Tiles()->TileDictionary().size(), 81u);
}

struct PlayedStage {
    std::vector<std::string> board;
    int frames = 0;
    Trace trace;
};

// One launch of the game on stage one, in its own engine.
class StageLaunch : public turntest::TurnFixture {
public:
    void TestBody() override {}
    PlayedStage Play(std::uint32_t seed) {
        LoadNumberedStage(kStageOne, seed);
        PlayedStage played;
        EXPECT_TRUE(Settle());
        played.board = BoardPicture();
        played.frames = framesRun;
        played.trace = trace;
        return played;
    }
};

TEST(HeadlessReplayTest, TheSameSeedGivesTheSameSettledBoardInTheSameNumberOfFrames) {
    const PlayedStage first = StageLaunch().Play(42);
    const PlayedStage second = StageLaunch().Play(42);

    EXPECT_FALSE(first.board.empty());
    EXPECT_EQ(first.board, second.board);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.trace, second.trace);
}

// Map setting waits for the counter without changing state: the bound on idle time fires.
TEST_F(HeadlessRunTest, TheWatchdogStopsAStateWaitingOnACounterThatIsNeverLoweredAndNamesIt) {
    LoadNumberedStage(kStageOne, 7);
    platform::GameObject::Create("Overlay")->AddComponent<turntest::OverlayStandIn>();  // never lowered

    const HeadlessOutcome outcome = RunHeadless(runner, 6000, true, {.idleSeconds = 2.0, .turnSeconds = 100.0});

    EXPECT_TRUE(outcome.stalled);
    EXPECT_FALSE(outcome.settled);
    EXPECT_NEAR(outcome.frames, 121, 2);  // two simulated seconds after the first frame
    EXPECT_TRUE(Mentions(outcome.report, "no progress")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "state: MAPSETTING")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "held: AnimCount 1\n")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "RainbowCount 0")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "CameraWork.IsMoving false")) << outcome.report;
}

// The cascade keeps cycling through its states while a counter is held: the bound on the whole
// turn fires.
TEST_F(HeadlessRunTest, TheWatchdogStopsACascadeThatNeverComesToRestAndNamesTheCounter) {
    LoadNumberedStage(kStageOne, 7);
    ASSERT_TRUE(Settle());
    AnimationManager::RainbowCount.Raise();  // a lightning whose end never comes
    Logic()->ChangeLogicState<LogicStates::PopLogic>();

    const HeadlessOutcome outcome = RunHeadless(runner, 6000, true, {.idleSeconds = 2.0, .turnSeconds = 5.0});

    EXPECT_TRUE(outcome.stalled);
    EXPECT_LT(outcome.frames, 6000);
    EXPECT_TRUE(Mentions(outcome.report, "has not come to rest in WAITUSERINPUT")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "held: RainbowCount 1\n")) << outcome.report;
}

TEST_F(HeadlessRunTest, ABoardRestingInTheWaitingStateIsNoStall) {
    LoadNumberedStage(kStageOne, 7);

    const HeadlessOutcome outcome = RunHeadless(runner, 1800, false, {.idleSeconds = 1.0, .turnSeconds = 2.0});

    EXPECT_EQ(outcome.frames, 1800);
    EXPECT_FALSE(outcome.stalled);
    EXPECT_TRUE(outcome.settled);
    EXPECT_TRUE(outcome.report.empty());
}

// Automatic play has no player to wait for: resting without the try's result is a stall, and
// once a result is recorded the rest is the try's end.
TEST_F(HeadlessRunTest, AutomaticPlayRestingInTheWaitingStateWithoutAResultIsAStall) {
    LoadNumberedStage(kStageOne, 7);
    ASSERT_TRUE(Settle());
    // Switched on after the waiting state was entered, so it never plays a move.
    EditorAutoModeControll::_isAutoMode = true;

    const HeadlessOutcome stalled = RunHeadless(runner, 600, false, {.idleSeconds = 2.0, .turnSeconds = 100.0});
    const int firstRunFrames = stalled.frames;
    AutoPlay::RecordFailure(kStageOne);
    const HeadlessOutcome ended = RunHeadless(runner, 600, false, {.idleSeconds = 2.0, .turnSeconds = 100.0});
    EditorAutoModeControll::_isAutoMode = false;
    EditorAutoModeControll::_isChallengeInfo.clear();

    EXPECT_TRUE(stalled.stalled);
    EXPECT_NEAR(firstRunFrames, 121, 2);
    EXPECT_TRUE(Mentions(stalled.report, "automatic play rests in WAITUSERINPUT without a result")) << stalled.report;
    EXPECT_FALSE(ended.stalled) << ended.report;
    EXPECT_EQ(ended.frames, 600);
}

TEST_F(HeadlessRunTest, ARunThatMustSettleAndDoesNotReportsWhereItStands) {
    LoadNumberedStage(kStageOne, 7);
    runner.RunFrame();
    Logic()->ChangeLogicState<LogicStates::PopLogic>();
    AnimationManager::AnimCount.Raise();

    const HeadlessOutcome outcome = RunHeadless(runner, 30, true);

    EXPECT_FALSE(outcome.settled);
    EXPECT_FALSE(outcome.stalled);
    EXPECT_TRUE(Mentions(outcome.report, "not settled within 30 frames")) << outcome.report;
    EXPECT_TRUE(Mentions(outcome.report, "AnimCount 1")) << outcome.report;
}

}  // namespace
