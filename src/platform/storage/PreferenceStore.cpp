#include "platform/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

// --- typed access ---------------------------------------------------------------------------

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto value = Read(key);
    const int* stored = value ? std::get_if<int>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto value = Read(key);
    const float* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = Read(key);
    const std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

// --- in memory ------------------------------------------------------------------------------

std::optional<PreferenceValue> MemoryPreferenceStore::Read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Write(const std::string& key, const PreferenceValue& value) { values_[key] = value; }

void MemoryPreferenceStore::Erase(const std::string& key) { values_.erase(key); }

bool MemoryPreferenceStore::Contains(const std::string& key) const { return values_.count(key) != 0; }

std::optional<std::vector<std::string>> MemoryPreferenceStore::ListKeys(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

// --- SQLite ---------------------------------------------------------------------------------

namespace {

// The kind column says which setter wrote the row, so a read of another type gives the default.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* kSelect = "SELECT kind, value FROM preferences WHERE key = ?1";
constexpr const char* kContains = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kPrefix = "SELECT key FROM preferences WHERE substr(key, 1, length(?1)) = ?1";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Leaves a statement ready for its next use, whichever way the current use ends.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    // Declared first so it closes last, after every statement is finalized.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db{nullptr, sqlite3_close};
    Statement select, contains, upsert, erase, prefix;

    std::string LastMessage() const { return db ? sqlite3_errmsg(db.get()) : "out of memory"; }

    bool Run(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc == SQLITE_OK;
    }

    // True when the file's own check reports no damage; else the first problem it names.
    bool QuickCheck(std::string* problem) {
        Statement check;
        if (!Prepare("PRAGMA quick_check(1)", check)) {
            *problem = LastMessage();
            return false;
        }
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) {
            *problem = LastMessage();
            return false;
        }
        const unsigned char* text = sqlite3_column_text(check.get(), 0);
        std::string result = text ? reinterpret_cast<const char*>(text) : "";
        if (result == "ok") return true;
        for (char& c : result)
            if (c == '\n') c = ' ';
        *problem = "the file is damaged (" + result + ")";
        return false;
    }
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, std::string* error) {
    std::string ignored;
    std::string& reason = error ? *error : ignored;
    if (path.empty()) {
        reason = "no file path (neither XDG_DATA_HOME nor HOME names a folder)";
        return nullptr;
    }
    if (path != ":memory:") {
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            reason = "cannot create the folder '" + folder.string() + "': " + ec.message();
            return nullptr;
        }
    }

    auto connection = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->db.reset(raw);
    if (rc != SQLITE_OK) {
        reason = connection->LastMessage();
        return nullptr;
    }
    // SQLite quietly opens a write-protected file read-only; every write would then fail.
    if (path != ":memory:" && sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the file is read-only";
        return nullptr;
    }
    sqlite3_busy_timeout(raw, 2000);
    // WAL with full sync: one sync per commit, and a commit that returned survives a power cut.
    // These statements are the first to read the file, so a file that is not a database fails here.
    if (!connection->Run("PRAGMA journal_mode=WAL") || !connection->Run("PRAGMA synchronous=FULL")) {
        reason = connection->LastMessage();
        return nullptr;
    }
    if (!connection->QuickCheck(&reason)) return nullptr;
    if (!connection->Run(kSchema) || !connection->Prepare(kSelect, connection->select) ||
        !connection->Prepare(kContains, connection->contains) || !connection->Prepare(kUpsert, connection->upsert) ||
        !connection->Prepare(kDelete, connection->erase) || !connection->Prepare(kPrefix, connection->prefix)) {
        reason = connection->LastMessage();
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, std::move(connection)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::LogFailure(const char* what, const std::string& key) const {
    Log::Error("Preferences: could not " + std::string(what) + " '" + key + "' in '" + path_ +
               "': " + connection_->LastMessage());
}

std::optional<PreferenceValue> SqlitePreferenceStore::Read(const std::string& key) const {
    sqlite3_stmt* statement = connection_->select.get();
    ResetOnExit reset(statement);
    if (!BindKey(statement, key)) {
        LogFailure("read", key);
        return std::nullopt;
    }
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogFailure("read", key);
        return std::nullopt;
    }
    switch (static_cast<Kind>(sqlite3_column_int(statement, 0))) {
        case Kind::Int: {
            sqlite3_int64 stored = sqlite3_column_int64(statement, 1);
            // Only a hand-edited file holds more than an int; treat it like an unreadable value.
            if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
                return std::nullopt;
            return PreferenceValue(static_cast<int>(stored));
        }
        case Kind::Float:
            return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, 1)));
        case Kind::String: {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            int bytes = sqlite3_column_bytes(statement, 1);
            return PreferenceValue(text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string());
        }
    }
    return std::nullopt;
}

