// What one write of the player record costs on disk: the value and its two companions through the
// integrity check into a real SQLite file, each a committed transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/PlayerData.h"

namespace {

void BM_PlayerRecordWrite(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "fizzle-prefs-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::Log::ResetErrorCount();
    auto previous = platform::SetPrefs(platform::OpenPreferenceStore(folder + "/preferences.db"));

    int gold = 0;
    for (auto _ : state) PlayerData::SaveGameInt("Gold", ++gold);

    if (PlayerData::LoadGameInt("Gold", -1) != gold || platform::Log::ErrorCount() != 0)
        state.SkipWithError("the written value did not read back");
    state.SetItemsProcessed(state.iterations());
    platform::SetPrefs(std::move(previous));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayerRecordWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
