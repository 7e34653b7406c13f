#pragma once
// The game-services connection: sign-in and sign-out (remembered in the player record, so the
// next start signs in again), the leaderboard of the stage count, the stage and star
// achievements at their thresholds, and the platform's leaderboard and achievement screens.
// Without an installed platform every call does nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/Singleton.h"
#include "platform/sdk/games/GameServices.h"
#include "services/StartupServices.h"

class GpgsManager : public Singleton<GpgsManager>, public IStartupGameServices {
public:
    static constexpr std::array<int, 7> StageThresholds = {10, 50, 100, 300, 500, 700, 1000};
    static constexpr std::array<int, 8> StarThresholds = {100, 300, 500, 700, 900, 1000, 3000, 5000};

    // Configuration: the platform's identifiers.
    std::string leaderboardId = "CgkIlocal_stage_lb";
    std::array<std::string, 7> stageAchievementIds = {"CgkIlocal_stage_01", "CgkIlocal_stage_02", "CgkIlocal_stage_03",
                                                      "CgkIlocal_stage_04", "CgkIlocal_stage_05", "CgkIlocal_stage_06",
                                                      "CgkIlocal_stage_07"};
    std::array<std::string, 8> starAchievementIds = {"CgkIlocal_stars_01", "CgkIlocal_stars_02", "CgkIlocal_stars_03",
                                                     "CgkIlocal_stars_04", "CgkIlocal_stars_05", "CgkIlocal_stars_06",
                                                     "CgkIlocal_stars_07", "CgkIlocal_stars_08"};

    // The manager's own record of the sign-in.
    bool bLogin = false;

    void Awake() override;

    // Notes whether the platform's user is signed in and signs in again when the player had.
    void InitGPGS();
    // The start-up loader's sign-in check, after the player record has loaded.
    void StartSignInCheck() override { InitGPGS(); }
    // The callback is ignored: the result goes to LoginCallbackGPGS.
    void LoginGPGS(std::function<void(bool)> ignored = nullptr);
    void LoginCallbackGPGS(bool success);
    void LogoutGPGS();
    std::optional<std::string> GetNameGPGS() const;

    void ReportHighStage(int stage);
    void Achievements(int count);
    void AchievementStar(int total);
    void ReportProgress(const std::string& id, double progress);
    // The id of the achievement a count (or star total) unlocks exactly at, or "".
    std::string SetAchievementString(int count) const;
    std::string SetAchievementStarString(int total) const;

    // Reports the stage count (the stage being played, else the highest cleared) and the star
    // total of the stages up to it.
    void UpdateRecord();
    void ShowLeaderboardUI();
    void ShowAchievementUI();
    void LeaderboardCallback(bool success);
    void AchievementCallback(bool success);

private:
    static std::shared_ptr<platform::sdk::IGameServices> Platform();
};
