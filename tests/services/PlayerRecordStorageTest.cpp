// The player record against a file that refuses writes for a while: another program holding the
// lock, a full disk. Nothing is torn, nothing is lost, and the values reach the file later.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/storage/FullDiskVfs.h"
#include "platform/storage/PreferenceStore.h"
#include "services/EncryptedPlayerPrefs.h"
#include "services/PlayerData.h"

namespace {

using platform::SqlitePreferenceStore;
using platform::testing::ScopedPrefs;
using platform::testing::TempFolder;

std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::string& path) {
    std::string error;
    auto store = SqlitePreferenceStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    return store;
}

// Another program's connection that takes the file's write lock and keeps it.
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    sqlite3* db_ = nullptr;
};

class PlayerRecordStorageTest : public ::testing::Test {
protected:
    PlayerRecordStorageTest() {
        platform::Log::ResetErrorCount();
        platform::Log::SetQuiet(true);
    }
    ~PlayerRecordStorageTest() override { platform::Log::SetQuiet(false); }

    // Makes the file the game's store (a new launch when it was open before).
    SqlitePreferenceStore& Launch() {
        game.reset();
        auto store = OpenFile(path);
        SqlitePreferenceStore& opened = *store;
        game.emplace(std::move(store));
        return opened;
    }
    void Exit() { game.reset(); }

    // What another reader of the file gets for a key through the integrity check; -1 when the
    // value is missing or fails its check.
    int InFile(const std::string& key) {
        ScopedPrefs reader(OpenFile(path));
        return EncryptedPlayerPrefs::GetInt(key, -1);
    }

    TempFolder folder;
    std::string path = folder.File("preferences.db");
    // Declared before the store, so the store closes while its file system is still there.
    platform::testing::FullDiskVfs disk;
    std::optional<ScopedPrefs> game;
};

// Before, the failed batch went on in autocommit: the value's write failed and its two companions
// were committed without it, so the old coins failed their check and read as 0.
TEST_F(PlayerRecordStorageTest, LockHeldPastTheTimeoutKeepsTheOldValueWholeAndWritesTheNewOneAtTheSceneChange) {
    ASSERT_TRUE(folder.ok());
    SqlitePreferenceStore& store = Launch();
    store.SetBusyTimeout(20);
    EncryptedPlayerPrefs::SetInt("Gold", 1200);

    platform::Engine engine;
    engine.RegisterScene("MainScene", [](platform::Scene&) {});
    platform::GameObject* keeper = platform::GameObject::Create("PlayerData");
    keeper->AddComponent<PlayerData>();
    engine.DontDestroyOnLoad(keeper);
    {
        LockHolder other(path);
        EncryptedPlayerPrefs::SetInt("Gold", 1500);
        EncryptedPlayerPrefs::SetInt("ItemBomb", 4);

        EXPECT_EQ(platform::Log::ErrorCount(), 1) << "one error line for the whole spell";
        EXPECT_NE(platform::Log::LastError().find(path), std::string::npos) << platform::Log::LastError();
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 1500) << "the game reads what it set";
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ItemBomb", -1), 4);
        EXPECT_EQ(InFile("Gold"), 1200) << "the file keeps the old value with its check";
        EXPECT_EQ(InFile("ItemBomb"), -1);
        EXPECT_EQ(store.PendingCount(), 6u);
    }
    engine.LoadSceneNow("MainScene");

    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(InFile("Gold"), 1500);
    EXPECT_EQ(InFile("ItemBomb"), 4);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

// Before, nothing written after the disk filled up reached the file until the game was started
// again, and nobody was told.
TEST_F(PlayerRecordStorageTest, FullDiskKeepsTheValuesUntilSpaceReturnsAndTheyOutliveARestart) {
    ASSERT_TRUE(folder.ok());
    SqlitePreferenceStore& store = Launch();
    EncryptedPlayerPrefs::SetInt("Gold", 1200);

    disk.SetFull(true);
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    EncryptedPlayerPrefs::SetInt("PresentLevel", 12);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 1500);
    EXPECT_EQ(InFile("Gold"), 1200);

    disk.SetFull(false);
    EncryptedPlayerPrefs::SetInt("ItemHammer", 5);  // the next write takes the kept ones along
    EXPECT_EQ(store.PendingCount(), 0u);

    Launch();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 1500);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("PresentLevel", -1), 12);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ItemHammer", -1), 5);
    EXPECT_EQ(platform::Log::ErrorCount(), 1) << platform::Log::LastError();
}

TEST_F(PlayerRecordStorageTest, ExitWritesWhatIsStillKeptOrSaysThatItIsLost) {
    ASSERT_TRUE(folder.ok());
    Launch();
    disk.SetFull(true);
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    disk.SetFull(false);
    Exit();
    EXPECT_EQ(InFile("Gold"), 1500);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);

    Launch();
    disk.SetFull(true);
    EncryptedPlayerPrefs::SetInt("Gold", 1600);
    Exit();
    disk.SetFull(false);
    EXPECT_EQ(platform::Log::ErrorCount(), 3) << "the failed write, then the loss at exit";
    EXPECT_NE(platform::Log::LastError().find("lost"), std::string::npos) << platform::Log::LastError();
    EXPECT_EQ(InFile("Gold"), 1500) << "the older value is still whole";
}

}  // namespace
