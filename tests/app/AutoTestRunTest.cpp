/*
 * Plays small batches through app::RunAutoTest and checks the exit code, the summary, the log and
 * the report files. The fixture's Run gives each batch its own folder and program, then gathers
 * all it left in a BatchRun that two runs can be compared by. SmallBatch holds the options the
 * tests start from and change. The folders list both numbers the folders and tells TearDown what
 * to delete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "TempPath.h"
#include "app/AutoTestRun.h"

namespace {

// Every try is played by the program itself, in a process of its own.
struct BatchRun {
    int exitCode = -1;
    std::string summary;
    std::string log;
    std::map<std::string, std::string> reports;  // file name -> contents
};

class AutoTestRunTest : public ::testing::Test {
protected:
    // gtest calls this also when an ASSERT ended the test early, so a failed test leaves no
    // folders either.
    void TearDown() override {
        for (const std::filesystem::path& folder : folders) std::filesystem::remove_all(folder);
    }

    BatchRun Run(app::AutoTestOptions options) {
        // The number is the count of folders so far, so the first batch of a test gets autotest_0
        // and the second autotest_1. This holds only while each run adds its folder to the list.
        const std::filesystem::path folder = testpath::Temp("autotest_" + std::to_string(folders.size()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        folders.push_back(folder);
        options.outFolder = folder.string();
        // Replaces whatever program the caller set; a test that needs another one has to call
        // RunAutoTest itself.
        options.program = FIZZLE_PROGRAM;
        std::ostringstream out, log;
        BatchRun run;
        run.exitCode = app::RunAutoTest(options, out, log);
        run.summary = out.str();
        run.log = log.str();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Binary mode keeps line ends as written, so reports are compared byte for byte.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            run.reports[entry.path().filename().string()] = text.str();
        }
        return run;
    }

    static app::AutoTestOptions SmallBatch() {
        app::AutoTestOptions options;
        options.firstStage = 1;
        options.lastStage = 3;
        options.tries = 2;
        options.seed = 5;
        return options;
    }

    std::vector<std::filesystem::path> folders;
};

TEST_F(AutoTestRunTest, TheSameBatchGivesTheSameReportsAgainAndWithAnyNumberOfJobs) {
    const BatchRun first = Run(SmallBatch());
    const BatchRun again = Run(SmallBatch());
    app::AutoTestOptions wide = SmallBatch();
    wide.jobs = 3;
    const BatchRun sideBySide = Run(wide);

    ASSERT_EQ(first.exitCode, 0) << first.log;
    // One report for each stage, not for each try. The check is fatal because at() below throws
    // when a name is missing.
    ASSERT_EQ(first.reports.size(), 3u) << first.log;
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string& report = first.reports.at("TestStage " + std::to_string(stage) + ".json");
        // rfind from position 0 matches only at the start. The lines after the try count depend on
        // how the games went and are not fixed here.
        EXPECT_EQ(report.rfind("Stage : " + std::to_string(stage) + "\nStageChallengeCount : 2\n", 0), 0u) << report;
    }
    EXPECT_EQ(again.reports, first.reports);
    EXPECT_EQ(again.summary, first.summary);
    EXPECT_EQ(sideBySide.exitCode, 0) << sideBySide.log;
    // The map is ordered by file name, so the order in which the folder lists its files doesn't
    // matter. The equal summary also shows that the order in which side-by-side tries finish must
    // not reach the output.
    EXPECT_EQ(sideBySide.reports, first.reports);
    EXPECT_EQ(sideBySide.summary, first.summary);
}

// With the watchdog's idle limit at nothing, every try stalls at once: each is booked as a lost
// try with its reason, and the batch goes on to the next try and the next stage.
TEST_F(AutoTestRunTest, AStalledTryCountsAsLostWithItsReasonAndTheBatchGoesOn) {
    app::AutoTestOptions options = SmallBatch();
    options.lastStage = 2;
    options.jobs = 2;
    options.limits.idleSeconds = 0.0;
    const BatchRun run = Run(options);

    EXPECT_EQ(run.exitCode, 0) << run.log;
    // The whole report is fixed here because no try can be cleared: 0 clears, an empty list and 2
    // fails for 2 tries.
    EXPECT_EQ(run.reports.at("TestStage 1.json"),
              "Stage : 1\nStageChallengeCount : 2\nStageClearCount : 0\nRamainMoveCount : []\nStageFailCount : 2\n\n");
    EXPECT_EQ(run.reports.count("TestStage 2.json"), 1u);
    EXPECT_NE(run.summary.find("stage 2, seed 6: stalled: watchdog:"), std::string::npos) << run.summary;
    EXPECT_NE(run.log.find("stage 1, seed 5: stalled"), std::string::npos) << run.log;
}

// A worker that hands nothing back (here a program that is not the game) is a lost try too.
TEST_F(AutoTestRunTest, ATryWhoseProcessGivesNoResultIsLostAndNamesWhy) {
    app::AutoTestOptions options = SmallBatch();
    options.lastStage = 1;
    options.program = "/bin/false";
    std::ostringstream out, log;
    const std::filesystem::path folder = testpath::Temp("autotest_false");
    std::filesystem::create_directories(folder);
    folders.push_back(folder);
    options.outFolder = folder.string();
    // Lost tries are a result, not an error of the batch, so the exit code stays 0.
    EXPECT_EQ(app::RunAutoTest(options, out, log), 0);
    EXPECT_NE(out.str().find("stage 1, seed 5: the try's process ended with exit code 1"), std::string::npos)
        << out.str();
    EXPECT_TRUE(std::filesystem::exists(folder / "TestStage 1.json"));
}

TEST_F(AutoTestRunTest, StagesBeyondTheDataPlayNothingAndSayWhichStagesThereAre) {
    app::AutoTestOptions options = SmallBatch();
    // One past the last stage with data, so lastStage - 1 below is the number the message must
    // give.
    options.lastStage = app::LastStageWithLevelFile() + 1;
    const BatchRun run = Run(options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("holds level files for stages 1 to " + std::to_string(options.lastStage - 1)),
              std::string::npos)
        << run.log;
    // Stages 1 up to the last one do have data, yet the whole range is refused before a report is
    // written.
    EXPECT_TRUE(run.reports.empty());
}

}  // namespace
