/*
 * Tests how automatic play keeps its results: tries are booked per stage, turned into a text
 * report, written to a file, and cleared once that file is written. Further tests cover the
 * one-line text form of a try and its order, the averages of a stage's summary, and the choice of
 * the next stage in a batch. Switches, results and the batch's list are static members of
 * EditorAutoModeControll, so the fixtures put them back to rest around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempPath.h"
#include "editor/AutoTestBatch.h"
#include "editor/EditorAutoLog.h"
#include "editor/EditorAutoModeControll.h"

namespace {

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, which then fails the comparison with the expected report.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The batch's switches and results are process-wide: each test starts and ends with them at rest.
class EditorAutoLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testpath::Temp("autolog");
        // Clears what an aborted earlier run may have left, since a stale report would break the
        // checks that no file exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Reset();
    }
    void TearDown() override {
        Reset();
        std::filesystem::remove_all(folder);
    }
    // Covers only the members these tests change; NowCount and TestStageList are put back by
    // WorldMapBatchTest.
    static void Reset() {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
    }

    std::filesystem::path folder;
};

// The record for stage 12 of the example, then a stage without a clear: its moves list is empty
// and its fails are its tries.
TEST_F(EditorAutoLogTest, AReportHoldsOneBlockPerStageInListOrderWithTheLabelsAsToolsReadThem) {
    // The values are stage, tries, clears and the moves left at each clear. Fails are not stored
    // but worked out as tries minus clears: 9 - 7 = 2 for stage 12 and 4 - 0 = 4 for stage 13.
    // Each entry of the moves list is followed by a comma and a space, the last one too.
    const std::vector<StageChallengeInfo> records = {{12, 9, 7, {3, 0, 5, 2, 1, 4, 6}}, {13, 4, 0, {}}};
    EXPECT_EQ(EditorAutoLog::ReportText(records),
              "Stage : 12\nStageChallengeCount : 9\nStageClearCount : 7\nRamainMoveCount : [3, 0, 5, 2, 1, 4, 6, ]\n"
              "StageFailCount : 2\n\n"
              "Stage : 13\nStageChallengeCount : 4\nStageClearCount : 0\nRamainMoveCount : []\nStageFailCount : 4\n\n");
    EXPECT_EQ(EditorAutoLog::ReportFileName(12), "TestStage 12.json");
}

TEST_F(EditorAutoLogTest, TriesAreBookedOnlyWhileTheBatchRunsAndTheFirstRecordNamesTheReport) {
    EditorAutoModeControll::_isAutoMode = true;
    EditorAutoModeControll::RecordResult(12, true, 3);
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty()) << "automatic play alone books nothing";

    EditorAutoModeControll::_isAutoFull = true;
    // Four bookings give two records. Stage 12 has 3 tries, 2 clears and moves {3, 0}: the cleared
    // try with 0 left is listed, the failed one is not. Its later tries join the existing record
    // although stage 13 came in between, so the order is that of first appearance.
    EditorAutoModeControll::RecordResult(12, true, 3);
    EditorAutoModeControll::RecordResult(13, false, 0);
    EditorAutoModeControll::RecordResult(12, false, 0);
    EditorAutoModeControll::RecordResult(12, true, 0);
    EXPECT_EQ(EditorAutoModeControll::_isStartStage, 12);
    EXPECT_EQ(EditorAutoLog::ReportText(EditorAutoModeControll::_isChallengeInfo),
              EditorAutoLog::ReportText({{12, 3, 2, {3, 0}}, {13, 1, 0, {}}}));
}

TEST_F(EditorAutoLogTest, WritingTheReportReplacesAnOlderFileAndEmptiesTheResults) {
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // WriteReport opens the same path.
    std::ofstream(folder / "TestStage 12.json") << "an older, longer report of an earlier run\n\n\n";
    EditorAutoModeControll::_isStartStage = 12;
    EditorAutoModeControll::_isChallengeInfo = {{12, 2, 1, {4}}};

    std::string error;
    ASSERT_TRUE(EditorAutoLog::WriteReport(folder, &error)) << error;
    EXPECT_EQ(ReadWhole(folder / "TestStage 12.json"),
              "Stage : 12\nStageChallengeCount : 2\nStageClearCount : 1\nRamainMoveCount : [4, ]\nStageFailCount : 1\n\n");
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());

    // Nothing left to report: no file is written.
    EditorAutoModeControll::_isStartStage = 30;
    // Having no results counts as success, so callers need not check for an empty list first. The
    // start stage is changed to 30 so that a wrongly written file could not be mistaken for the
    // earlier report.
    EXPECT_TRUE(EditorAutoLog::WriteReport(folder, &error));
    EXPECT_FALSE(std::filesystem::exists(folder / "TestStage 30.json"));
}

TEST_F(EditorAutoLogTest, AReportThatCannotBeWrittenKeepsTheResultsForTheNextOne) {
    EditorAutoModeControll::_isStartStage = 5;
    EditorAutoModeControll::_isChallengeInfo = {{5, 1, 0, {}}};
    std::string error;
    // WriteReport does not create a missing folder, which gives the test a sure way to make it
    // fail.
    EXPECT_FALSE(EditorAutoLog::WriteReport(folder / "no such folder", &error));
    EXPECT_NE(error.find("TestStage 5.json"), std::string::npos) << error;
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), 1u);

    // The booking adds stage 6 to the record of stage 5 that the failed write left behind. Both go
    // into one file, still named after start stage 5.
    ASSERT_TRUE(BookAndReportStage({{6, 1, true, 2, 100, 50, false, ""}}, folder.string(), &error)) << error;
    EXPECT_EQ(ReadWhole(folder / "TestStage 5.json"), EditorAutoLog::ReportText({{5, 1, 0, {}}, {6, 1, 1, {2}}}));
    EXPECT_FALSE(EditorAutoModeControll::_isAutoFull) << "the batch's booking leaves the switches as they were";
}

TEST(AutoTryTextTest, ATriesResultAndSpecSurviveTheirLineOfTextAndBrokenLinesAreRefused) {
    // Takes the edges of the ranges: the largest 32-bit unsigned number, a negative score, and a
    // failure text with a line break, which comes back as a space.
    const AutoTryResult lost{7, 4294967295u, false, 0, -20, 1234, true, "stalled: watchdog: no progress\nstate: POP"};
    const std::optional<AutoTryResult> back = AutoTryResult::Decode(lost.Encode());
    ASSERT_TRUE(back.has_value()) << lost.Encode();
    EXPECT_EQ(back->failure, "stalled: watchdog: no progress state: POP") << "a result is one line";
    // Only the failure text may change on the way, so it is copied over and the comparison then
    // covers every other field.
    AutoTryResult expected = lost;
    expected.failure = back->failure;
    EXPECT_EQ(*back, expected);
    const AutoTryResult cleared{3, 1, true, 12, 4500, 800, false, ""};
    // An empty failure text must also decode, although nothing then follows the last separator.
    EXPECT_EQ(AutoTryResult::Decode(cleared.Encode()), cleared);

    AutoTryOrder order;
    order.stage = 53;
    order.seed = 99;
    order.maxFrames = 600;
    order.limits = {0.25, 30.0};
    const std::optional<AutoTryOrder> orderBack = AutoTryOrder::Decode(order.Encode());
    ASSERT_TRUE(orderBack.has_value()) << order.Encode();
    EXPECT_EQ(orderBack->stage, 53);
    EXPECT_EQ(orderBack->seed, 99u);
    EXPECT_EQ(orderBack->maxFrames, 600);
    EXPECT_DOUBLE_EQ(orderBack->limits.idleSeconds, 0.25);
    EXPECT_DOUBLE_EQ(orderBack->limits.turnSeconds, 30.0);

    // In turn: no text, no fields, too few fields, a 2 where a yes-or-no field takes 0 or 1, a
    // stage that is not a number, and a wrong leading word.
    for (const char* bad : {"", "try", "try 1 2 3", "try 1 2 2 0 0 0 0 x", "try x 2 1 0 0 0 0 ", "result 1 2 1 0 0 0 0 "})
        EXPECT_FALSE(AutoTryResult::Decode(bad).has_value()) << bad;
    // In turn: no text, too few numbers, a zero in first place, a zero in third place, a negative
    // second number, and one number too many.
    for (const char* bad : {"", "1,2,3", "0,1,600,10000,120000", "1,1,0,10000,120000", "1,-1,600,1,1", "1,1,600,1,1,1"})
        EXPECT_FALSE(AutoTryOrder::Decode(bad).has_value()) << bad;
}

TEST(AutoTryTextTest, AStagesSummaryAveragesMovesLeftOverItsClearsAndTheRestOverEveryTry) {
    // Moves left are averaged over the two clears, (6 + 2) / 2 = 4; the 3 left by the stalled try
    // does not count. Score and frames are taken over all four tries: 3000 / 4 = 750 and 1600 / 4
    // = 400.
    const AutoStageSummary s = AutoStageSummary::Of(
        4, {{4, 1, true, 6, 1000, 300, false, ""}, {4, 2, false, 0, 400, 500, false, "no moves left"},
            {4, 3, true, 2, 1600, 700, false, ""}, {4, 4, false, 3, 0, 100, true, "stalled: ..."}});
    EXPECT_EQ(s.tries, 4);
    EXPECT_EQ(s.clears, 2);
    EXPECT_EQ(s.stalls, 1);
    EXPECT_DOUBLE_EQ(s.averageMovesLeft, 4.0);
    EXPECT_DOUBLE_EQ(s.averageScore, 750.0);
    EXPECT_DOUBLE_EQ(s.averageFrames, 400.0);
    const std::string table = AutoSummaryTable({s});
    EXPECT_NE(table.find("50.0 %"), std::string::npos) << table;
    EXPECT_NE(table.find("4.0"), std::string::npos) << table;
}

}  // namespace

namespace {

// The world-map batch after each result: the stage again while NowCount is below TestCount, then
// the next listed stage; one listed stage goes on to the next stage number.
struct BatchStep {
    const char* name;
    std::vector<int> list;
    int nowCount;
    int current;
    // Empty when the batch has come to its end and there is no stage to go on to.
    std::optional<int> next;
    int nowCountAfter;
    std::vector<int> listAfter;
};

class WorldMapBatchTest : public ::testing::TestWithParam<BatchStep> {
protected:
    // Done in the destructor so that it also happens after a failed check; a list left behind
    // would steer later tests.
    ~WorldMapBatchTest() override {
        EditorAutoModeControll::TestStageList.clear();
        EditorAutoModeControll::NowCount = 0;
    }
};

TEST_P(WorldMapBatchTest, TheBatchReplaysThenMovesOnThroughTheList) {
    const BatchStep& step = GetParam();
    EditorAutoModeControll::TestStageList = step.list;
    EditorAutoModeControll::NowCount = step.nowCount;
    // The call returns the next stage and also changes NowCount and sometimes TestStageList, so
    // both are compared only after it.
    EXPECT_EQ(EditorAutoModeControll::NextWorldMapBatchStage(step.current), step.next);
    EXPECT_EQ(EditorAutoModeControll::NowCount, step.nowCountAfter);
    EXPECT_EQ(EditorAutoModeControll::TestStageList, step.listAfter);
}

// The rows rely on a TestCount of ten, which the test does not set itself. From 3 the count rises
// to 4 and stage 8 is played again; from 9 the tenth try is reached, so the count returns to 0 and
// stage 13 follows. After the last of several stages the list is emptied, while a single listed
// stage 5 leads to 6 and stays listed.
INSTANTIATE_TEST_SUITE_P(
    Steps, WorldMapBatchTest,
    ::testing::Values(BatchStep{"replays_below_the_count", {5, 8, 13}, 3, 8, 8, 4, {5, 8, 13}},
                      BatchStep{"tenth_try_moves_to_the_next_listed", {5, 8, 13}, 9, 8, 13, 0, {5, 8, 13}},
                      BatchStep{"last_listed_empties_the_list", {5, 8, 13}, 9, 13, std::nullopt, 0, {}},
                      BatchStep{"one_listed_goes_on_by_number", {5}, 9, 5, 6, 0, {5}},
                      BatchStep{"unlisted_stage_stays", {5, 8}, 9, 20, 20, 0, {5, 8}},
                      BatchStep{"empty_list_stays", {}, 9, 7, 7, 0, {}}),
    [](const ::testing::TestParamInfo<BatchStep>& info) { return std::string(info.param.name); });

}  // namespace
