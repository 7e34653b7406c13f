// The install day and the day index since install, from calendar dates: stored in one fixed
// form, older culture-dependent texts still read, and neither a daylight-saving change nor a
// clock set back gives a wrong day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "meta/WeeklyRetentionIndicator.h"
#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "services/PlayerData.h"
#include "services/StartupServices.h"

namespace {

using platform::CivilDate;
namespace Calendar = platform::Calendar;

constexpr CivilDate kInstall{2026, 3, 10};

class RetentionTest : public ::testing::Test {
protected:
    // today and startDay are static, so they would carry over from the test before. The source
    // reads now at each call, so a test moves the clock by just assigning now.
    RetentionTest() {
        WeeklyRetentionIndicator::today = 0;
        WeeklyRetentionIndicator::startDay.reset();
        Calendar::SetTodaySource([this] { return now; });
    }
    ~RetentionTest() override {
        // The source holds a pointer to this fixture, so it is taken out while now still exists.
        // The log is made loud again here because this also runs after a failed assertion.
        Calendar::SetTodaySource(nullptr);
        platform::Log::SetQuiet(false);
    }
    // Installs on kInstall, then starts the app again `days` later.
    int IndexAfter(long days) {
        now = kInstall;
        // Runs on the install date. The second call below stands for a later start and has to
        // leave the stored day alone; CheckToday then works out the index for the new date.
        WeeklyRetentionIndicator::SetStartDate();
        now = Calendar::AddDays(kInstall, days);
        WeeklyRetentionIndicator::SetStartDate();
        WeeklyRetentionIndicator::CheckToday();
        return WeeklyRetentionIndicator::today;
    }

    platform::testing::ScopedPrefs prefs;
    CivilDate now = kInstall;
};

struct DayCase {
    const char* name;
    long daysAfterInstall;
    int index;
};

class DayIndexTest : public RetentionTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayIndexTest, CountsCalendarDaysSinceInstall) {
    EXPECT_EQ(IndexAfter(GetParam().daysAfterInstall), GetParam().index);
    EXPECT_EQ(PlayerData::LoadGameString(WeeklyRetentionIndicator::kStartDayKey), "2026-03-10")
        << "the install day is stored once and never changed";
}

