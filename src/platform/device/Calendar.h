#pragma once
// The calendar clock: the one source of the date and time for the daily and timed features. Days
// are civil dates (year, month, day) counted as dates, so a daylight-saving change never moves a
// day boundary; cool-downs count real seconds between instants, so an hour that a daylight-saving
// change skips or repeats neither shortens nor lengthens them. Tests and runs may set the clock.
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

// A local date with a time of day, as the device shows it.
struct LocalDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const LocalDateTime&) const = default;
};

namespace Calendar {
// Now, in seconds since 1970-01-01 00:00 UTC: from the source a test or run set, else the device.
std::time_t NowInstant();
// Null goes back to the device's clock.
void SetClock(std::function<std::time_t()> source);
// Now and today in the device's time zone.
LocalDateTime Now();
CivilDate Today();
// Sets the clock to noon of the dates the source gives (for code that only reads days).
void SetTodaySource(std::function<CivilDate()> source);
// The local date (and time) at an instant, in the device's time zone.
CivilDate LocalDateOf(std::time_t instant);
LocalDateTime LocalDateTimeOf(std::time_t instant);
// The instant of a local date and time; in an hour that a daylight-saving change repeats, the
// first of the two, and in a skipped hour the time just after the change.
std::time_t InstantOf(const LocalDateTime& local);
// Real seconds from a local date and time to now (negative when it lies ahead).
double SecondsSince(const LocalDateTime& local);
// A date kept as three stored numbers: none when all three are 0 (never stored) or when they form
// no date (a damaged record), so that callers treat both as "never".
std::optional<CivilDate> StoredDate(int year, int month, int day);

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
