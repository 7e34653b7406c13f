// The cloud save of the player record over the local game services: a round trip, the result
// popup of every outcome, and saved games that are refused before they replace anything.
#include <gtest/gtest.h>

#include <fstream>

#include "app/templates/PopupTemplates.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/SaveAndLoadLog.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/sdk/games/LocalGameServices.h"
#include "services/GpgsManager.h"
#include "services/GpgsSaveManager.h"
#include "services/PlayerData.h"

using platform::sdk::LocalGameServices;
using platform::sdk::SavedGameStatus;

namespace {

// Drives GpgsSaveManager against game services kept in a temporary folder, and judges each outcome
// by the popup the player would see. The Save and Load helpers start the operation, run a second
// of frames, then read and close the popup, so each call starts with a clear screen. Tests change
// the PlayerData record between a save and a load to tell restored values from local ones. The
// refusal tests edit the text of a good save, write it over the saved game and expect the local
// record to stay as it was. Apart from the checks of signed-out failures, a test must call SignIn
// first.
constexpr const char* kSaveName = "SaveData";

class CloudSaveTest : public ::testing::Test {
protected:
    // The services are installed before the managers are created, and the popup templates are
    // registered before the hub is built, so a result popup can open as soon as a test asks for a
    // save.
    CloudSaveTest() {
        platform::Log::SetQuiet(true);
        services = LocalGameServices::InstallOn(runner, folder.File("games"));
        templates::RegisterPopupTemplates(engine);
        templates::BuildPopupHub();
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        gpgs = platform::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
        cloud = platform::GameObject::Create("GpgsSaveManager")->AddComponent<GpgsSaveManager>();
    }
    // Runs before the members are destroyed, so the global services are detached while the runner
    // and the folder still exist. Quiet logging is global too and is switched back for later
    // tests.
    ~CloudSaveTest() override {
        platform::sdk::GameServices::Install(nullptr);
        platform::Log::SetQuiet(false);
    }

    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    void SignIn() {
        gpgs->LoginGPGS();
        Seconds(1);
        ASSERT_TRUE(gpgs->bLogin);
    }
    void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60) + 1); }
    // The result the popup shows (its index in SaveAndLoadLog::ResultNames), then closes it; -1
    // when no result popup is open.
    int TakeResult() {
        SaveAndLoadLog* log = platform::FindObjectOfType<SaveAndLoadLog>();
        if (!log) return -1;
        int shown = -1;
        // Finds the result by which object is active; an unset entry is skipped, and -1 is
        // returned if none is active.
        for (std::size_t i = 0; i < log->results.size(); ++i)
            if (log->results[i].Get() && log->results[i]->activeSelf()) shown = static_cast<int>(i);
        // Closing the popup and running a frame keeps the next call from reading this result
        // again.
        log->OnClickXButton();
        runner.RunFrame();
        return shown;
    }
    // Returns the popup's index, which tests compare with the manager's result codes. That works
    // only for codes ResultIndex maps to themselves, as it does 0 to 3.
    int Save() {
        cloud->SaveToCloud(kSaveName);
        Seconds(1);
        return TakeResult();
    }
    int Load() {
        cloud->LoadFromCloud(kSaveName);
        Seconds(1);
        return TakeResult();
    }
    // Binary mode keeps the bytes exactly as given, and truncation keeps the tail of a longer old
    // save from surviving behind a shorter one.
    void WriteSavedGame(const std::string& bytes) {
        std::ofstream(services->SavedGamePath(kSaveName), std::ios::binary | std::ios::trunc) << bytes;
    }

    platform::testing::ScopedPrefs prefs;
    platform::testing::TempFolder folder;
    platform::Engine engine;
    // Takes the engine by reference, so the engine must be declared before it.
    platform::Runner runner{engine};
    std::shared_ptr<LocalGameServices> services;
    PlayerData* player = nullptr;
    GpgsManager* gpgs = nullptr;
    GpgsSaveManager* cloud = nullptr;
};

TEST_F(CloudSaveTest, SaveThenLoadBringsTheRecordBackButKeepsPushAndSignIn) {
    SignIn();
    player->Gold(1234);
    player->NumLanguage(9);
    player->SetLevelStartCount(1, 3);
    player->SetLevelStartCount(2, 2);
    player->IsPush(true);
    ASSERT_EQ(Save(), GpgsSaveManager::SaveSuccess);
    EXPECT_NE(cloud->saveString.find("\"_isGpgsLogin\":0"), std::string::npos) << "never the local sign-in";
    // The list starts at stage 1, so stages 1 and 2 give [3,2].
    EXPECT_NE(cloud->saveString.find("\"_levelStarCount\":[3,2]"), std::string::npos);

    // Every value now differs from the save, so each check after the load shows whether the cloud
    // or the local value won. Stage 3 gets its star only now and is not in the saved list.
    player->Gold(5);
    player->NumLanguage(1);
    player->SetLevelStartCount(3, 1);
    player->IsPush(false);
    ASSERT_EQ(Load(), GpgsSaveManager::LoadSuccess);
    EXPECT_EQ(player->Gold(), 1234);
    EXPECT_EQ(player->NumLanguage(), 9);
    EXPECT_EQ(player->GetLevelStartCount(2), 2);
    EXPECT_EQ(player->GetLevelStartCount(3), 1) << "a stage beyond the cloud's stars stays";
    EXPECT_FALSE(player->IsPush());
    EXPECT_TRUE(player->IsGpgsLogin());

    // Everything applied was written through: the next start reads the same record.
    PlayerData* next = platform::GameObject::Create("Next")->AddComponent<PlayerData>();
    next->LoadData();
    EXPECT_EQ(next->Gold(), 1234);
    EXPECT_EQ(next->GetLevelStartCount(1), 3);
}

