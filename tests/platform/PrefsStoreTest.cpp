/*
 * Checks the stores that keep the player's values: that the memory and SQLite back ends behave
 * alike, what reaches the SQLite file, and how the path and the current store are chosen.
 * PrefsStoreTest runs its tests once for each BackEnd. The file tests reopen a path or read it
 * through a second connection to see what was committed, and hand broken files to
 * OpenPreferenceStore, which has to fall back to memory with one logged error. Path, environment
 * and current store belong to the whole process, so the tests that change them also undo it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

using platform::PreferenceStore;
using platform::testing::ScopedEnv;
using platform::testing::ScopedPrefs;
using platform::testing::TempFolder;

std::string ReadAll(const std::string& path) {
    // Binary mode, so the result can be compared byte for byte with what was written. A missing
    // file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // Creates no folders, so the caller has to; the file is closed on return, ready for a store to
    // open.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::unique_ptr<platform::SqlitePreferenceStore> OpenSqlite(const std::string& path) {
    std::string error;
    auto store = platform::SqlitePreferenceStore::Open(path, &error);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failed open
    // the caller gets null.
    EXPECT_TRUE(store) << error;
    return store;
}

// --- the same behaviour from every back end ---

struct BackEnd {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const TempFolder&)> make;
};

class PrefsStoreTest : public ::testing::TestWithParam<BackEnd> {
protected:
    // folder is declared before store: it exists when make needs it and goes only after the store
    // has been destroyed. The count is reset after make, so the zero checked in the destructor
    // covers the test itself.
    PrefsStoreTest() : store(GetParam().make(folder)) { platform::Log::ResetErrorCount(); }
    ~PrefsStoreTest() override { EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError(); }

    TempFolder folder;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PrefsStoreTest, MissingKeysReadAsTheCallersDefaultOrTheEmptyValue) {
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->GetInt("Gold"), 0);
    EXPECT_EQ(store->GetInt("Gold", 7), 7);
    EXPECT_EQ(store->GetFloat("Volume"), 0.f);
    EXPECT_EQ(store->GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("StartDay"), "");
    EXPECT_EQ(store->GetString("StartDay", "none"), "none");
}

TEST_P(PrefsStoreTest, EachTypeReadsBackWhatWasWritten) {
    // The lowest int, written as a subtraction because 2147483648 alone does not fit an int.
    store->SetInt("Gold", -2147483647 - 1);
    store->SetFloat("Volume", 0.1f);
    store->SetString("StartDay", "2024. 5. 1. \xec\x98\xa4\xec\xa0\x84 12:00:00");
    store->Save();
    EXPECT_EQ(store->GetInt("Gold"), -2147483647 - 1);
    // Compared exactly: the float has to come back without any rounding.
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetString("StartDay"), "2024. 5. 1. \xec\x98\xa4\xec\xa0\x84 12:00:00");
}

TEST_P(PrefsStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    store->SetInt("Gold", 5);
    // No conversion in either direction: the number 5 does not read as text, and the text "5"
    // further down does not read as a number.
    EXPECT_EQ(store->GetString("Gold", "x"), "x");
    EXPECT_EQ(store->GetFloat("Gold", 2.f), 2.f);
    store->SetString("Gold", "5");
    EXPECT_EQ(store->GetInt("Gold", -1), -1) << "a new write replaces the type as well";
    EXPECT_EQ(store->GetString("Gold"), "5");
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("Gold", 5);
    // Begins with the name of the deleted key, so a delete by prefix would show.
    store->SetInt("Gold_used_key", 2);
    store->DeleteKey("Gold");
    // Deleting an unknown key is no error; the fixture's destructor checks the count.
    store->DeleteKey("NeverWritten");
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->GetInt("Gold", 9), 9);
    EXPECT_TRUE(store->HasKey("Gold_used_key"));
}

// Keys and values are data, never part of the statement text.
TEST_P(PrefsStoreTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    // Pasted into a statement, the quote would end the text and the rest would run as SQL. Writing
    // and reading Gold afterwards shows that the table is still there.
    const std::string key = "x'); DROP TABLE preferences; --";
    const std::string value = "'; DELETE FROM preferences WHERE '1'='1";
    store->SetString(key, value);
    store->SetInt("Gold", 3);
    EXPECT_EQ(store->GetString(key), value);
    EXPECT_EQ(store->GetInt("Gold"), 3);
    EXPECT_FALSE(store->HasKey("x"));
}

// The prefix is matched letter for letter: characters a pattern would treat as wildcards match
// only themselves.
TEST_P(PrefsStoreTest, KeysStartingWithAPrefixAreListedInOneReadAndOnlyThose) {
    // In a LIKE pattern _ stands for any one character and % for any run, so Star_Level would also
    // find Star%Level3, and Star% would find every key here but Gold.
    for (const char* key : {"Star_Level1", "Star_Level12", "Star_Level1_used_key", "Star_Leve", "Gold", "Star%Level3"})
        store->SetInt(key, 1);
    std::optional<std::vector<std::string>> listed = store->KeysStartingWith("Star_Level");
    ASSERT_TRUE(listed);
    // The order of the list is not part of what is checked, so it is sorted first.
    std::sort(listed->begin(), listed->end());
    EXPECT_EQ(*listed, (std::vector<std::string>{"Star_Level1", "Star_Level12", "Star_Level1_used_key"}));
    EXPECT_EQ(store->KeysStartingWith("Star%"), (std::vector<std::string>{"Star%Level3"}));
    // No match is an empty list, not an empty optional.
    EXPECT_EQ(store->KeysStartingWith("Nothing"), std::vector<std::string>{});
}

FB_PRINT_CASES_BY(BackEnd, name)

INSTANTIATE_TEST_SUITE_P(
    AllBackEnds, PrefsStoreTest,
    ::testing::Values(
        BackEnd{"Memory", [](const TempFolder&) { return std::make_unique<platform::MemoryPreferenceStore>(); }},
        BackEnd{"SqliteInMemory", [](const TempFolder&) { return OpenSqlite(":memory:"); }},
        BackEnd{"SqliteFile", [](const TempFolder& f) { return OpenSqlite(f.File("prefs/preferences.db")); }}),
    [](const ::testing::TestParamInfo<BackEnd>& param) { return std::string(param.param.name); });

// --- the SQLite file ---

class PrefsSqliteFileTest : public ::testing::Test {
protected:
    PrefsSqliteFileTest() { platform::Log::ResetErrorCount(); }
    ~PrefsSqliteFileTest() override { platform::Log::SetQuiet(false); }

    TempFolder folder;
    // Nothing here makes the two folders in between; opening the store has to do it.
    std::string path = folder.File("data/fizzlebramble/preferences.db");
};

TEST_F(PrefsSqliteFileTest, ValuesSurviveClosingAndReopeningTheFile) {
    ASSERT_TRUE(folder.ok());
    {
        // Closed at the end of the block without a call to Save, so the values read below come
        // from the file.
        auto store = OpenSqlite(path);
        store->SetInt("Gold", 1200);
        store->SetFloat("Volume", 0.25f);
        store->SetString("StartDay", "2024-05-01");
        store->DeleteKey("Gold");
        store->SetInt("Gold", 1300);
    }
    auto reopened = OpenSqlite(path);
    EXPECT_EQ(reopened->GetInt("Gold"), 1300);
    EXPECT_EQ(reopened->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(reopened->GetString("StartDay"), "2024-05-01");
}

// Nothing waits for Save or for closing: a second connection sees each write as soon as it returns.
TEST_F(PrefsSqliteFileTest, EveryWriteIsCommittedBeforeItReturns) {
    auto writer = OpenSqlite(path);
    // A connection of its own, so it sees only what the writer has committed.
    auto reader = OpenSqlite(path);
    writer->SetInt("Gold", 10);
    EXPECT_EQ(reader->GetInt("Gold"), 10);
    writer->SetString("StartDay", "today");
    EXPECT_EQ(reader->GetString("StartDay"), "today");
    writer->DeleteKey("Gold");
    EXPECT_FALSE(reader->HasKey("Gold"));
}

// The broken file is left as it was, so nothing the player had is overwritten.
TEST_F(PrefsSqliteFileTest, CorruptFileFallsBackToMemoryWithOneClearError) {
    platform::Log::SetQuiet(true);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string garbage = "this is not a database, just some bytes that were left here";
    WriteAll(path, garbage);

    std::unique_ptr<PreferenceStore> store = platform::OpenPreferenceStore(path);

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find(path), std::string::npos) << platform::Log::LastError();
    EXPECT_NE(platform::Log::LastError().find("progress will not be kept"), std::string::npos);
    // The fallback has to work as a store, with no further error and without touching the broken
    // file.
    store->SetInt("Gold", 5);
    EXPECT_EQ(store->GetInt("Gold"), 5);
    EXPECT_EQ(ReadAll(path), garbage);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

// A real database whose pages were overwritten fails its integrity check at open.
TEST_F(PrefsSqliteFileTest, DatabaseWithDamagedPagesFallsBackToMemory) {
    platform::Log::SetQuiet(true);
    {
        auto store = OpenSqlite(path);
        // Twelve values of 2000 bytes are 24000 bytes, enough to spread the data over several
        // pages.
        for (int i = 0; i < 12; ++i) store->SetString("Star_Level" + std::to_string(i), std::string(2000, 'x'));
    }
    std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 8192u);
    // The first 4096 bytes keep the file header, so the file still looks like a database and only
    // a check of its contents can find the damage.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    WriteAll(path, bytes);

    std::unique_ptr<PreferenceStore> store = platform::OpenPreferenceStore(path);

    EXPECT_EQ(platform::Log::ErrorCount(), 1) << platform::Log::LastError();
    // The cast gives null for any other kind of store, so this shows that the file is not in use.
    EXPECT_EQ(dynamic_cast<platform::SqlitePreferenceStore*>(store.get()), nullptr);
}

TEST_F(PrefsSqliteFileTest, UnopenablePathFallsBackToMemoryWithOneClearError) {
    platform::Log::SetQuiet(true);
    // A plain file where the data folder should be.
    WriteAll(folder.File("blocker"), "x");
    // No folder can be made under a plain file, so the database cannot be created here.
    const std::string unopenable = folder.File("blocker/preferences.db");

    std::unique_ptr<PreferenceStore> store = platform::OpenPreferenceStore(unopenable);

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find(unopenable), std::string::npos) << platform::Log::LastError();
    store->SetString("StartDay", "today");
    EXPECT_EQ(store->GetString("StartDay"), "today");
}

// Another program's database that happens to use our table name: the store refuses it at open.
TEST_F(PrefsSqliteFileTest, ForeignDatabaseWithOurTableNameFallsBackToMemory) {
    platform::Log::SetQuiet(true);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A well-formed database, so an integrity check alone would pass it; only the columns are
    // wrong for the store.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name TEXT, colour TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    std::unique_ptr<PreferenceStore> store = platform::OpenPreferenceStore(path);

    EXPECT_EQ(platform::Log::ErrorCount(), 1) << platform::Log::LastError();
    EXPECT_EQ(dynamic_cast<platform::SqlitePreferenceStore*>(store.get()), nullptr);
    store->SetInt("Gold", 1);
    EXPECT_EQ(store->GetInt("Gold"), 1);
}

// --- where the file lives, and the current store ---

TEST(PrefsPathTest, DefaultFileLivesInTheXdgDataFolderElseUnderHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(platform::PreferencePath::Default(), "/xdg/data/fizzlebramble/preferences.db");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(platform::PreferencePath::Default(), "/home/player/.local/share/fizzlebramble/preferences.db");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(platform::PreferencePath::Default(), "/home/player/.local/share/fizzlebramble/preferences.db")
            << "a relative data folder is ignored";
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", std::nullopt);
        // With neither variable there is no place to offer, and the path is empty.
        EXPECT_EQ(platform::PreferencePath::Default(), "");
    }
}

TEST(PrefsPathTest, SetPathWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    {
        ScopedEnv prefs("FIZZLE_PREFS", std::nullopt);
        EXPECT_EQ(platform::PreferencePath::Get(), "/xdg/data/fizzlebramble/preferences.db");
    }
    ScopedEnv prefs("FIZZLE_PREFS", "/tmp/from-env.db");
    EXPECT_EQ(platform::PreferencePath::Get(), "/tmp/from-env.db");
    platform::PreferencePath::Set("/tmp/from-setting.db");
    EXPECT_EQ(platform::PreferencePath::Get(), "/tmp/from-setting.db");
    // An empty path takes the setting away again. Later tests need this too, since the setting
    // outlives this one.
    platform::PreferencePath::Set("");
    EXPECT_EQ(platform::PreferencePath::Get(), "/tmp/from-env.db");
}

TEST(PrefsCurrentTest, CurrentStoreOpensTheConfiguredFileOnFirstUse) {
    TempFolder folder;
    const std::string path = folder.File("preferences.db");
    // Leaves no store in place, so the first Prefs() below has to open one, and the path has to be
    // set before that call.
    ScopedPrefs scoped(nullptr);
    platform::PreferencePath::Set(path);
    platform::Prefs().SetInt("Gold", 42);
    platform::SetPrefs(nullptr);  // closes the file
    platform::PreferencePath::Set("");

    EXPECT_EQ(OpenSqlite(path)->GetInt("Gold"), 42);
}

TEST(PrefsCurrentTest, ATestStoreReplacesTheCurrentOneUntilItIsPutBack) {
    platform::Prefs().SetInt("Gold", 1);
    {
        ScopedPrefs scoped;
        // The scoped store starts empty and does not see the value written outside.
        EXPECT_FALSE(platform::Prefs().HasKey("Gold"));
        platform::Prefs().SetInt("Gold", 2);
    }
    EXPECT_EQ(platform::Prefs().GetInt("Gold"), 1);
    // The outer store outlives this test, so the key is taken out again.
    platform::Prefs().DeleteKey("Gold");
}

}  // namespace

namespace {

// A value and its companion keys are one batch: another reader of the same file sees none of it
// until the batch ends, so a crash in between can never leave a value without its check.
TEST(PrefsBatchTest, WritesOfABatchBecomeVisibleTogetherWhenTheOutermostBatchEnds) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("prefs.db");
    auto writer = OpenSqlite(path);
    auto reader = OpenSqlite(path);
    ASSERT_TRUE(writer && reader);
    {
        // Batches nest: the end of inner makes nothing visible, and only the end of outer commits
        // both keys at once.
        platform::PreferenceBatch outer(*writer);
        writer->SetInt("Gold", 500);
        {
            platform::PreferenceBatch inner(*writer);
            writer->SetString("Gold_encryption_check", "digest");
        }
        // inner has already ended here, yet the reader sees neither key.
        EXPECT_FALSE(reader->HasKey("Gold"));
        EXPECT_FALSE(reader->HasKey("Gold_encryption_check"));
        EXPECT_EQ(writer->GetInt("Gold"), 500);  // the writer sees its own batch
    }
    EXPECT_EQ(reader->GetInt("Gold"), 500);
    EXPECT_EQ(reader->GetString("Gold_encryption_check"), "digest");
}

}  // namespace
