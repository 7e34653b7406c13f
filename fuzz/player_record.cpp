// The player record read from stored rows that the fuzzer writes. Each input line is one row of
// the preference table, "key<TAB>kind<TAB>value": the value is stored as an integer when it reads
// as one, else as a real number when it reads as one, else as text; the kind is any integer. The
// record loads them, is written back whole, and a second load must give the same record.
// Seeds: fuzz/seeds/player_record.
#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "services/PlayerData.h"

namespace {

// One rig serves the whole process. Its database file is open twice: through the game's preference
// store, which the player record loads from, and through raw, which can put any row into the
// table.
struct Rig {
    std::string folder;
    sqlite3* raw = nullptr;
    sqlite3_stmt* insert = nullptr;
    std::unique_ptr<platform::Engine> engine;

    Rig() {
        platform::Log::SetQuiet(true);
        std::string pattern =
            std::filesystem::exists("/dev/shm") ? "/dev/shm/fizzle-fuzz-XXXXXX" : "/tmp/fizzle-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        folder = pattern;
        const std::string path = folder + "/preferences.db";
        std::string error;
        // The store is opened before the raw connection because the folder is new: the INSERT
        // prepared below compiles only once the preferences table exists.
        auto store = platform::SqlitePreferenceStore::Open(path, &error);
        FUZZ_CHECK(store != nullptr);
        platform::SetPrefs(std::move(store));
        FUZZ_CHECK(sqlite3_open(path.c_str(), &raw) == SQLITE_OK);
        FUZZ_CHECK(Run("PRAGMA synchronous=OFF"));
        FUZZ_CHECK(sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)",
                                      -1, &insert, nullptr) == SQLITE_OK);
        engine = std::make_unique<platform::Engine>();
    }
    ~Rig() {
        // The engine goes while the preferences are still installed. The statement is finalized
        // before its connection, since sqlite3_close refuses a connection that still has
        // statements.
        engine.reset();
        platform::SetPrefs(nullptr);
        sqlite3_finalize(insert);
        sqlite3_close(raw);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static Rig& Get() {
        static Rig rig;
        return rig;
    }
    bool Run(const char* sql) { return sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    void Store(std::string_view key, std::string_view kind, const std::string& value) {
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, std::strtoll(std::string(kind).c_str(), nullptr, 10));
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success. So "12" is bound as an
        // integer, "1.5" stops at the dot and becomes a real, "9223372036854775808" overflows and
        // becomes a real too, and "1.5x" stays text.
        errno = 0;
        const long long whole = std::strtoll(value.c_str(), &end, 10);
        if (!value.empty() && *end == '\0' && errno == 0) {
            sqlite3_bind_int64(insert, 3, whole);
        } else {
            const double real = std::strtod(value.c_str(), &end);
            if (!value.empty() && *end == '\0')
                sqlite3_bind_double(insert, 3, real);
            else
                sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        // SQLite refuses new bindings on a statement that was stepped and not reset, so the next
        // row depends on this.
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
};

// Gives one part more than there are separators: "a,,b" split at commas is "a", "" and "b", and an
// empty text is one empty part. The parts point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Everything the load reads, as one comparable value.
std::vector<int> Snapshot(const PlayerData& p) {
    std::vector<int> fields = {p.PresentLevel(),      p.Gold(),
                               p.ItemHammer(),        p.ItemCross(),
                               p.ItemBomb(),          p.ItemColor(),
                               p.NumLanguage(),       p.DailyYear(),
                               p.DailyMonth(),        p.DailyDay(),
                               p.RouletteYear(),      p.RouletteMonth(),
                               p.RouletteDay(),       p.WeeklyXDay(),
                               p.RateUsYear(),        p.RateUsMonth(),
                               p.RateUsDay(),         p.FaceBookYear(),
                               p.FaceBookMonth(),     p.FaceBookDay(),
                               p.MoreGameYear(),      p.MoreGameMonth(),
                               p.MoreGameDay(),       p.NotificationYear(),
                               p.NotificationMonth(), p.NotificationDay(),
                               p.NotificationHour(),  p.IsPlayBGM(),
                               p.IsPlaySFX(),         p.IsPush(),
                               p.IsAdsFree(),         p.IsTermsOfUse_KR(),
                               p.IsTermsOfUse_EU(),   p.IsRateUs(),
                               p.IsDailyRoulette(),   p.IsAdsRoulette(),
                               p.IsGpgsLogin()};
    for (const auto& [stage, stars] : p.LevelStarCount()) {
        fields.push_back(stage);
        fields.push_back(stars);
    }
    return fields;
}

// The record is loaded by a direct call, with no frame run. It belongs to the current engine until
// Drop removes it.
PlayerData* LoadRecord() {
    PlayerData* player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    player->LoadData();
    return player;
}

// Destroying is queued and no frame loop runs here to empty the queue, so it is flushed by hand.
// Otherwise the records of earlier inputs would pile up in the shared engine.
void Drop(PlayerData* player) {
    platform::Engine::Current().Destroy(&player->gameObject());
    platform::Engine::Current().FlushDestroyQueue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& rig = Rig::Get();
    // The rows of the previous input go first, so that a finding can be repeated from its own
    // input alone. One transaction covers the delete and all inserts.
    FUZZ_CHECK(rig.Run("BEGIN") && rig.Run("DELETE FROM preferences"));
    for (std::string_view line : Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
        std::vector<std::string_view> row = Split(line, '\t');
        // Lines with fewer than two tabs are skipped. The value is the rest of the line, later
        // tabs included: in "k<TAB>1<TAB>a<TAB>b" it starts at 1 + 1 + 2 = 4 and is "a<TAB>b".
        if (row.size() >= 3) rig.Store(row[0], row[1], std::string(line.substr(row[0].size() + row[1].size() + 2)));
    }
    // The store reads through its own connection and sees these rows only after the commit.
    FUZZ_CHECK(rig.Run("COMMIT"));

    PlayerData* first = LoadRecord();
    for (const auto& [stage, stars] : first->LevelStarCount())
        FUZZ_CHECK(stage >= 1 && stage <= PlayerData::TotalStage && stars != 0);
    // A value that passed its check is the stored one.
    FUZZ_CHECK(first->Gold() == 0 || first->Gold() == platform::Prefs().GetInt("Gold", 0));
    (void)PlayerData::LoadGameString("StartDay");
    (void)PlayerData::LoadGameFloat("Volume");

    // The second load is compared with the first record, not with the input, because the first
    // load may have turned rows down. What it did accept has to survive saving and loading
    // unchanged.
    first->SaveAllData();
    PlayerData* second = LoadRecord();
    FUZZ_CHECK(Snapshot(*second) == Snapshot(*first));
    Drop(first);
    Drop(second);
    return 0;
}
