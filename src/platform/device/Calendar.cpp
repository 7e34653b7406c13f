/*
 * Turns instants into local dates and times and back, counts days between dates, and reads and
 * writes dates as text. Now, Today and SecondsSince all take the time from NowInstant, so
 * replacing the clock moves them together. Day arithmetic goes through a running day number and
 * never through the time zone.
 */
#include "platform/device/Calendar.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace platform::Calendar {

namespace {
// An empty function means the device's clock.
std::function<std::time_t()>& Source() {
    static std::function<std::time_t()> source;
    return source;
}


// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

LocalDateTime LocalDateTimeOf(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

CivilDate LocalDateOf(std::time_t instant) { return LocalDateTimeOf(instant).date; }

std::time_t NowInstant() { return Source() ? Source()() : std::time(nullptr); }
void SetClock(std::function<std::time_t()> source) { Source() = std::move(source); }
LocalDateTime Now() { return LocalDateTimeOf(NowInstant()); }
CivilDate Today() { return Now().date; }

void SetTodaySource(std::function<CivilDate()> source) {
    if (!source) {
        SetClock(nullptr);
        return;
    }
    // The source is asked again at each reading of the clock, so its date may move on. Noon lies
    // well away from the usual hours of daylight-saving changes, which keeps the date the same on
    // the way to an instant and back.
    SetClock([source = std::move(source)] { return InstantOf({source(), 12, 0, 0}); });
}

std::time_t InstantOf(const LocalDateTime& local) {
    std::tm t{};
    t.tm_year = local.date.year - 1900;
    t.tm_mon = local.date.month - 1;
    t.tm_mday = local.date.day;
    t.tm_hour = local.hour;
    t.tm_min = local.minute;
    t.tm_sec = local.second;
    // Lets mktime work out whether daylight saving applies.
    t.tm_isdst = -1;
    const std::time_t guess = std::mktime(&t);
    // In a repeated hour the library may pick the later of the two; the earlier one keeps a stamp
    // from reading as if it lay in the future.
    std::tm again{};
    // When clocks go back from 2:00 to 1:00, 1:30 comes twice. If the guess is the second, an hour
    // earlier also reads 1:30 and is returned. On an ordinary day it reads 0:30, and the guess
    // stands. The test compares with the input because mktime may have normalised t.
    const std::time_t earlier = guess - 3600;
    localtime_r(&earlier, &again);
    if (again.tm_hour == local.hour && again.tm_min == local.minute && again.tm_mday == local.date.day) return earlier;
    return guess;
}

double SecondsSince(const LocalDateTime& local) { return std::difftime(NowInstant(), InstantOf(local)); }

std::optional<CivilDate> StoredDate(int year, int month, int day) {
    const CivilDate date{year, month, day};
    if (!IsValid(date)) return std::nullopt;
    return date;
}

// Howard Hinnant's days-from-civil algorithm (proleptic Gregorian calendar).
long DaysFromCivil(const CivilDate& date) {
    // Years are counted from March, which puts the leap day last: January 2026 is month 10 of year
    // 2025.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (date.month + 9) % 12;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const long doy = (153 * mp + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 shifts the count so that 1970-01-01 is day 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long days) {
    days += 719468;
    // Division truncates towards zero, so negative days are shifted first to round down: -1
    // belongs to era -1, not 0.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day ending the fourth
    // year: 1459 / 365 gives year 3, where 1460 / 365 would give 4.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

CivilDate AddDays(const CivilDate& date, long days) { return CivilFromDays(DaysFromCivil(date) + days); }
long DaysBetween(const CivilDate& from, const CivilDate& to) { return DaysFromCivil(to) - DaysFromCivil(from); }

bool IsValid(const CivilDate& date) {
    // The month is checked before DaysInMonth uses it as an index.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::string Format(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CivilDate> Parse(const std::string& text) {
    // The leading date: three runs of digits joined by one separator kind.
    std::vector<int> parts;
    std::vector<std::size_t> widths;
    char separator = 0;
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    while (parts.size() < 3) {
        const std::size_t start = at;
        long value = 0;
        // Four digits at most, so the value cannot overflow; a fifth digit then fails the
        // separator test, or the test after the date.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 4)
            value = value * 10 + (text[at++] - '0');
        if (at == start) return std::nullopt;
        parts.push_back(static_cast<int>(value));
        widths.push_back(at - start);
        if (parts.size() == 3) break;
        if (at >= text.size() || (text[at] != '-' && text[at] != '/' && text[at] != '.')) return std::nullopt;
        if (separator != 0 && text[at] != separator) return std::nullopt;
        separator = text[at++];
    }
    // After the date only a time of day (or nothing) may follow.
    if (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != 'T') return std::nullopt;
    CivilDate date;
    // The place of the four-digit year decides the order: "1/5/2026" is 5 January, and so is
    // "05.01.2026". A date such as "26-1-5" has no such year and is refused.
    if (widths[0] == 4)
        date = {parts[0], parts[1], parts[2]};
    else if (widths[2] == 4 && separator == '/')
        date = {parts[2], parts[0], parts[1]};
    else if (widths[2] == 4 && (separator == '.' || separator == '-'))
        date = {parts[2], parts[1], parts[0]};
    else
        return std::nullopt;
    if (!IsValid(date)) return std::nullopt;
    return date;
}

}  // namespace platform::Calendar
