// A seeded stage played by its hints to its clear: the victory ceremony, the remaining-move
// missiles, the waves of victory bombs and one clear popup, the same way for the same seed; and
// the skip of the ceremony, which pays the moves left once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/TurnFixture.h"
#include "ingame/popup/ClearPopups.h"
#include "ingame/popup/PopupManager.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"

namespace {

constexpr int kStage = 1;
constexpr std::uint32_t kSeed = 11;
constexpr int kMaxFrames = 60 * 60 * 5;

std::uint64_t Key(platform::ObjectId id) { return (static_cast<std::uint64_t>(id.generation) << 32) | id.slot; }

struct ClearRun {
    turntest::Trace states;
    std::vector<std::string> popups;  // every popup the hub opened, in order
    int frames = 0;
    int score = 0;
    int movesAtVictory = -1;
    int scoreAtVictory = -1;
    int maxMissilesInFlight = 0;
    int clearPopups = 0;
    std::string result;
};

class StageClearPlay : public turntest::TurnFixture {
public:
    void TestBody() override {}
    StageClearPlay() {
        platform::Log::SetQuiet(true);
        AutoPlay::SetPlayHintedMoves(true);
    }
    ~StageClearPlay() override { AutoPlay::SetPlayHintedMoves(false); }

    // Plays until the clear popup has shown for a while; onBonus runs once, in the first frame of
    // the bonus state.
    template <class OnBonus>
    ClearRun Play(OnBonus onBonus) {
        LoadNumberedStage(kStage, kSeed);
        ClearRun run;
        std::set<std::uint64_t> seen;
        std::set<std::uint64_t> clearPopups;
        bool bonusSeen = false;
        int after = -1;
        for (; run.frames < kMaxFrames && after != 0; ++run.frames) {
            runner.RunFrame();
            StageManager* stage = StageManager::GetInstance();
            if (run.movesAtVictory < 0 && stage->VictoryLogicShow) {
                run.movesAtVictory = stage->PreMoveCount;
                run.scoreAtVictory = stage->PreScore;
            }
            if (!bonusSeen && State() == "BONUS_BOMB") {
                bonusSeen = true;
                onBonus(*stage);
            }
            run.maxMissilesInFlight = std::max(run.maxMissilesInFlight, BlockManager::FireworkCount);
            if (PopupManager* hub = PopupManager::Find())
                for (const auto& child : hub->gameObject().children()) {
                    if (seen.insert(Key(child->Id())).second) run.popups.push_back(child->name);
                    if (child->GetComponent<MissionClearPopup>()) clearPopups.insert(Key(child->Id()));
                }
            if (after < 0 && stage->GameClear) after = 180;  // the clear popup's animations play out
            if (after > 0) --after;
        }
        const StageManager* stage = StageManager::GetInstance();
        run.states = trace;
        run.score = stage->PreScore;
        run.clearPopups = static_cast<int>(clearPopups.size());
        run.result = ResultLine(StageResult::Take());
        return run;
    }

private:
    platform::testing::ScopedPrefs prefs_;
};

bool InOrder(const std::vector<std::string>& list, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& item : list)
        if (at < wanted.size() && item == wanted[at]) ++at;
    return at == wanted.size();
}

TEST(StageClearPlayTest, AClearGoesThroughTheCeremonyTheMissilesAndOneClearPopupTheSameWayTwice) {
    const ClearRun first = StageClearPlay().Play([](StageManager&) {});
    const ClearRun second = StageClearPlay().Play([](StageManager&) {});

    ASSERT_GT(first.movesAtVictory, 0) << "the seeded try should clear with moves left";
    EXPECT_TRUE(InOrder(first.states, {"VICTORY_BOMB", "WAITUSERINPUT", "BONUS_BOMB", "POP", "WAITUSERINPUT"}));
    EXPECT_EQ(first.states.back(), "WAITUSERINPUT");
    EXPECT_TRUE(InOrder(first.popups, {"Popup_CongratulationClear", "Popup_MissionClear"}));
    EXPECT_EQ(first.clearPopups, 1);
    EXPECT_GT(first.maxMissilesInFlight, 0);
    // Each move left flew as a missile worth 1500; the waves add their own pops on top.
    EXPECT_GE(first.score, first.scoreAtVictory + 1500 * first.movesAtVictory);
    EXPECT_EQ(first.result.rfind("result: cleared, score " + std::to_string(first.score), 0), 0u) << first.result;

    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.states, first.states);
    EXPECT_EQ(second.popups, first.popups);
}