// The cloud's stars replace the local ones even when lower; stages beyond its array stay.
TEST_F(CloudSaveTest, CloudStarsReplaceTheFirstStagesOnly) {
    SignIn();
    for (int stage = 1; stage <= 3; ++stage) player->SetLevelStartCount(stage, 1);
    ASSERT_EQ(Save(), GpgsSaveManager::SaveSuccess);
    for (int stage = 1; stage <= 5; ++stage) player->SetLevelStartCount(stage, 3);
    ASSERT_EQ(Load(), GpgsSaveManager::LoadSuccess);
    // The save holds [1,1,1] and the local record 3 for five stages, so the load must leave 1, 1,
    // 1, 3, 3.
    for (int stage = 1; stage <= 5; ++stage) EXPECT_EQ(player->GetLevelStartCount(stage), stage <= 3 ? 1 : 3);
}

TEST_F(CloudSaveTest, EveryFailureShowsItsResult) {
    EXPECT_EQ(Save(), GpgsSaveManager::SaveFail) << "not signed in";
    EXPECT_EQ(Load(), GpgsSaveManager::LoadFail) << "no saved-games client before a sign-in";
    SignIn();
    // Both operations open the saved game, so this step is failed once for each; only a save
    // commits and only a load reads.
    services->FailNext(LocalGameServices::Step::Open, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Save(), GpgsSaveManager::SaveFail);
    services->FailNext(LocalGameServices::Step::Open, SavedGameStatus::NetworkError);
    EXPECT_EQ(Load(), GpgsSaveManager::LoadFail);
    services->FailNext(LocalGameServices::Step::Commit, SavedGameStatus::InternalError);
    EXPECT_EQ(Save(), GpgsSaveManager::SaveFail);
    services->FailNext(LocalGameServices::Step::Read, SavedGameStatus::InternalError);
    EXPECT_EQ(Load(), GpgsSaveManager::LoadFail);
    // Relies on every save above having failed. A successful one added earlier would give this
    // load a record to read.
    EXPECT_EQ(Load(), GpgsSaveManager::LoadFail) << "nothing was ever written: empty text";
}

TEST(SaveAndLoadLogTest, EachCodeShowsItsResult) {
    // Pairs of code and expected index. Code 5 moves down to 4, while 4 and the unknown codes -1
    // and 99 fall back to index 3.
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {-1, 3}, {99, 3}};
    for (const auto& c : cases) EXPECT_EQ(SaveAndLoadLog::ResultIndex(c[0]), c[1]) << "code " << c[0];
}

struct BadSave {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // The field text of the saved record that is replaced ("" for the whole file, "half" to cut
    // the file in two), and what replaces it.
    const char* field;
    const char* replacement;
};

// CloudSaveTest takes no parameter itself, so the parameter interface is added here.
class RefusedSavedGameTest : public CloudSaveTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(RefusedSavedGameTest, LeavesTheLocalRecordWhole) {
    const BadSave& c = GetParam();
    SignIn();
    player->Gold(777);
    player->SetLevelStartCount(1, 2);
    // A good save comes first: it provides valid text to edit, so the edit is the only reason for
    // a refusal.
    ASSERT_EQ(Save(), GpgsSaveManager::SaveSuccess);
    std::string saved = cloud->saveString;
    const std::string field = c.field;
    if (field.empty()) {
        saved = c.replacement;
    } else if (field == "half") {
        saved = saved.substr(0, saved.size() / 2);
    } else {
        // Stops the test if the record's text no longer holds the field; without this, replace
        // would throw on a position that was not found.
        ASSERT_NE(saved.find(field), std::string::npos) << saved;
        saved.replace(saved.find(field), field.size(), c.replacement);
    }
    WriteSavedGame(saved);

    // Differs from the saved 777, so a load that applied even part of the file would show in the
    // coins.
    player->Gold(42);
    EXPECT_EQ(Load(), GpgsSaveManager::LoadFail);
    EXPECT_EQ(player->Gold(), 42);
    EXPECT_EQ(player->GetLevelStartCount(1), 2);
    // Checks the stored value as well as the one in memory; -1 would mean that no value was
    // stored.
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", -1), 42);
}

// The field texts depend on the values set in the test body: 777 coins and [2] stars must be
// changed in both places. The edits cover broken text, wrong types, a missing key and values out
// of range; 4294967296 is 2^32, which would become 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Tampered, RefusedSavedGameTest,
    ::testing::Values(BadSave{"Truncated", "half", ""}, BadSave{"NotJson", "", "{\"_gold\": 1000000 oops"},
                      BadSave{"NotAnObject", "", "[1,2,3]"}, BadSave{"NegativeCoins", "\"_gold\":777", "\"_gold\":-5"},
                      BadSave{"FractionalCoins", "\"_gold\":777", "\"_gold\":1.5"},
                      BadSave{"CoinsAsText", "\"_gold\":777", "\"_gold\":\"777\""},
                      BadSave{"CoinsBeyondAnInteger", "\"_gold\":777", "\"_gold\":4294967296"},
                      BadSave{"FlagAsBoolean", "\"_isAdsFree\":0", "\"_isAdsFree\":true"},
                      BadSave{"MissingField", "\"_gold\":777", "\"_goldd\":777"},
                      BadSave{"FourStars", "\"_levelStarCount\":[2]", "\"_levelStarCount\":[4]"},
                      BadSave{"StarsNotAList", "\"_levelStarCount\":[2]", "\"_levelStarCount\":2"},
                      BadSave{"StageBeyondTheLast", "\"_presentLevel\":0", "\"_presentLevel\":2901"},
                      BadSave{"LanguageOutOfRange", "\"_language\":0", "\"_language\":17"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
