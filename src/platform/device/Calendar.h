#pragma once
// The calendar clock: today's local date for the daily features. Dates are civil dates (year,
// month, day) with no time of day, so a daylight-saving change never moves a day boundary and day
// arithmetic is plain counting. Tests and the headless program may set today's date.
#include <compare>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    auto operator<=>(const CivilDate&) const = default;
};

namespace Calendar {
// Today's local date: from the source a test set, else from the device's clock and time zone.
CivilDate Today();
// Null goes back to the device's clock.
void SetTodaySource(std::function<CivilDate()> source);
// The local date at an instant, in the device's time zone.
CivilDate LocalDateOf(std::time_t instant);

// Days since 1970-01-01 (negative before it).
long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long days);
CivilDate AddDays(const CivilDate& date, long days);
// Whole days from one date to another (negative when `to` lies before `from`).
long DaysBetween(const CivilDate& from, const CivilDate& to);
bool IsValid(const CivilDate& date);

// The one stored form, independent of the device's language: "YYYY-MM-DD".
std::string Format(const CivilDate& date);
// Reads the stored form, and the date-and-time texts older versions wrote in the device's
// culture: "2026-01-05 00:00:00", "2026/01/05 ...", "1/5/2026 12:00:00 AM" (month first, with a
// slash), "05.01.2026 00:00:00" (day first, with dots). A time of day after the date is ignored.
// None for anything else or an impossible date.
std::optional<CivilDate> Parse(const std::string& text);
}  // namespace Calendar

}  // namespace platform
