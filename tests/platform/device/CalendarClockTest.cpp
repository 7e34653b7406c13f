// The calendar clock: a set clock gives now and today, stored dates read as "never" when unset
// or damaged, and seconds between a local time and now are real seconds across a daylight-saving
// change (Berlin: 29 March 2026 skips 02:00 to 03:00, 25 October 2026 repeats 02:00 to 03:00).
#include <gtest/gtest.h>

#include <ctime>

#include "platform/PrefsTestSupport.h"
#include "platform/device/Calendar.h"

namespace {

using platform::CivilDate;
using platform::LocalDateTime;
namespace Calendar = platform::Calendar;

class CalendarClock : public ::testing::Test {
protected:
    CalendarClock() : tz_("TZ", std::string("Europe/Berlin")) {
        tzset();
        Calendar::SetClock([this] { return now; });
    }
    ~CalendarClock() override {
        Calendar::SetClock(nullptr);
        tzset();
    }
    platform::testing::ScopedEnv tz_;
    std::time_t now = 0;
};

TEST_F(CalendarClock, ASetClockGivesNowAndTodayInTheLocalTimeZone) {
    now = Calendar::InstantOf({{2026, 3, 10}, 23, 59, 30});
    EXPECT_EQ(Calendar::Now(), (LocalDateTime{{2026, 3, 10}, 23, 59, 30}));
    now += 31;
    EXPECT_EQ(Calendar::Today(), (CivilDate{2026, 3, 11}));
    Calendar::SetTodaySource([] { return CivilDate{2027, 1, 2}; });
    EXPECT_EQ(Calendar::Now(), (LocalDateTime{{2027, 1, 2}, 12, 0, 0}));
}

TEST_F(CalendarClock, CoolDownsCountRealSecondsAcrossADaylightSavingChange) {
    now = Calendar::InstantOf({{2026, 3, 29}, 3, 5, 0});
    EXPECT_DOUBLE_EQ(Calendar::SecondsSince({{2026, 3, 29}, 1, 50, 0}), 15 * 60.);
    // In the repeated hour a stamp reads as the first 02:30, so it never lies ahead of a clock
    // that has reached the second one.
    now = Calendar::InstantOf({{2026, 10, 25}, 3, 0, 0});
    EXPECT_DOUBLE_EQ(Calendar::SecondsSince({{2026, 10, 25}, 2, 30, 0}), 90 * 60.);
    EXPECT_DOUBLE_EQ(Calendar::SecondsSince({{2026, 10, 25}, 0, 0, 0}), 4 * 3600.);
}

TEST_F(CalendarClock, AStoredDateIsNoneWhenNeverStoredOrDamaged) {
    EXPECT_EQ(Calendar::StoredDate(0, 0, 0), std::nullopt);
    EXPECT_EQ(Calendar::StoredDate(2026, 13, 1), std::nullopt);
    EXPECT_EQ(Calendar::StoredDate(2026, 2, 29), std::nullopt);
    EXPECT_EQ(Calendar::StoredDate(2026, 0, 5), std::nullopt);
    EXPECT_EQ(Calendar::StoredDate(2028, 2, 29), (CivilDate{2028, 2, 29}));
}

}  // namespace