// Skipped as the bonus state begins: the moves left are paid 2000 each, once; the missiles stop
// paying, no wave starts and the clear popup opens once.
TEST(StageClearPlayTest, ASkippedCeremonyPaysTheMovesLeftOnceAndOpensOneClearPopup) {
    int movesAtSkip = -1;
    int scoreAfterSkip = -1;
    StageClearPlay play;
    const ClearRun run = play.Play([&](StageManager& stage) {
        auto* ceremony = platform::FindObjectOfType<CongratulationClearPopup>();
        ASSERT_NE(ceremony, nullptr);
        movesAtSkip = stage.PreMoveCount;
        const int before = stage.PreScore;
        ceremony->TouchSkipScreen();
        ceremony->TouchSkipScreen();
        scoreAfterSkip = stage.PreScore;
        EXPECT_EQ(scoreAfterSkip, before + 2000 * movesAtSkip);
    });
    ASSERT_GT(movesAtSkip, 0);
    EXPECT_EQ(run.score, scoreAfterSkip);
    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, movesAtSkip);
    EXPECT_EQ(run.clearPopups, 1);
    EXPECT_EQ(run.states.back(), "WAITUSERINPUT");
    EXPECT_EQ(std::count(run.states.begin(), run.states.end(), "BONUS_BOMB"), 1);
}

// ---- the automatic test's next stage ----

struct NextCase {
    const char* name;
    int stage;
    int nowCount;
    std::vector<int> list;
    int next;  // 0: back to the world map
    int nowCountAfter;
    std::vector<int> listAfter;
};
FB_PRINT_CASES_BY(NextCase, name)

class AutoTestNextStage : public ::testing::TestWithParam<NextCase> {};

TEST_P(AutoTestNextStage, AClearMovesTheBatchOnOnlyOnceTheStageHadItsTries) {
    const NextCase& c = GetParam();
    ASSERT_NE(StageManager::clearHooks.nextAutoTestStage, nullptr);
    EditorAutoModeControll::NowCount = c.nowCount;
    EditorAutoModeControll::TestStageList = c.list;
    EXPECT_EQ(StageManager::clearHooks.nextAutoTestStage(c.stage), c.next);
    EXPECT_EQ(EditorAutoModeControll::NowCount, c.nowCountAfter);
    EXPECT_EQ(EditorAutoModeControll::TestStageList, c.listAfter);
    EditorAutoModeControll::NowCount = 0;
    EditorAutoModeControll::TestStageList.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Batches, AutoTestNextStage,
    ::testing::Values(NextCase{"ReplaysWhileTriesRemain", 20, 3, {10, 20, 30}, 20, 4, {10, 20, 30}},
                      NextCase{"MovesToTheFollowingStage", 20, 9, {10, 20, 30}, 30, 0, {10, 20, 30}},
                      NextCase{"TheLastStageEndsTheTest", 30, 9, {10, 20, 30}, 0, 0, {}},
                      NextCase{"ASingleStageGoesOnToTheNextNumber", 20, 9, {20}, 21, 0, {20}},
                      NextCase{"AStageOutsideTheListStays", 25, 9, {10, 20, 30}, 25, 0, {10, 20, 30}}),
    casenames::ByPrint{});

}  // namespace