// The index counts 0 to 7 and is 0 for anything later. Day 25 tells this apart from a count that
// wraps after eight days, since 25 mod 8 would be 1. Dates before the install also give 0, not a
// negative index.
INSTANTIATE_TEST_SUITE_P(Days, DayIndexTest,
                         ::testing::Values(DayCase{"InstalledToday", 0, 0}, DayCase{"OneDayAgo", 1, 1},
                                           DayCase{"TwoDaysAgo", 2, 2}, DayCase{"ThreeDaysAgo", 3, 3},
                                           DayCase{"FourDaysAgo", 4, 4}, DayCase{"FiveDaysAgo", 5, 5},
                                           DayCase{"SixDaysAgo", 6, 6}, DayCase{"SevenDaysAgo", 7, 7},
                                           DayCase{"EightDaysAgo", 8, 0}, DayCase{"AcrossTheMonthEnd", 25, 0},
                                           DayCase{"ClockSetBackBeforeInstall", -1, 0},
                                           DayCase{"ClockSetBackAYear", -365, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetentionTest, AClockSetBackAfterSomeDaysGivesTheDayOfTheDateShown) {
    EXPECT_EQ(IndexAfter(5), 5);
    // Back from 15 to 12 March with no new SetStartDate: the index is worked out afresh from the
    // dates, so it drops from 5 to 2 and does not keep its highest value.
    now = Calendar::AddDays(kInstall, 2);
    WeeklyRetentionIndicator::CheckToday();
    EXPECT_EQ(WeeklyRetentionIndicator::today, 2);
}

// Local dates in a time zone with daylight saving: the night of the change is 23 or 25 hours
// long, and still one calendar day.
void CheckBerlinNights();

TEST_F(RetentionTest, ADaylightSavingChangeDoesNotShiftTheDay) {
    {
        platform::testing::ScopedEnv tz("TZ", std::string("Europe/Berlin"));
        tzset();
        // An ASSERT that fails in there returns only from that function, so the tzset below still
        // runs.
        CheckBerlinNights();
    }
    // Outside the block, when tz is gone, so that later tests do not keep the Berlin rules.
    tzset();
}

void CheckBerlinNights() {
    auto instant = [](int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        // Lets mktime decide whether summer time applies on that date; a fixed 0 or 1 would put
        // some of the instants an hour off.
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    struct Night {
        std::time_t installed, started;
        int index;
    };
    // Without zone data the two times would lie 24 hours apart and the nights below would prove
    // nothing, so the check stops here.
    ASSERT_EQ(std::difftime(instant(2026, 3, 29, 23, 30), instant(2026, 3, 28, 23, 30)), 23 * 3600.)
        << "no daylight-saving rules for the time zone";
    // Elapsed time divided by 24 hours gets all four wrong: 23 h gives 0, two minutes give 0, 24 h
    // 40 min gives 1 and 48 h 40 min gives 2.
    const std::vector<Night> nights = {
        // Spring forward on 29 March 2026: 23:30 to 23:30 the next day is 23 hours.
        {instant(2026, 3, 28, 23, 30), instant(2026, 3, 29, 23, 30), 1},
        // A start just after midnight of the short night.
        {instant(2026, 3, 28, 23, 59), instant(2026, 3, 29, 0, 1), 1},
        // Fall back on 25 October 2026: 00:10 to 23:50 the same day is 24 h 40 min, still day 0.
        {instant(2026, 10, 25, 0, 10), instant(2026, 10, 25, 23, 50), 0},
        {instant(2026, 10, 24, 0, 10), instant(2026, 10, 25, 23, 50), 1},
    };
    for (const Night& night : nights) {
        EXPECT_EQ(WeeklyRetentionIndicator::DayIndex(Calendar::LocalDateOf(night.installed),
                                                     Calendar::LocalDateOf(night.started)),
                  night.index);
    }
    // The check after this one in numbers: 00:30 winter time is 23:30 UTC on the 28th, 23 hours
    // later it is 22:30 UTC, and that is 00:30 summer time on the 30th.
    EXPECT_EQ(Calendar::LocalDateOf(instant(2026, 3, 29, 23, 30)), (CivilDate{2026, 3, 29}));
    // 23 h after 00:30 on the short day is already the next calendar day.
    EXPECT_EQ(Calendar::LocalDateOf(instant(2026, 3, 29, 0, 30) + 23 * 3600), (CivilDate{2026, 3, 30}));
}

struct TextCase {
    const char* name;
    const char* text;
    std::optional<CivilDate> date;
};

class StoredDayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StoredDayText, ReadsTheFixedFormAndTheOlderCultureTexts) {
    EXPECT_EQ(Calendar::Parse(GetParam().text), GetParam().date);
}

// With the year last, the separator decides the order: 3/10/2026 is month first, 10.03.2026 is day
// first. A time may follow after a space, but letters right behind the date, a day that does not
// exist or a two-digit year make the text no date.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoredDayText,
    ::testing::Values(TextCase{"FixedForm", "2026-03-10", CivilDate{2026, 3, 10}},
                      TextCase{"IsoWithTime", "2026-03-10 00:00:00", CivilDate{2026, 3, 10}},
                      TextCase{"KoreanCulture", "2026-03-10 \xec\x98\xa4\xec\xa0\x84 12:00:00", CivilDate{2026, 3, 10}},
                      TextCase{"SlashedYearFirst", "2026/03/10 0:00:00", CivilDate{2026, 3, 10}},
                      TextCase{"UsCulture", "3/10/2026 12:00:00 AM", CivilDate{2026, 3, 10}},
                      TextCase{"GermanCulture", "10.03.2026 00:00:00", CivilDate{2026, 3, 10}},
                      TextCase{"LeapDay", "2028-02-29", CivilDate{2028, 2, 29}},
                      TextCase{"NoSuchLeapDay", "2026-02-29", std::nullopt},
                      TextCase{"MonthThirteen", "2026-13-01", std::nullopt}, TextCase{"Empty", "", std::nullopt},
                      TextCase{"Words", "yesterday", std::nullopt},
                      TextCase{"TrailingLetters", "2026-03-10x", std::nullopt},
                      TextCase{"TwoDigitYear", "3/10/26", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetentionTest, AnOlderCultureTextStillGivesTheDayIndex) {
    PlayerData::SaveGameString(WeeklyRetentionIndicator::kStartDayKey, "3/10/2026 12:00:00 AM");
    now = {2026, 3, 13};
    WeeklyRetentionIndicator::SetStartDate();
    WeeklyRetentionIndicator::CheckToday();
    EXPECT_EQ(WeeklyRetentionIndicator::today, 3);
    // SetStartDate finds a day already stored and does not rewrite it in the fixed form.
    EXPECT_EQ(PlayerData::LoadGameString(WeeklyRetentionIndicator::kStartDayKey), "3/10/2026 12:00:00 AM");
}

TEST_F(RetentionTest, AStoredDayThatIsNotADateLeavesTheIndexAtZeroWithAnError) {
    platform::Log::SetQuiet(true);
    platform::Log::ResetErrorCount();
    PlayerData::SaveGameString(WeeklyRetentionIndicator::kStartDayKey, "garbage");
    WeeklyRetentionIndicator::today = 0;
    // SetStartDate is left out, so the one error counted comes from CheckToday.
    WeeklyRetentionIndicator::CheckToday();
    EXPECT_EQ(WeeklyRetentionIndicator::today, 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

// A component, so that it can sit on an object in the engine. The test never hands it to
// WeeklyRetentionIndicator, so the recorded events also show that Tracking finds it by itself.
class RecordingAnalytics : public platform::Component, public IStartupAnalytics {
public:
    void Init() override {}
    void LogEvent(const std::string& name, const std::string& key, const std::string& value) override {
        events.push_back(name + " " + key + "=" + value);
    }
    std::vector<std::string> events;
};

TEST_F(RetentionTest, TheArrivalEventCarriesTheDayIndexAndTheStage) {
    platform::Engine engine;
    auto* analytics = platform::GameObject::Create("Analytics")->AddComponent<RecordingAnalytics>();
    EXPECT_EQ(IndexAfter(0), 0);
    WeeklyRetentionIndicator::Tracking("12");
    EXPECT_EQ(IndexAfter(3), 3);
    WeeklyRetentionIndicator::Tracking("13");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Arrival_Stage D_0=12", "Arrival_Stage D_3=13"}));
}

}  // namespace
