#pragma once
// The install day and the day index since install (1 on the day after install up to 7 on the
// seventh day; 0 on the install day and from the eighth day on), and the arrival-day event.
// The install day is stored once under "StartDay" in one fixed text form ("YYYY-MM-DD"); the
// index comes from counting calendar days, so a daylight-saving change cannot shift it, and a
// clock set back before the install day reads 0 rather than a wrong day.
#include <optional>
#include <string>

#include "platform/device/Calendar.h"

class WeeklyRetentionIndicator {
public:
    WeeklyRetentionIndicator() = delete;

    static constexpr const char* kStartDayKey = "StartDay";

    static inline std::optional<platform::CivilDate> startDay;
    static inline int today = 0;

    // Stores today as the install day when none is stored; a stored day is never changed.
    static void SetStartDate();
    // Reads the install day back and computes the day index (once per start of the app).
    static void CheckToday();
    // The arrival event: "Arrival_Stage" with the key "D_<index>" and the given stage text.
    static void Tracking(const std::string& stage);
    // The day index for an install day and today, by the rule above.
    static int DayIndex(const platform::CivilDate& install, const platform::CivilDate& now);
};
