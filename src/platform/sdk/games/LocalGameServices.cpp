/*
 * Holds the installed game-services object and implements the local platform behind it. Requests
 * are decided, and scores, achievements and saved games stored, inside the call itself; the
 * timeline then delivers the answer later. Sign-in differs, as the signed-in state changes when
 * its timeline entry fires. Saved-game requests pass Refusal, then the input checks, then go to
 * memory_ or to a file, depending on whether folder_ is empty. The profile is read once in the
 * constructor and rewritten whole when a best score or an unlock changes.
 */
#include "platform/sdk/games/LocalGameServices.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform::sdk {

// The switch has no default, so compilers can warn when a new status lacks a case; the final
// return covers values outside the enum.
const char* StatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameStatus::NetworkError:
            return "NetworkError";
        case SavedGameStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameStatus::BadInputError:
            return "BadInputError";
        case SavedGameStatus::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

namespace GameServices {
namespace {
std::shared_ptr<IGameServices>& Slot() {
    static std::shared_ptr<IGameServices> services;
    return services;
}
}  // namespace
std::shared_ptr<IGameServices> Installed() { return Slot(); }
// Returns the service that was installed before, so a caller can put it back later.
std::shared_ptr<IGameServices> Install(std::shared_ptr<IGameServices> services) {
    return std::exchange(Slot(), std::move(services));
}
}  // namespace GameServices