void SqlitePreferenceStore::Write(const std::string& key, const PreferenceValue& value) {
    sqlite3_stmt* statement = connection_->upsert.get();
    ResetOnExit reset(statement);
    bool bound = BindKey(statement, key);
    if (const int* i = std::get_if<int>(&value)) {
        bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int)) == SQLITE_OK &&
                sqlite3_bind_int(statement, 3, *i) == SQLITE_OK;
    } else if (const float* f = std::get_if<float>(&value)) {
        bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float)) == SQLITE_OK &&
                sqlite3_bind_double(statement, 3, static_cast<double>(*f)) == SQLITE_OK;
    } else {
        const std::string& s = std::get<std::string>(value);
        bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String)) == SQLITE_OK &&
                sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    // Outside a batch the statement commits on its own before it returns.
    if (!bound || sqlite3_step(statement) != SQLITE_DONE) LogFailure("write", key);
}

void SqlitePreferenceStore::StartTransaction() {
    if (!connection_->Run("BEGIN IMMEDIATE")) LogFailure("begin a batch for", "(batch)");
}

void SqlitePreferenceStore::CommitTransaction() {
    if (!connection_->Run("COMMIT")) {
        LogFailure("commit a batch for", "(batch)");
        connection_->Run("ROLLBACK");
    }
}

void SqlitePreferenceStore::Erase(const std::string& key) {
    sqlite3_stmt* statement = connection_->erase.get();
    ResetOnExit reset(statement);
    if (!BindKey(statement, key) || sqlite3_step(statement) != SQLITE_DONE) LogFailure("delete", key);
}

bool SqlitePreferenceStore::Contains(const std::string& key) const {
    sqlite3_stmt* statement = connection_->contains.get();
    ResetOnExit reset(statement);
    if (!BindKey(statement, key)) {
        LogFailure("look up", key);
        return false;
    }
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) LogFailure("look up", key);
    return false;
}

std::optional<std::vector<std::string>> SqlitePreferenceStore::ListKeys(const std::string& prefix) const {
    sqlite3_stmt* statement = connection_->prefix.get();
    ResetOnExit reset(statement);
    if (!BindKey(statement, prefix)) {
        LogFailure("list the keys starting with", prefix);
        return std::nullopt;
    }
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    if (rc != SQLITE_DONE) {
        LogFailure("list the keys starting with", prefix);
        return std::nullopt;
    }
    return keys;
}

// --- opening and the current store ----------------------------------------------------------

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& path) {
    std::string reason;
    if (auto store = SqlitePreferenceStore::Open(path, &reason)) return store;
    Log::Error("Preferences: cannot use the file '" + path + "': " + reason +
               ". Playing on with preferences in memory only; progress will not be kept after this session.");
    return std::make_unique<MemoryPreferenceStore>();
}

namespace {
std::string g_configuredPath;
std::unique_ptr<PreferenceStore> g_current;

std::string EnvFolder(const char* name) {
    const char* value = std::getenv(name);
    // Data folders must be absolute; a relative one is ignored, as the XDG rules ask.
    if (!value || !*value || value[0] != '/') return {};
    return value;
}
}  // namespace

namespace PreferencePath {
void Set(const std::string& path) { g_configuredPath = path; }

std::string Get() {
    if (!g_configuredPath.empty()) return g_configuredPath;
    const char* env = std::getenv("FIZZLE_PREFS");
    if (env && *env) return env;
    return Default();
}

std::string Default() {
    std::filesystem::path folder;
    if (std::string xdg = EnvFolder("XDG_DATA_HOME"); !xdg.empty())
        folder = xdg;
    else if (std::string home = EnvFolder("HOME"); !home.empty())
        folder = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (folder / "fizzlebramble" / "preferences.db").string();
}
}  // namespace PreferencePath

PreferenceStore& Prefs() {
    if (!g_current) g_current = OpenPreferenceStore(PreferencePath::Get());
    return *g_current;
}

std::unique_ptr<PreferenceStore> SetPrefs(std::unique_ptr<PreferenceStore> store) {
    return std::exchange(g_current, std::move(store));
}

}  // namespace platform
