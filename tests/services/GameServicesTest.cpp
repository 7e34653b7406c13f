// Game services over the local platform: the sign-in remembered across restarts, and the stage
// and star achievements at their thresholds.
#include <gtest/gtest.h>

#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/sdk/games/LocalGameServices.h"
#include "services/GpgsManager.h"
#include "services/PlayerData.h"

using platform::sdk::LocalGameServices;

namespace {

// One start of the app: a fresh platform session (nobody signed in) over the same profile
// folder and preferences.
struct GamesRun {
    platform::Engine engine;
    // Holds a reference to the engine, so it has to be declared after it and is destroyed before
    // it.
    platform::Runner runner{engine};
    std::shared_ptr<LocalGameServices> services;
    PlayerData* player = nullptr;
    GpgsManager* gpgs = nullptr;

    // The order matters. The platform services are installed before GpgsManager starts, and the
    // record is loaded before InitGPGS, which decides from the stored sign-in flag whether to sign
    // in again. The closing second lets that sign-in finish before the test looks at it.
    explicit GamesRun(const std::string& folder) {
        services = LocalGameServices::InstallOn(runner, folder);
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        gpgs = platform::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
        gpgs->InitGPGS();
        Seconds(1);
    }
    // The installed services are global, so they are taken out before the runner and engine they
    // were installed on are destroyed.
    ~GamesRun() { platform::sdk::GameServices::Install(nullptr); }
    // Counts 60 frames to the second plus one, so a delay of exactly that length has also run out:
    // Seconds(1) is 61 frames.
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }
};

class GameServicesTest : public ::testing::Test {
protected:
    GameServicesTest() { platform::Log::SetQuiet(true); }
    ~GameServicesTest() override { platform::Log::SetQuiet(false); }
    platform::testing::ScopedPrefs prefs;
    platform::testing::TempFolder folder;
    // Built from folder, so it must be declared after it. Every run in a test gets this same path,
    // which is what carries a profile from one start to the next.
    std::string games = folder.File("games");
};

TEST_F(GameServicesTest, TheSignInIsRememberedAcrossRestartsUntilSignOut) {
    {
        GamesRun first(games);
        EXPECT_FALSE(first.gpgs->bLogin) << "never signed in";
        // The queued answer serves one sign-in only; the second LoginGPGS below finds nothing
        // queued and succeeds.
        first.services->QueueSignIn(LocalGameServices::SignIn::Cancel);
        first.gpgs->LoginGPGS();
        first.Seconds(1);
        EXPECT_FALSE(first.gpgs->bLogin);
        EXPECT_FALSE(first.player->IsGpgsLogin()) << "a cancelled sign-in changes nothing";
        first.gpgs->LoginGPGS();
        first.Seconds(1);
        EXPECT_TRUE(first.gpgs->bLogin);
        EXPECT_EQ(first.gpgs->GetNameGPGS(), "Player");
    }
    {
        // The first run has been destroyed at the end of its block, so this sign-in can only come
        // from what was stored.
        GamesRun second(games);
        EXPECT_TRUE(second.gpgs->bLogin) << "signed in again by itself";
        // Signing out also clears the stored flag, and that is why the third run starts signed
        // out.
        second.gpgs->LogoutGPGS();
        EXPECT_FALSE(second.player->IsGpgsLogin());
    }
    GamesRun third(games);
    EXPECT_FALSE(third.gpgs->bLogin);
    EXPECT_FALSE(third.gpgs->GetNameGPGS().has_value());
}

// One career and how many achievements of each kind it should unlock. Achievements unlock in order
// of their thresholds, so a count of 3 means indexes 0 to 2 and no others.
struct ThresholdCase {
    const char* name;
    int stage;
    int starsPerStage;  // on stages 1 to stage
    int stageAchievements;
    int starAchievements;
};

class AchievementTest : public GameServicesTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Every reached threshold is reported, and nothing above it; the leaderboard holds the stage.
TEST_P(AchievementTest, UnlockAtTheirThresholds) {
    const ThresholdCase& c = GetParam();
    GamesRun run(games);
    run.gpgs->LoginGPGS();
    run.Seconds(1);
    // Stored as a long career leaves them, then read back as at a start.
    PlayerData::SaveGameInt("PresentLevel", c.stage);
    for (int stage = 1; stage <= c.stage; ++stage)
        PlayerData::SaveGameInt(PlayerData::StarKeyPrefix + std::to_string(stage), c.starsPerStage);
    run.player->LoadData();
    run.gpgs->UpdateRecord();
    run.Seconds(0.1);

    for (std::size_t i = 0; i < GpgsManager::StageThresholds.size(); ++i)
        EXPECT_EQ(run.services->IsUnlocked(run.gpgs->stageAchievementIds[i]), static_cast<int>(i) < c.stageAchievements)
            << "stage achievement " << i + 1;
    for (std::size_t i = 0; i < GpgsManager::StarThresholds.size(); ++i)
        EXPECT_EQ(run.services->IsUnlocked(run.gpgs->starAchievementIds[i]), static_cast<int>(i) < c.starAchievements)
            << "star achievement " << i + 1;
    EXPECT_EQ(run.services->BestScore(run.gpgs->leaderboardId), c.stage);
}

// The total of stars is stage times stars per stage: 120 x 2 is 240 and unlocks the first star
// achievement. Stages 9 and 10 lie on either side of the first stage threshold, and 299 and 300 on
// either side of the fourth.
INSTANTIATE_TEST_SUITE_P(Thresholds, AchievementTest,
                         ::testing::Values(ThresholdCase{"Stage9", 9, 3, 0, 0}, ThresholdCase{"Stage10", 10, 1, 1, 0},
                                           ThresholdCase{"Stage120With240Stars", 120, 2, 3, 1},
                                           ThresholdCase{"Stage299With299Stars", 299, 1, 3, 1},
                                           ThresholdCase{"Stage300With900Stars", 300, 3, 4, 5},
                                           ThresholdCase{"Stage1000With3000Stars", 1000, 3, 7, 7},
                                           ThresholdCase{"Stage2900With8700Stars", 2900, 3, 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServicesTest, AchievementsOfASignedOutPlayerAreDroppedAndTheScreensAskForASignIn) {
    GamesRun run(games);
    // Setting the stage while signed out reports nothing, and the report is not queued for later:
    // the list is still empty after the sign-in that follows.
    run.player->PresentLevel(50);
    run.gpgs->ShowAchievementUI();
    run.Seconds(1);
    EXPECT_TRUE(run.services->unlocked().empty());
    EXPECT_TRUE(run.gpgs->bLogin) << "the screen started a sign-in";
    // The request made before the sign-in is carried out once the sign-in succeeds, so the player
    // need not ask again.
    EXPECT_EQ(run.services->achievementScreens, 1);
    run.gpgs->ShowLeaderboardUI();
    EXPECT_EQ(run.services->leaderboardScreens, 2) << "a signed-in player's request reaches the platform twice";
    // Stage 50 reaches the second threshold. The achievement dropped earlier has been reported by
    // the time the leaderboard is asked for.
    EXPECT_TRUE(run.services->IsUnlocked(run.gpgs->stageAchievementIds[1]));
}

}  // namespace
