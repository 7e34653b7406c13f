#pragma once
// A local game-services platform: one local player ("Player"), whose sign-in succeeds, fails or
// is cancelled after a delay as scripted; a leaderboard and achievements kept in a profile file;
// and saved games as files of a folder, written atomically. With an empty folder everything
// lives in memory. Saved-game names are checked before they touch a path: letters, digits, "_"
// and "-", 1 to 64 of them.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/sdk/SdkTimeline.h"
#include "platform/sdk/games/GameServices.h"

namespace platform {
class Runner;
}

namespace platform::sdk {

struct LocalGameServicesSettings {
    double signInDelay = 0.3;
    double savedGameDelay = 0.2;
    // False: the platform cannot be reached; sign-ins fail, saved games fail with NetworkError.
    bool online = true;
    std::string playerName = "Player";
};

class LocalGameServices final : public IGameServices {
public:
    enum class SignIn { Success, Fail, Cancel };
    // The kinds of request that can be made to fail, for tests.
    enum class Step { Open, Read, Commit };

    explicit LocalGameServices(std::string folder, LocalGameServicesSettings settings = {});

    static std::shared_ptr<LocalGameServices> InstallOn(Runner& runner, const std::string& folder,
                                                        LocalGameServicesSettings settings = {});
    // "games" in the game's data folder, or "" when the data lives in memory.
    static std::string DefaultFolder();
    static bool IsValidSavedGameName(const std::string& name);

    LocalGameServicesSettings& settings() { return settings_; }
    SdkTimeline& timeline() { return timeline_; }
    void QueueSignIn(SignIn outcome) { signIns_.push_back(outcome); }
    // The next request of that step fails with the status.
    void FailNext(Step step, SavedGameStatus status) { failures_[step] = status; }

    // What the profile holds.
    long long BestScore(const std::string& leaderboardId) const;
    bool IsUnlocked(const std::string& achievementId) const;
    const std::set<std::string>& unlocked() const { return unlocked_; }
    int leaderboardScreens = 0;
    int achievementScreens = 0;
    // Shows the platform's screen (true: achievements, false: the leaderboard); the desktop opens
    // a local screen listing them.
    std::function<void(bool achievements)> onScreenRequested;
    // The file of a saved game (for tests that tamper with it); empty in memory.
    std::string SavedGamePath(const std::string& name) const;

    // IGameServices
    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override { signedIn_ = false; }
    std::string UserName() const override { return signedIn_ ? settings_.playerName : std::string(); }
    void ReportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void ShowLeaderboardUI() override {
        ++leaderboardScreens;
        if (onScreenRequested) onScreenRequested(false);
    }
    void ShowAchievementsUI() override {
        ++achievementScreens;
        if (onScreenRequested) onScreenRequested(true);
    }
    bool HasSavedGamesClient() const override { return signedIn_; }
    void OpenSavedGame(const std::string& name,
                       std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
    void ReadSavedGame(const SavedGameMetadata& game,
                       std::function<void(SavedGameStatus, const std::optional<Bytes>&)> done) override;
    void CommitSavedGame(const SavedGameMetadata& game, const Bytes& bytes,
                         std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;

private:
    // The status a request of the step gets now: a scripted failure, offline or signed out.
    std::optional<SavedGameStatus> Refusal(Step step);
    void LoadProfile();
    void SaveProfile() const;

    std::string folder_;
    LocalGameServicesSettings settings_;
    SdkTimeline timeline_;
    bool signedIn_ = false;
    bool signingIn_ = false;
    std::deque<SignIn> signIns_;
    std::map<Step, SavedGameStatus> failures_;
    std::map<std::string, long long> scores_;
    std::set<std::string> unlocked_;
    // Saved games when there is no folder.
    std::map<std::string, Bytes> memory_;
};

}  // namespace platform::sdk
