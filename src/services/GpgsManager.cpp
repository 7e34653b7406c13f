/*
 * Keeps a sign-in flag beside the platform's own state and reports the player's progress to the
 * platform. InitGPGS copies the platform's state and starts a sign-in if the player record
 * remembers one; the answer arrives in LoginCallbackGPGS, which updates the flag and the record.
 * UpdateRecord works out the stage number and star total and feeds the score and achievement
 * reports, and both screen methods run it first.
 */
#include "services/GpgsManager.h"

#include "platform/log/Log.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"

void GpgsManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

std::shared_ptr<platform::sdk::IGameServices> GpgsManager::Platform() {
    return platform::sdk::GameServices::Installed();
}

void GpgsManager::InitGPGS() {
    auto services = Platform();
    bLogin = services && services->IsAuthenticated();
    const PlayerData* player = PlayerData::GetInstance();
    // A user who is already signed in passes through unchanged, because LoginGPGS returns when the
    // platform reports them as authenticated.
    if (player && player->IsGpgsLogin()) LoginGPGS();
}

void GpgsManager::LoginGPGS(std::function<void(bool)> /*ignored*/) {
    auto services = Platform();
    if (!services || services->IsAuthenticated()) return;
    platform::Log::Info("saved games enabled config");
    // The callback holds a Ref and checks it before use, so an answer that finds no live manager
    // is dropped.
    platform::Ref<GpgsManager> self(this);
    services->Authenticate([self](bool success) {
        if (GpgsManager* live = self.Get()) live->LoginCallbackGPGS(success);
    });
}

void GpgsManager::LoginCallbackGPGS(bool success) {
    bLogin = success;
    // A failed sign-in leaves the record as it was, so a player remembered as signed in is tried
    // again by the next InitGPGS.
    if (!success) return;
    if (PlayerData* player = PlayerData::GetInstance()) player->IsGpgsLogin(true);
}

void GpgsManager::LogoutGPGS() {
    auto services = Platform();
    if (!services || !services->IsAuthenticated()) return;
    services->SignOut();
    bLogin = false;
    // Clearing the remembered sign-in keeps the next InitGPGS from signing the player in again.
    if (PlayerData* player = PlayerData::GetInstance()) player->IsGpgsLogin(false);
}

std::optional<std::string> GpgsManager::GetNameGPGS() const {
    auto services = Platform();
    if (!services || !services->IsAuthenticated()) return std::nullopt;
    return services->UserName();
}

void GpgsManager::ReportHighStage(int stage) {
    auto services = Platform();
    // The score needs bLogin as well as a service, whereas ReportProgress asks for the service
    // alone.
    if (services && bLogin) services->ReportScore(leaderboardId, stage, nullptr);
}

void GpgsManager::Achievements(int count) {
    // Relies on the thresholds rising, since the loop stops at the first one above count. A count
    // of 120 reports the ids for 10, 50 and 100 and stops at 300. Those already reached are
    // reported again on each call.
    for (std::size_t i = 0; i < StageThresholds.size() && StageThresholds[i] <= count; ++i)
        ReportProgress(stageAchievementIds[i], 100.0);
}

void GpgsManager::AchievementStar(int total) {
    for (std::size_t i = 0; i < StarThresholds.size() && StarThresholds[i] <= total; ++i)
        ReportProgress(starAchievementIds[i], 100.0);
}

// Always reported as complete; the platform keeps an unlocked achievement unlocked.
void GpgsManager::ReportProgress(const std::string& id, double /*progress*/) {
    if (auto services = Platform()) services->ReportProgress(id, 100.0, nullptr);
}

std::string GpgsManager::SetAchievementString(int count) const {
    // Needs an exact match, unlike Achievements: 50 gives the second id, 51 gives "".
    for (std::size_t i = 0; i < StageThresholds.size(); ++i)
        if (StageThresholds[i] == count) return stageAchievementIds[i];
    return {};
}

std::string GpgsManager::SetAchievementStarString(int total) const {
    for (std::size_t i = 0; i < StarThresholds.size(); ++i)
        if (StarThresholds[i] == total) return starAchievementIds[i];
    return {};
}

void GpgsManager::UpdateRecord() {
    const PlayerData* player = PlayerData::GetInstance();
    const IStageNumberSource* stage = platform::FindObjectOfType<IStageNumberSource>();
    // A stage source in the scene wins, then the player's level, then 0. With 0 no threshold is
    // reached and no stars are summed.
    const int n = stage ? stage->CurrentStageNumber() : (player ? player->PresentLevel() : 0);
    ReportHighStage(n);
    Achievements(n);
    int total = 0;
    // Stars are summed from stage 1 up to and including n, so the total depends on the stage
    // number chosen above.
    if (player)
        for (int s = 1; s <= n; ++s) total += player->GetLevelStartCount(s);
    AchievementStar(total);
}

void GpgsManager::ShowLeaderboardUI() {
    UpdateRecord();
    auto services = Platform();
    if (!services) return;
    if (bLogin)
        services->ShowLeaderboardUI();
    else
        LoginGPGS();
    services->ShowLeaderboardUI();
}

void GpgsManager::ShowAchievementUI() {
    UpdateRecord();
    auto services = Platform();
    if (!services) return;
    if (bLogin)
        services->ShowAchievementsUI();
    else
        LoginGPGS();
    services->ShowAchievementsUI();
}

void GpgsManager::LeaderboardCallback(bool success) {
    bLogin = success;
    if (success && Platform()) Platform()->ShowLeaderboardUI();
}

void GpgsManager::AchievementCallback(bool success) {
    bLogin = success;
    if (success && Platform()) Platform()->ShowAchievementsUI();
}
