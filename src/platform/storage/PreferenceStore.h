#pragma once
// The player's preferences: integers, floats and strings by key, kept on the device.
//
// Two back ends behind one interface: a SQLite file in the player's data folder and a plain map in
// memory for tests. A key holds one value of one type; reading it as another type gives the
// default, just like a missing key.
//
// The game reaches the store through platform::Prefs(); tests put their own store in its place.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    bool HasKey(const std::string& key) const { return Contains(key); }
    void DeleteKey(const std::string& key) { Erase(key); }
    // Writes what is still pending to the device; inside a batch it waits for the batch's end.
    void Save() {
        if (batchDepth_ == 0) Flush();
    }

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = std::string()) const;

    void SetInt(const std::string& key, int value) { Write(key, PreferenceValue(value)); }
    void SetFloat(const std::string& key, float value) { Write(key, PreferenceValue(value)); }
    void SetString(const std::string& key, const std::string& value) { Write(key, PreferenceValue(value)); }

    // Writes between Begin and the matching End commit together (they nest; the outermost End
    // commits). A value and the keys that vouch for it must never be half written.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch() {
        if (batchDepth_ > 0 && --batchDepth_ == 0) Flush();
    }

protected:
    bool InBatch() const { return batchDepth_ > 0; }
    // The stored value, or nothing when the key is missing or cannot be read.
    virtual std::optional<PreferenceValue> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const PreferenceValue& value) = 0;
    virtual void Erase(const std::string& key) = 0;
    virtual bool Contains(const std::string& key) const = 0;
    virtual void Flush() {}

private:
    int batchDepth_ = 0;
};

// Scope of one batch of writes on a store.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};

// Lives as long as the process; nothing reaches the disk.
class MemoryPreferenceStore final : public PreferenceStore {
protected:
    std::optional<PreferenceValue> Read(const std::string& key) const override;
    void Write(const std::string& key, const PreferenceValue& value) override;
    void Erase(const std::string& key) override;
    bool Contains(const std::string& key) const override;

private:
    std::map<std::string, PreferenceValue> values_;
};

// One SQLite file (or ":memory:"). Keys and values only ever travel as bound parameters of
// statements prepared once at open.
//
// Every write outside a batch, and every batch, is one transaction committed before it returns, so
// a crash never loses what was set before it. A write that cannot commit (another program holds
// the file's lock, the disk is full) is kept in memory, read back from there, and written with
// the next write, the next Save or at close, whole or not at all; one error line says so.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the file (and its folder). Null, with the reason in *error, when the file
    // cannot be opened, is not a database, fails its integrity check or has a foreign layout.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string* error);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::string& path() const { return path_; }
    // How long a write waits for another connection's lock before it is kept for later.
    void SetBusyTimeout(int milliseconds);
    // Writes still waiting for the file.
    std::size_t PendingCount() const { return pending_.size(); }

protected:
    std::optional<PreferenceValue> Read(const std::string& key) const override;
    void Write(const std::string& key, const PreferenceValue& value) override;
    void Erase(const std::string& key) override;
    bool Contains(const std::string& key) const override;
    void Flush() override;

private:
    struct Connection;
    SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection);
    void LogFailure(const char* what, const std::string& key) const;
    // Writes every pending entry in one transaction; false (and nothing written) when it fails.
    bool WritePending(std::string* problem);

    std::string path_;
    std::unique_ptr<Connection> connection_;
    // Entries not yet in the file, by key; no value stands for a deleted key.
    std::map<std::string, std::optional<PreferenceValue>> pending_;
    // Set from the first failed commit until one succeeds again, so a spell of failures logs once.
    bool behind_ = false;
};

// Opens the SQLite store at path. When that fails it logs one error that names the file and says
// that progress will not be kept, and hands back an in-memory store so the game goes on.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& path);

// Where the player's store lives: the path set here, else $FIZZLE_PREFS, else the default file in
// the player's data folder.
namespace PreferencePath {
// An empty path goes back to the environment and the default.
void Set(const std::string& path);
std::string Get();
// $XDG_DATA_HOME/fizzlebramble/preferences.db, else ~/.local/share/fizzlebramble/preferences.db;
// empty when neither variable gives a folder.
std::string Default();
}  // namespace PreferencePath

// The store the game uses; opened at PreferencePath::Get() on first use.
PreferenceStore& Prefs();
// Puts another store in place of the current one and hands back the old one. Null closes the
// current store; the next Prefs() opens the configured path again.
std::unique_ptr<PreferenceStore> SetPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace platform
