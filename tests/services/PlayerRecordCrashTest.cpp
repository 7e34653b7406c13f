// A writer of the player record killed at random moments (kill -9) never loses a write that it
// reported as committed, and never leaves a value apart from the companions that vouch for it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/EncryptedPlayerPrefs.h"

namespace {

using platform::testing::ScopedPrefs;
using platform::testing::TempFolder;

// Written together in one batch, like the record's save-all.
const std::vector<std::string> kKeys = {"Gold", "ItemBomb", "Star_Level2900"};

// The child: counts up from what the file holds and reports each committed count on the pipe.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    platform::Log::SetQuiet(true);
    std::string error;
    auto store = platform::SqlitePreferenceStore::Open(path, &error);
    if (!store) _exit(2);
    platform::SetPrefs(std::move(store));
    for (int count = EncryptedPlayerPrefs::GetInt(kKeys[0], 0) + 1;; ++count) {
        {
            platform::PreferenceBatch batch(platform::Prefs());
            for (const std::string& key : kKeys) EncryptedPlayerPrefs::SetInt(key, count);
        }
        if (write(reportFd, &count, sizeof count) != sizeof count) _exit(3);
    }
}

TEST(PlayerRecordCrashTest, WriterKilledAtRandomMomentsKeepsEveryReportedWriteWhole) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("preferences.db");
    std::mt19937 random(20240501u);
    int committed = 0;  // the highest count any writer reported
    int kills = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (int round = 0; round < 60 && std::chrono::steady_clock::now() < deadline; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);
        // The pipe holds thousands of reports; a writer that fills it just waits to be killed.
        usleep(std::uniform_int_distribution<useconds_t>(500, 40000)(random));
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        ++kills;
        for (int count = 0; read(fds[0], &count, sizeof count) == sizeof count;) committed = std::max(committed, count);
        close(fds[0]);

        std::string error;
        auto store = platform::SqlitePreferenceStore::Open(path, &error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        ScopedPrefs reader(std::move(store));
        const int stored = EncryptedPlayerPrefs::GetInt(kKeys[0], -1);
        if (committed > 0) {
            // At most the one write in flight may have landed beyond the last report.
            EXPECT_GE(stored, committed) << "round " << round << ": a committed write was lost";
            EXPECT_LE(stored, committed + 1) << "round " << round;
        }
        for (const std::string& key : kKeys)
            EXPECT_EQ(EncryptedPlayerPrefs::GetInt(key, -1), stored)
                << "round " << round << ": '" << key << "' is torn";
        if (stored > committed) committed = stored;
    }
    EXPECT_GT(kills, 10);
    EXPECT_GT(committed, 0) << "no writer ever got a write done";
}

}  // namespace
