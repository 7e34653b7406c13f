#include "platform/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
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
    Statement select, contains, upsert, erase;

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
        !connection->Prepare(kDelete, connection->erase)) {
        reason = connection->LastMessage();
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, std::move(connection)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing is the last chance for what the file refused so far.
    Flush();
    if (!pending_.empty())
        Log::Error("Preferences: " + std::to_string(pending_.size()) + " changed values could not be written to '" +
                   path_ + "' and are lost");
}

void SqlitePreferenceStore::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(connection_->db.get(), milliseconds);
}

void SqlitePreferenceStore::LogFailure(const char* what, const std::string& key) const {
    Log::Error("Preferences: could not " + std::string(what) + " '" + key + "' in '" + path_ +
               "': " + connection_->LastMessage());
}

std::optional<PreferenceValue> SqlitePreferenceStore::Read(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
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
        case Kind::Float: {
            double stored = sqlite3_column_double(statement, 1);
            // Likewise a double beyond any float, which would not convert.
            if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) return std::nullopt;
            return PreferenceValue(static_cast<float>(stored));
        }
        case Kind::String: {
            const unsigned char* text = sqlite3_column_text(statement, 1);
            int bytes = sqlite3_column_bytes(statement, 1);
            return PreferenceValue(text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string());
        }
    }
    return std::nullopt;
}

void SqlitePreferenceStore::Write(const std::string& key, const PreferenceValue& value) {
    pending_[key] = value;
    if (!InBatch()) Flush();
}

void SqlitePreferenceStore::Erase(const std::string& key) {
    pending_[key] = std::nullopt;
    if (!InBatch()) Flush();
}

bool SqlitePreferenceStore::Contains(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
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

namespace {
bool BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int)) == SQLITE_OK &&
               sqlite3_bind_int(statement, 3, *i) == SQLITE_OK;
    if (const float* f = std::get_if<float>(&value))
        return sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float)) == SQLITE_OK &&
               sqlite3_bind_double(statement, 3, static_cast<double>(*f)) == SQLITE_OK;
    const std::string& s = std::get<std::string>(value);
    return sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String)) == SQLITE_OK &&
           sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}
}  // namespace

bool SqlitePreferenceStore::WritePending(std::string* problem) {
    Connection& c = *connection_;
    // IMMEDIATE takes the write lock up front: a batch that cannot begin writes nothing at all.
    if (!c.Run("BEGIN IMMEDIATE")) {
        *problem = "cannot begin: " + c.LastMessage();
        return false;
    }
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? c.upsert.get() : c.erase.get();
        ResetOnExit reset(statement);
        if (!BindKey(statement, key) || (value && !BindValue(statement, *value)) ||
            sqlite3_step(statement) != SQLITE_DONE) {
            *problem = "cannot " + std::string(value ? "write" : "delete") + " '" + key + "': " + c.LastMessage();
            // Some failures (a full disk) have rolled the transaction back already.
            if (!sqlite3_get_autocommit(c.db.get())) c.Run("ROLLBACK");
            return false;
        }
    }
    if (!c.Run("COMMIT")) {
        *problem = "cannot commit: " + c.LastMessage();
        if (!sqlite3_get_autocommit(c.db.get())) c.Run("ROLLBACK");
        return false;
    }
    return true;
}

void SqlitePreferenceStore::Flush() {
    if (pending_.empty()) return;
    std::string problem;
    if (WritePending(&problem)) {
        pending_.clear();
        if (behind_) Log::Info("Preferences: the values kept in memory are now written to '" + path_ + "'");
        behind_ = false;
        return;
    }
    if (!behind_)
        Log::Error("Preferences: could not write to '" + path_ + "' (" + problem + "); " +
                   std::to_string(pending_.size()) +
                   " changed values are kept in memory and written at the next chance");
    behind_ = true;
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
    if (!g_current) {
        g_current = OpenPreferenceStore(PreferencePath::Get());
        // Close the store at exit while the log still works, so a last failed write is reported.
        // The log starts before the handler is registered, and so stops after it has run.
        static const bool closesAtExit = [] {
            Log::Info("Preferences: " + PreferencePath::Get());
            return std::atexit([] { g_current.reset(); }) == 0;
        }();
        (void)closesAtExit;
    }
    return *g_current;
}

std::unique_ptr<PreferenceStore> SetPrefs(std::unique_ptr<PreferenceStore> store) {
    return std::exchange(g_current, std::move(store));
}

}  // namespace platform
