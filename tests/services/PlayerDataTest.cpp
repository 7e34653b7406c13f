/*
 * Checks the player's record: what it holds before and after a load, what each setter stores, and
 * what survives a restart. One table, kFields, describes every stored field through its property,
 * and most tests run over it instead of naming fields. A setter writes through at once, LoadData
 * reads back only the fields marked as kept, and SaveAllData writes that same set. The first group
 * uses a temporary store, while the restart group opens a real file, once for each launch. Key
 * strings and random state are static and are restored after each test that may change them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "services/EncryptedPlayerPrefs.h"
#include "services/PlayerData.h"

namespace {

using platform::GameObject;
using platform::Prefs;
using platform::testing::ScopedPrefs;
using platform::testing::TempFolder;

// One stored field of the record, reached through its property.
struct Field {
    // The name in the store. It usually equals the property's name, but NumLanguage is stored as
    // Language.
    const char* key;
    // The value after LoadData on an empty store, which is not the value before it: boosters are 0
    // until the load makes them 3.
    int firstLaunch;
    // False for the run-only stamps: their setters write them, but LoadData does not read them and
    // SaveAllData leaves them out.
    bool keptAcrossLaunches;
    // Flags pass through int as well, so one table can hold both kinds: any value but 0 sets a
    // flag, and the getter gives 1 or 0.
    void (*set)(PlayerData&, int);
    int (*get)(const PlayerData&);
};

// The property is an overloaded pair under one name, Name(v) to set and Name() to read, and the
// macro wraps both in lambdas that fit the table's function pointers.
#define INT_FIELD(Name, key, firstLaunch, kept)                                                                       \
    Field {                                                                                                           \
        key, firstLaunch, kept, [](PlayerData& p, int v) { p.Name(v); }, [](const PlayerData& p) { return p.Name(); } \
    }
// Takes no kept argument, because every flag in the table survives a restart.
#define FLAG_FIELD(Name, key, firstLaunch)                                    \
    Field {                                                                   \
        key, firstLaunch, true, [](PlayerData& p, int v) { p.Name(v != 0); }, \
            [](const PlayerData& p) { return p.Name() ? 1 : 0; }              \
    }

// A property left out of this table is not covered by the loops below, so a new stored field needs
// a row here. Nine rows are run-only: the roulette's hour, minute and second, and the six world
// map stamps.
const std::vector<Field> kFields = {
    INT_FIELD(PresentLevel, "PresentLevel", 0, true),
    INT_FIELD(Gold, "Gold", 0, true),
    INT_FIELD(ItemHammer, "ItemHammer", 3, true),
    INT_FIELD(ItemCross, "ItemCross", 3, true),
    INT_FIELD(ItemBomb, "ItemBomb", 3, true),
    INT_FIELD(ItemColor, "ItemColor", 3, true),
    INT_FIELD(DailyYear, "DailyYear", 0, true),
    INT_FIELD(DailyMonth, "DailyMonth", 0, true),
    INT_FIELD(DailyDay, "DailyDay", 0, true),
    INT_FIELD(RouletteYear, "RouletteYear", 0, true),
    INT_FIELD(RouletteMonth, "RouletteMonth", 0, true),
    INT_FIELD(RouletteDay, "RouletteDay", 0, true),
    INT_FIELD(RouletteHour, "RouletteHour", 0, false),
    INT_FIELD(RouletteMinute, "RouletteMinute", 0, false),
    INT_FIELD(RouletteSecond, "RouletteSecond", 0, false),
    INT_FIELD(WorldMapYear, "WorldMapYear", 0, false),
    INT_FIELD(WorldMapMonth, "WorldMapMonth", 0, false),
    INT_FIELD(WorldMapDay, "WorldMapDay", 0, false),
    INT_FIELD(WorldMapHour, "WorldMapHour", 0, false),
    INT_FIELD(WorldMapMinute, "WorldMapMinute", 0, false),
    INT_FIELD(WorldMapSecond, "WorldMapSecond", 0, false),
    INT_FIELD(WeeklyXDay, "WeeklyXDay", 0, true),
    INT_FIELD(RateUsYear, "RateUsYear", 0, true),
    INT_FIELD(RateUsMonth, "RateUsMonth", 0, true),
    INT_FIELD(RateUsDay, "RateUsDay", 0, true),
    INT_FIELD(NotificationYear, "NotificationYear", 0, true),
    INT_FIELD(NotificationMonth, "NotificationMonth", 0, true),
    INT_FIELD(NotificationDay, "NotificationDay", 0, true),
    INT_FIELD(NotificationHour, "NotificationHour", 0, true),
    INT_FIELD(FaceBookYear, "FaceBookYear", 0, true),
    INT_FIELD(FaceBookMonth, "FaceBookMonth", 0, true),
    INT_FIELD(FaceBookDay, "FaceBookDay", 0, true),
    INT_FIELD(MoreGameYear, "MoreGameYear", 0, true),
    INT_FIELD(MoreGameMonth, "MoreGameMonth", 0, true),
    INT_FIELD(MoreGameDay, "MoreGameDay", 0, true),
    INT_FIELD(DailyBonusYear, "DailyBonusYear", 0, true),
    INT_FIELD(DailyBonusMonth, "DailyBonusMonth", 0, true),
    INT_FIELD(DailyBonusDay, "DailyBonusDay", 0, true),
    FLAG_FIELD(IsPlayBGM, "IsPlayBGM", 1),
    FLAG_FIELD(IsPlaySFX, "IsPlaySFX", 1),
    FLAG_FIELD(IsPush, "IsPush", 1),
    FLAG_FIELD(IsAdsFree, "IsAdsFree", 0),
    INT_FIELD(NumLanguage, "Language", 0, true),
    FLAG_FIELD(IsTermsOfUse_KR, "IsTermsOfUse_KR", 0),
    FLAG_FIELD(IsTermsOfUse_EU, "IsTermsOfUse_EU", 0),
    FLAG_FIELD(IsRateUs, "IsRateUs", 0),
    FLAG_FIELD(IsDailyRoulette, "IsDailyRoulette", 0),
    FLAG_FIELD(IsAdsRoulette, "IsAdsRoulette", 0),
    FLAG_FIELD(IsGpgsLogin, "IsGpgsLogin", 0),
};

#undef INT_FIELD
#undef FLAG_FIELD

// Tells a flag by its key beginning with Is. The search is held to position 0, and a number stored
// under such a key would be treated as a flag.
bool IsFlag(const Field& f) { return std::string(f.key).rfind("Is", 0) == 0; }

// A value for each field that differs from its first-launch value: flags flipped, numbers unique.
int ChangedValue(std::size_t index, const Field& f) {
    if (IsFlag(f)) return f.firstLaunch == 1 ? 0 : 1;
    // The index makes each number unique, so two properties that shared a key or a member would be
    // noticed: PresentLevel gets 100 and ItemHammer 102. All of them also differ from the
    // first-launch values 0 and 3.
    return 100 + static_cast<int>(index);
}

// Needs a living engine, because the object is created in its current scene. It does not load the
// record, so each test decides when that happens.
PlayerData* AddRecord() { return GameObject::Create("PlayerData")->AddComponent<PlayerData>(); }

class PlayerDataTest : public platform::testing::EngineTest {
protected:
    // Each write draws a key string from the shared random source, so the state is kept here and
    // put back at the end.
    PlayerDataTest() : savedRandom(platform::Random::GetState()) {}
    ~PlayerDataTest() override {
        EncryptedPlayerPrefs::SetKeys(PrefsIntegrityKeys{}.keys);
        platform::Random::SetState(savedRandom);
    }

    ScopedPrefs prefs;
    platform::Random::State savedRandom;
};

TEST_F(PlayerDataTest, FirstLaunchGivesThreeOfEachBoosterSoundAndPushOnAndEverythingElseZero) {
    PlayerData* player = AddRecord();
    player->LoadData();
    for (const Field& f : kFields) EXPECT_EQ(f.get(*player), f.firstLaunch) << f.key;
    EXPECT_TRUE(player->LevelStarCount().empty());
    EXPECT_EQ(player->GetTotalStarCount(), 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(PlayerDataTest, BeforeTheLoadOnlySoundAndPushAreOn) {
    // The sound and push flags start on in the object itself, so sound is not off in the moments
    // before the record is loaded.
    PlayerData* player = AddRecord();
    for (const Field& f : kFields) {
        bool on =
            std::string(f.key) == "IsPlayBGM" || std::string(f.key) == "IsPlaySFX" || std::string(f.key) == "IsPush";
        EXPECT_EQ(f.get(*player), on ? 1 : 0) << f.key;
    }
}

TEST_F(PlayerDataTest, RecordIsReachedThroughItsSceneObject) {
    // No record is made on demand: the lookup gives null until a scene object carries one.
    EXPECT_EQ(PlayerData::GetInstance(), nullptr);
    PlayerData* player = AddRecord();
    EXPECT_EQ(PlayerData::GetInstance(), player);
}

// Each property writes its own key through the integrity check as soon as it is set.
TEST_F(PlayerDataTest, EverySetterWritesItsFieldThroughUnderTheFieldsKey) {
    PlayerData* player = AddRecord();
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const Field& f = kFields[i];
        int value = ChangedValue(i, f);
        f.set(*player, value);
        EXPECT_EQ(f.get(*player), value) << f.key;
        // Read through the integrity layer with a default of -1, which no test value equals, so a
        // missing entry or a failed check cannot pass.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(f.key, -1), value) << f.key;
    }
}

TEST_F(PlayerDataTest, FlagStoredAsTwoWithAMatchingCheckReadsAsOff) {
    // The check is valid here, so this is about the meaning of the value: only exactly 1 is on.
    // IsPlayBGM reads as off although its default is on, which shows that the default was not
    // used.
    EncryptedPlayerPrefs::SetInt("IsPlayBGM", 2);
    EncryptedPlayerPrefs::SetInt("IsAdsFree", 2);
    PlayerData* player = AddRecord();
    player->LoadData();
    EXPECT_FALSE(player->IsPlayBGM());
    EXPECT_FALSE(player->IsAdsFree());
}

TEST_F(PlayerDataTest, GoldWhoseCheckDoesNotMatchReadsAsNoCoins) {
    EncryptedPlayerPrefs::SetInt("Gold", 5000);
    EncryptedPlayerPrefs::SetInt("ItemBomb", 9);
    // Changes the bare value and leaves the check made for 5000, so the load falls back to the
    // default of 0 coins.
    Prefs().SetInt("Gold", 999999);
    Prefs().SetInt("ItemBomb", 99);
    PlayerData* player = AddRecord();
    player->LoadData();
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(player->ItemBomb(), 3) << "a booster count falls back to its own default";
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << "the player sees nothing";
    EXPECT_EQ(platform::Log::WarningCount(), 2) << "the log names each key once";
}

// What the load makes of one field in each state of the store: only a value with its matching
// check counts, and only a half-stored field is worth a warning.
TEST_F(PlayerDataTest, AFieldReadsItsValueOnlyWithItsCheckAndWarnsOnlyWhenHalfStored) {
    struct Case {
        const char* state;
        bool value;
        bool check;
        int bombs;
        int warnings;
    };
    const Case cases[] = {
        {"nothing stored", false, false, 3, 0},
        {"value and check", true, true, 9, 0},
        {"value without check", true, false, 3, 1},
        {"check without value", false, true, 3, 1},
    };
    // One record serves all four cases, so each load must also replace what the case before it
    // left in the members.
    PlayerData* player = AddRecord();
    for (const Case& c : cases) {
        // Every case gets an empty store of its own, and the earlier one returns when the round
        // ends.
        ScopedPrefs fresh;
        // Writes the whole entry first, and the lines below then take parts away. The key index
        // always stays behind, so the first case also shows that a leftover index alone causes no
        // warning.
        EncryptedPlayerPrefs::SetInt("ItemBomb", 9);
        if (!c.value) Prefs().DeleteKey("ItemBomb");
        if (!c.check) Prefs().DeleteKey("ItemBomb" + EncryptedPlayerPrefs::CheckSuffix);
        // The counter runs on through the cases, so only the difference belongs to this one.
        const int warningsBefore = platform::Log::WarningCount();
        player->LoadData();
        EXPECT_EQ(player->ItemBomb(), c.bombs) << c.state;
        EXPECT_EQ(platform::Log::WarningCount() - warningsBefore, c.warnings) << c.state;
    }
}

// Only keys of the form Star_Level<stage> are star entries; near misses are not read as stages.
TEST_F(PlayerDataTest, StarEntriesAreReadOnlyUnderTheirOwnKeys) {
    EncryptedPlayerPrefs::SetInt("Star_Level7", 2);
    EncryptedPlayerPrefs::SetInt("Star_Level2900", 3);
    // Padded with zeros: it must not be taken for stage 8, or two keys could claim the same stage.
    EncryptedPlayerPrefs::SetInt("Star_Level0008", 1);
    EncryptedPlayerPrefs::SetInt("Star_Level9x", 1);
    // One past the last stage, 2900, which is itself accepted above.
    EncryptedPlayerPrefs::SetInt("Star_Level2901", 1);
    EncryptedPlayerPrefs::SetInt("Star_Level-3", 1);
    PlayerData* player = AddRecord();
    player->LoadData();
    EXPECT_EQ(player->GetLevelStartCount(7), 2);
    EXPECT_EQ(player->GetLevelStartCount(2900), 3);
    EXPECT_EQ(player->GetLevelStartCount(8), 0);
    EXPECT_EQ(player->GetLevelStartCount(9), 0);
    // 2 + 3 from stages 7 and 2900. Any near miss let in would raise the sum, even under a stage
    // not asked about here.
    EXPECT_EQ(player->GetTotalStarCount(), 5);
}

TEST_F(PlayerDataTest, StarsKeepTheBestResultOfAStage) {
    PlayerData* player = AddRecord();
    player->SetLevelStartCount(4, 2);
    player->SetLevelStartCount(4, 3);
    // A worse result after a better one; both the record and the store must stay at 3.
    player->SetLevelStartCount(4, 1);
    EXPECT_EQ(player->GetLevelStartCount(4), 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level4", -1), 3);
    EXPECT_EQ(player->GetLevelStartCount(5), 0);
}

TEST_F(PlayerDataTest, RecordingStarsRewritesEveryEntryOfTheTable) {
    PlayerData* player = AddRecord();
    // Gives stages 1 to 5 the stars 2, 3, 1, 2 and 3.
    for (int stage = 1; stage <= 5; ++stage) player->SetLevelStartCount(stage, 1 + stage % 3);
    // Damages two entries in the store only. The table in memory still holds them, so the next
    // recorded result can restore both.
    Prefs().DeleteKey("Star_Level2");
    Prefs().SetInt("Star_Level5", 0);

    player->SetLevelStartCount(1, 1);  // lower than the entry: nothing changes but the rewrite

    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level2", -1), 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level5", -1), 3);
    // The single star for stage 1 did not lower its 2, and the sum of 11 matches the table from
    // before the damage.
    EXPECT_EQ(player->GetTotalStarCount(), 2 + 3 + 1 + 2 + 3);
}

TEST_F(PlayerDataTest, StarEntriesAreKeyedByTheStageNumberWithoutLeadingZeros) {
    PlayerData* player = AddRecord();
    player->SetLevelStartCount(7, 2);
    player->SetLevelStartCount(1500, 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level7", -1), 2);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level1500", -1), 1);
    // A padded key would not be read as a star entry by the load, so stars stored that way would
    // be lost at the next start.
    EXPECT_FALSE(Prefs().HasKey("Star_Level0007"));
}

// Save-all writes the fields the load reads, and leaves the run-only stamps alone.
TEST_F(PlayerDataTest, SaveAllWritesEveryKeptFieldAndStarButNotTheRunOnlyStamps) {
    PlayerData* player = AddRecord();
    for (std::size_t i = 0; i < kFields.size(); ++i) kFields[i].set(*player, ChangedValue(i, kFields[i]));
    player->SetLevelStartCount(1, 3);
    player->SetLevelStartCount(2, 2);

    // The setters above have already written to the first store. An empty one takes its place, so
    // whatever is found afterwards comes from SaveAllData alone.
    ScopedPrefs fresh;
    player->SaveAllData();

    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const Field& f = kFields[i];
        if (f.keptAcrossLaunches)
            EXPECT_EQ(EncryptedPlayerPrefs::GetInt(f.key, -1), ChangedValue(i, f)) << f.key;
        else
            EXPECT_FALSE(Prefs().HasKey(f.key)) << f.key;
    }
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level1", -1), 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Star_Level2", -1), 2);
}

TEST_F(PlayerDataTest, StoredTextRoundTripsAndATamperedOneReadsEmpty) {
    PlayerData::SaveGameString("StartDay", "2024-05-01 00:00:00");
    EXPECT_EQ(PlayerData::LoadGameString("StartDay"), "2024-05-01 00:00:00");
    // The text changes while the check stays, so the read gives the empty default and not the
    // edited date.
    Prefs().SetString("StartDay", "2020-01-01 00:00:00");
    EXPECT_EQ(PlayerData::LoadGameString("StartDay"), "");
}

// The key strings set on the scene object are the ones every later check uses.
TEST_F(PlayerDataTest, KeyStringsSetOnTheSceneObjectAreInstalledWhenTheRecordWakes) {
    engine.RegisterScene("LoadScene", [](platform::Scene&) {
        PlayerData* player = GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        // Set while the scene is being built, before the record wakes and hands the strings to
        // EncryptedPlayerPrefs. Every write after that uses them.
        player->integrityKeys = {"Ab3dEf6h", "Jk9mNp2q", "rstuvwx", "yzabcde", "fghijkl"};
    });
    engine.LoadSceneNow("LoadScene");
    PlayerData* player = PlayerData::GetInstance();
    ASSERT_NE(player, nullptr);
    player->Gold(250);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 250);

    // With the default strings back the value no longer passes, which proves that it was written
    // with the scene's strings and not with the defaults.
    EncryptedPlayerPrefs::SetKeys(PrefsIntegrityKeys{}.keys);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), -1);
}

// --- across launches, through a real file ---

class PlayerDataRestartTest : public ::testing::Test {
protected:
    PlayerDataRestartTest() { platform::Log::ResetErrorCount(); }
    // The path is a process-wide setting; the empty one clears it before the temporary folder
    // goes.
    ~PlayerDataRestartTest() override {
        platform::PreferencePath::Set("");
        platform::Log::SetQuiet(false);
    }

    // One launch of the game: an engine, the store opened from its configured file, the record
    // loaded. Everything is destroyed again when fn returns.
    template <class Fn>
    void Launch(Fn&& fn) {
        // Starts with no store open, so that the first access has to open one from the configured
        // path. It is the first local and therefore the last destroyed, after the engine and the
        // record.
        ScopedPrefs closed(nullptr);
        // Must be set before anything touches the preferences, since the path is used when the
        // store is opened.
        platform::PreferencePath::Set(path);
        platform::Engine engine;
        PlayerData* player = AddRecord();
        player->LoadData();
        fn(*player);
    }

    TempFolder folder;
    // Lies in a subfolder that does not exist yet, so a first launch has to create the folder as
    // well as the file.
    std::string path = folder.File("fizzlebramble/preferences.db");
};

TEST_F(PlayerDataRestartTest, EverythingKeptIsBackAfterARestartAndTheRunOnlyStampsReadZero) {
    ASSERT_TRUE(folder.ok());
    // Stages with gaps between them, up to the last one, 2900. The load has to find star entries
    // that do not follow on from each other.
    const std::vector<int> starredStages = {1, 2, 3, 1500, 2899, 2900};
    Launch([&](PlayerData& player) {
        for (std::size_t i = 0; i < kFields.size(); ++i) kFields[i].set(player, ChangedValue(i, kFields[i]));
        // Gives 1 to 3 stars by stage: stage 3 gets 1, stage 2899 gets 2 and stage 2900 gets 3.
        for (int stage : starredStages) player.SetLevelStartCount(stage, 1 + stage % 3);
    });

    Launch([&](PlayerData& player) {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const Field& f = kFields[i];
            EXPECT_EQ(f.get(player), f.keptAcrossLaunches ? ChangedValue(i, f) : 0) << f.key;
            // The run-only stamps were written through all the same; they are just not read back.
            EXPECT_EQ(EncryptedPlayerPrefs::GetInt(f.key, -1), ChangedValue(i, f)) << f.key;
        }
        // The size is compared too, so an entry invented for a stage without stars would also be
        // noticed.
        EXPECT_EQ(player.LevelStarCount().size(), starredStages.size());
        for (int stage : starredStages) EXPECT_EQ(player.GetLevelStartCount(stage), 1 + stage % 3) << stage;
    });
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
}

TEST_F(PlayerDataRestartTest, FirstLaunchOnANewFileGivesTheDefaults) {
    Launch([&](PlayerData& player) {
        for (const Field& f : kFields) EXPECT_EQ(f.get(player), f.firstLaunch) << f.key;
    });
    // Loading alone is enough to create the file; nothing was set in this launch.
    EXPECT_TRUE(std::filesystem::exists(path));
}

// A broken file costs this session's progress, never the game: defaults, one error, play goes on.
TEST_F(PlayerDataRestartTest, CorruptFileGivesDefaultsWithOneErrorAndPlayGoesOn) {
    platform::Log::SetQuiet(true);
    // The stream below does not create folders, so without this line no broken file would be
    // written and the launch would pass as a first one.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // launch opens it.
    std::ofstream(path, std::ios::binary) << std::string(3000, '\x7f');

    Launch([&](PlayerData& player) {
        EXPECT_EQ(player.ItemHammer(), 3);
        // Values set now must still read back during the session, although the broken file does
        // not keep them.
        player.Gold(75);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 75);
    });
    // One error for the whole launch, not one for each field that was read.
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("progress will not be kept"), std::string::npos);
}

}  // namespace
