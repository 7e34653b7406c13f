#pragma once
// What the game sees of the game-services platform: the local user's sign-in, a leaderboard,
// achievements, the platform's own screens for both, and saved games (opened by name, read,
// written). A phone build puts the real SDK behind IGameServices; desktop, headless runs and
// tests use LocalGameServices. Every callback comes on the main thread from the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk {

enum class SavedGameStatus { Success, TimeoutError, NetworkError, AuthenticationError, BadInputError, InternalError };
const char* StatusName(SavedGameStatus status);

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    bool isOpen = false;
};

using Bytes = std::vector<std::uint8_t>;

class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAuthenticated() const = 0;
    // done(true) once the user is signed in, done(false) when the sign-in failed or was cancelled.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;
    // Empty while nobody is signed in.
    virtual std::string UserName() const = 0;

    // Dropped while nobody is signed in (done(false)).
    virtual void ReportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

    // False when the platform offers no saved games (for instance before a sign-in).
    virtual bool HasSavedGamesClient() const = 0;
    // Opens (or creates) the saved game; the newest copy wins a conflict.
    virtual void OpenSavedGame(const std::string& name,
                               std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
    // bytes is empty for a saved game that was made but never written.
    virtual void ReadSavedGame(const SavedGameMetadata& game,
                               std::function<void(SavedGameStatus, const std::optional<Bytes>&)> done) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& game, const Bytes& bytes,
                                 std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
};

namespace GameServices {
std::shared_ptr<IGameServices> Installed();
std::shared_ptr<IGameServices> Install(std::shared_ptr<IGameServices> services);
}  // namespace GameServices

}  // namespace platform::sdk
