// The clear of a stage as the stage progress keeps it: the player's highest stage with its
// arrival-day event, one clear popup however the clear is reached, and the skip's points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/StageFixture.h"
#include "platform/PrefsTestSupport.h"
#include "services/PlayerData.h"

namespace {

using stagetest::Mission;
using stagetest::Record;

std::vector<std::string> arrivals;

class StageClearTest : public stagetest::StageTest {
protected:
    StageClearTest() {
        savedHooks_ = StageManager::clearHooks;
        StageManager::clearHooks = {};
        StageManager::clearHooks.arrivalDay = [](const std::string& stage) { arrivals.push_back(stage); };
        arrivals.clear();
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        MakeHud();
        StartStage(Record(20, {Mission(EID::NORMAL, EColor::RED, 3)}));
    }
    ~StageClearTest() override { StageManager::clearHooks = savedHooks_; }

    platform::testing::ScopedPrefs prefs;
    PlayerData* player = nullptr;

private:
    StageClearHooks savedHooks_;
};

TEST_F(StageClearTest, ANewHighestStageIsStoredAndSendsItsArrivalDayOnce) {
    player->PresentLevel(6);
    StageManager::StageNumber = 7;
    stage->ShowClearPopup();
    stage->ShowClearPopup();
    EXPECT_EQ(player->PresentLevel(), 7);
    EXPECT_EQ(PlayerData::LoadGameInt("PresentLevel", 0), 7);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"7"}));
    EXPECT_EQ(hud->clearPopups.size(), 1u);
    EXPECT_TRUE(stage->GameClear);
}

TEST_F(StageClearTest, ClearingAnAlreadyClearedStageSendsNoArrivalDayAndKeepsTheHighestStage) {
    player->PresentLevel(12);
    StageManager::StageNumber = 7;
    stage->ShowClearPopup();
    EXPECT_EQ(player->PresentLevel(), 12);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(hud->clearPopups.size(), 1u);
}

// A score below the first star still shows the clear (the HUD turns level 0 into one star).
TEST_F(StageClearTest, TheClearPopupTakesTheStarLevelTheScoreReached) {
    stage->AddScore(stage->star2Score);
    stage->SetScoreUI();
    stage->ShowClearPopup();
    EXPECT_EQ(hud->clearPopups, (std::vector<int>{2}));
}

// Four moves left: the skip pays 2000 for each, lights the stars one after the other and opens
// the clear popup once; the waiting state's own clear and a second touch add nothing.
TEST_F(StageClearTest, ASkipWithFourMovesLeftAddsEightThousandAndClearsOnce) {
    stage->PreMoveCount = 4;
    stage->PreScore = 0;
    stage->SkipClearBomb();
    stage->SkipClearBomb();
    stage->ShowClearPopup();
    EXPECT_EQ(stage->PreScore, 8000);
    EXPECT_EQ(stage->PreMoveCount, 4);
    EXPECT_TRUE(stage->IsSkipOn);
    EXPECT_EQ(hud->clearPopups.size(), 1u);
    // 8000 of a 20-move stage passes the first two stars (4000, 8000).
    EXPECT_EQ(hud->stars, (std::vector<int>{0, 1}));
}

}  // namespace
