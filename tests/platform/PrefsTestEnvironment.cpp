// No test in this binary may read or write the player's real preferences: the process-wide store
// starts in memory, and a store reopened from the configured path is SQLite's in-memory database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/storage/PreferenceStore.h"

namespace {

class PrefsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("FIZZLE_PREFS", ":memory:", 1);
        platform::SetPrefs(std::make_unique<platform::MemoryPreferenceStore>());
    }
};

[[maybe_unused]] ::testing::Environment* const kPrefsEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrefsTestEnvironment);

}  // namespace
