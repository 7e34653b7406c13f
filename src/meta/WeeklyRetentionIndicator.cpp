/*
 * Keeps the install day in the saved data, turns it into a day index and reports stage arrivals
 * under that index. SetStartDate has to run before CheckToday on a first start, as CheckToday
 * parses the stored text; Tracking then uses the static index it left. StageManager reaches
 * Tracking through a hook.
 */
#include "meta/WeeklyRetentionIndicator.h"

#include "board/StageManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "services/PlayerData.h"
#include "services/StartupServices.h"

void WeeklyRetentionIndicator::SetStartDate() {
    if (!PlayerData::LoadGameString(kStartDayKey).empty()) return;
    PlayerData::SaveGameString(kStartDayKey, platform::Calendar::Format(platform::Calendar::Today()));
}

int WeeklyRetentionIndicator::DayIndex(const platform::CivilDate& install, const platform::CivilDate& now) {
    const long days = platform::Calendar::DaysBetween(install, now);
    return days >= 1 && days <= 7 ? static_cast<int>(days) : 0;
}

void WeeklyRetentionIndicator::CheckToday() {
    const std::string text = PlayerData::LoadGameString(kStartDayKey);
    startDay = platform::Calendar::Parse(text);
    if (!startDay) {
        platform::Log::Error("WeeklyRetentionIndicator: the stored install day '" + text + "' is not a date");
        // The index keeps its earlier value, 0 on a fresh start, so events then carry the key
        // "D_0".
        return;
    }
    today = DayIndex(*startDay, platform::Calendar::Today());
}

void WeeklyRetentionIndicator::Tracking(const std::string& stage) {
    const std::string key = "D_" + std::to_string(today);
    // The search for a service needs a running engine; without engine or service the event goes to
    // the log.
    IStartupAnalytics* analytics =
        platform::Engine::HasCurrent() ? platform::FindObjectOfType<IStartupAnalytics>() : nullptr;
    if (analytics)
        analytics->LogEvent("Arrival_Stage", key, stage);
    else
        platform::Log::Info("analytics: Arrival_Stage " + key + "=" + stage);
}

namespace {
// The stage end sends the arrival-day event for every newly cleared highest stage.
[[maybe_unused]] const bool arrivalHeard = [] {
    // Set by the initialiser of a namespace constant, so no start-up code has to call it.
    StageManager::clearHooks.arrivalDay = &WeeklyRetentionIndicator::Tracking;
    return true;
}();
}  // namespace