namespace {
constexpr const char* kProfileFile = "profile.json";

// The old file stays whole until the new one is complete.
bool WriteAtomically(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target, on the same file system, which lets rename
    // replace the target in one step.
    const std::string temp = path.string() + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fflush hands the buffered bytes to the system and fsync pushes them to the disk. Both must
    // come before the rename, or a power loss could leave the final name on incomplete data.
    const bool flushed = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    // Closing happens even after a failed write, so the handle is released on both paths.
    const bool closed = std::fclose(f) == 0;
    // The rename runs only if all three steps succeeded. On failure the temporary file is removed
    // and the target keeps its earlier content.
    if (!(written && flushed && closed) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Tells a file that cannot be opened (nullopt) from an empty one (an empty string).
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

LocalGameServices::LocalGameServices(std::string folder, LocalGameServicesSettings settings)
    : folder_(std::move(folder)), settings_(std::move(settings)) {
    LoadProfile();
}

std::shared_ptr<LocalGameServices> LocalGameServices::InstallOn(Runner& runner, const std::string& folder,
                                                                LocalGameServicesSettings settings) {
    auto services = std::make_shared<LocalGameServices>(folder, std::move(settings));
    GameServices::Install(services);
    SdkTimeline::DriveFrom(runner, services);
    return services;
}

std::string LocalGameServices::DefaultFolder() {
    const std::string folder = LocalDataFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "games").string();
}

// The length is counted in bytes: 64 pass, 65 fail. Dots and slashes are refused, so a name such
// as "../x" cannot lead out of the saves folder. The explicit ranges do not depend on the locale,
// as isalnum would.
bool LocalGameServices::IsValidSavedGameName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Empty also for an invalid name, so an empty result does not by itself mean that saves live in
// memory.
std::string LocalGameServices::SavedGamePath(const std::string& name) const {
    if (folder_.empty() || !IsValidSavedGameName(name)) return {};
    return (std::filesystem::path(folder_) / "saves" / (name + ".bin")).string();
}

void LocalGameServices::LoadProfile() {
    if (folder_.empty()) return;
    const auto text = ReadWhole(std::filesystem::path(folder_) / kProfileFile);
    // A profile that cannot be opened, as on a first run, is passed over without a warning; one
    // that does not hold a JSON object is reported.
    if (!text) return;
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Warning("GameServices: the profile in '" + folder_ + "' is unreadable; it starts empty");
        return;
    }
    // Entries are checked one by one, so a score such as 12.5 or "12" is skipped while its
    // neighbours still load.
    if (auto s = j.find("scores"); s != j.end() && s->is_object())
        for (const auto& [id, value] : s->items())
            if (value.is_number_integer()) scores_[id] = value.get<long long>();
    if (auto a = j.find("achievements"); a != j.end() && a->is_array())
        for (const auto& id : *a)
            if (id.is_string()) unlocked_.insert(id.get<std::string>());
}

// A failed write is only logged. The values stay in memory, and the next save that succeeds writes
// them too, since it writes the whole profile.
void LocalGameServices::SaveProfile() const {
    if (folder_.empty()) return;
    nlohmann::json j;
    j["scores"] = scores_;
    j["achievements"] = unlocked_;
    if (!WriteAtomically(std::filesystem::path(folder_) / kProfileFile, j.dump()))
        Log::Warning("GameServices: cannot write the profile in '" + folder_ + "'");
}

// An unknown leaderboard counts as 0, and ReportScore compares with this value, so a first score
// is stored only when it is above 0.
long long LocalGameServices::BestScore(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    return it == scores_.end() ? 0 : it->second;
}

bool LocalGameServices::IsUnlocked(const std::string& achievementId) const {
    return unlocked_.count(achievementId) != 0;
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    // A user who is already signed in gets true without using up a scripted outcome or waiting for
    // signInDelay.
    if (signedIn_) {
        timeline_.Schedule(0.0, [done = std::move(done)] {
            if (done) done(true);
        });
        return;
    }
    SignIn outcome = SignIn::Success;
    if (!signIns_.empty()) {
        outcome = signIns_.front();
        signIns_.pop_front();
    }
    // Being offline overrides the script, but the scripted outcome has already been taken from the
    // queue.
    if (!settings_.online) outcome = SignIn::Fail;
    timeline_.Schedule(settings_.signInDelay, [this, outcome, done = std::move(done)] {
        // The old state is kept by the "or", so a failed attempt cannot undo one that succeeded
        // meanwhile. If two attempts start while signed out and end as Success, then Fail, both
        // callbacks get true. Cancel acts like Fail here.
        signedIn_ = signedIn_ || outcome == SignIn::Success;
        if (done) done(signedIn_);
    });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) {
    // Fixed at the call, so signing out before the callback fires does not change the answer.
    const bool accepted = signedIn_ && settings_.online;
    // Acceptance and storing are separate: with a best of 500, a report of 400 is answered true
    // but leaves 500 and writes nothing.
    if (accepted && score > BestScore(leaderboardId)) {
        scores_[leaderboardId] = score;
        SaveProfile();
    }
    timeline_.Schedule(0.0, [accepted, done = std::move(done)] {
        if (done) done(accepted);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> done) {
    const bool accepted = signedIn_ && settings_.online;
    // Progress below 100 is accepted but not stored. insert reports whether the id is new, so
    // repeating an unlock does not rewrite the profile.
    if (accepted && progress >= 100.0 && unlocked_.insert(achievementId).second) SaveProfile();
    timeline_.Schedule(0.0, [accepted, done = std::move(done)] {
        if (done) done(accepted);
    });
}

// A scripted failure comes first and is erased once used, so it hides an offline or signed-out
// state for that one request. The status is copied out before the erase, which invalidates the
// iterator.
std::optional<SavedGameStatus> LocalGameServices::Refusal(Step step) {
    if (auto it = failures_.find(step); it != failures_.end()) {
        const SavedGameStatus status = it->second;
        failures_.erase(it);
        return status;
    }
    if (!settings_.online) return SavedGameStatus::NetworkError;
    if (!signedIn_) return SavedGameStatus::AuthenticationError;
    return std::nullopt;
}

void LocalGameServices::OpenSavedGame(const std::string& name,
                                      std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    std::optional<SavedGameStatus> refused = Refusal(Step::Open);
    if (!refused && !IsValidSavedGameName(name)) refused = SavedGameStatus::BadInputError;
    // isOpen is true only for an accepted request, and reading and committing require it. No file
    // is made here; a new saved game first reaches storage when it is committed.
    const SavedGameMetadata game{name, "", !refused};
    timeline_.Schedule(settings_.savedGameDelay, [refused, game, done = std::move(done)] {
        if (done) done(refused.value_or(SavedGameStatus::Success), game);
    });
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& game,
                                      std::function<void(SavedGameStatus, const std::optional<Bytes>&)> done) {
    std::optional<SavedGameStatus> refused = Refusal(Step::Read);
    // The metadata is a plain struct that any caller can fill in, so the name is checked again
    // before it becomes a path.
    if (!refused && (!game.isOpen || !IsValidSavedGameName(game.filename))) refused = SavedGameStatus::BadInputError;
    // Stays nullopt when refused. A game with no stored data gives Success with empty bytes
    // instead.
    std::optional<Bytes> bytes;
    if (!refused) {
        if (folder_.empty()) {
            auto it = memory_.find(game.filename);
            bytes = it == memory_.end() ? Bytes{} : it->second;
        } else {
            // The bytes are taken now and held for the callback, so a commit made during the delay
            // does not show up in this read.
            const auto text = ReadWhole(SavedGamePath(game.filename));
            bytes = text ? Bytes(text->begin(), text->end()) : Bytes{};
        }
    }
    timeline_.Schedule(settings_.savedGameDelay, [refused, bytes, done = std::move(done)] {
        if (done) done(refused.value_or(SavedGameStatus::Success), bytes);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& game, const Bytes& bytes,
                                        std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    std::optional<SavedGameStatus> refused = Refusal(Step::Commit);
    if (!refused && (!game.isOpen || !IsValidSavedGameName(game.filename))) refused = SavedGameStatus::BadInputError;
    // Storing happens before the delay, so a read requested right after this call already sees the
    // new bytes. With a folder, a failed write turns the answer into InternalError and leaves the
    // earlier save in place.
    if (!refused) {
        if (folder_.empty())
            memory_[game.filename] = bytes;
        else if (!WriteAtomically(SavedGamePath(game.filename), std::string(bytes.begin(), bytes.end())))
            refused = SavedGameStatus::InternalError;
    }
    timeline_.Schedule(settings_.savedGameDelay, [refused, game, done = std::move(done)] {
        if (done) done(refused.value_or(SavedGameStatus::Success), game);
    });
}

}  // namespace platform::sdk
