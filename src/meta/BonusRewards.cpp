/*
 * Formats countdowns and converts the player record's separate date and time fields to local time
 * stamps and back, with helpers for past times and day comparisons.
 */
#include "meta/BonusRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/storage/PreferenceStore.h"

#include "services/PlayerData.h"

namespace bonus {

std::string CountdownText(double seconds) {
    // The cap at 1e9 keeps the cast within the range of long. The fraction is cut and minutes are
    // not split into hours: 3725.9 gives 3725 and reads "62:05".
    const long whole = seconds > 0.0 ? static_cast<long>(std::min(seconds, 1e9)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

platform::LocalDateTime RouletteStamp(const PlayerData& p) {
    return {{p.RouletteYear(), p.RouletteMonth(), p.RouletteDay()}, p.RouletteHour(), p.RouletteMinute(),
            p.RouletteSecond()};
}

void SetRouletteStamp(PlayerData& p, const platform::LocalDateTime& s) {
    // The batch spans all six setters, so a stamp cannot end up with a new day and an old hour.
    platform::PreferenceBatch batch(platform::Prefs());
    p.RouletteYear(s.date.year);
    p.RouletteMonth(s.date.month);
    p.RouletteDay(s.date.day);
    p.RouletteHour(s.hour);
    p.RouletteMinute(s.minute);
    p.RouletteSecond(s.second);
}

platform::LocalDateTime WorldMapStamp(const PlayerData& p) {
    return {{p.WorldMapYear(), p.WorldMapMonth(), p.WorldMapDay()}, p.WorldMapHour(), p.WorldMapMinute(),
            p.WorldMapSecond()};
}

void SetWorldMapStamp(PlayerData& p, const platform::LocalDateTime& s) {
    platform::PreferenceBatch batch(platform::Prefs());
    p.WorldMapYear(s.date.year);
    p.WorldMapMonth(s.date.month);
    p.WorldMapDay(s.date.day);
    p.WorldMapHour(s.hour);
    p.WorldMapMinute(s.minute);
    p.WorldMapSecond(s.second);
}

platform::LocalDateTime SecondsAgo(double seconds) {
    // Subtracting from the instant before converting to local time lets the calendar handle
    // midnight and month ends. Fractions are rounded, 90.5 to 91.
    return platform::Calendar::LocalDateTimeOf(platform::Calendar::NowInstant() -
                                               static_cast<std::time_t>(std::llround(seconds)));
}

bool IsBeforeToday(int year, int month, int day) {
    const auto stored = platform::Calendar::StoredDate(year, month, day);
    // The empty check must come first, since it guards the dereference. Yesterday gives -1 and
    // true; today or a later day gives false.
    return !stored || platform::Calendar::DaysBetween(platform::Calendar::Today(), *stored) < 0;
}

}  // namespace bonus
