// The window's frame schedule, on made-up clock readings.
#include <gtest/gtest.h>

#include "platform/sdl/DesktopWindow.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(FramePacingTest, EachFrameIsDueOnePeriodAfterThePreviousWasDueNotAfterItWokeUp) {
    const Clock::time_point start{};
    const milliseconds period{16};
    struct Case {
        const char* name;
        milliseconds wokeLate;  // after the previous due time
        milliseconds nextDue;   // after start
    };
    const Case cases[] = {
        {"on time", milliseconds{0}, milliseconds{16}},
        {"a late wake-up is made up", milliseconds{3}, milliseconds{16}},
        {"a frame running past its slot keeps the schedule", milliseconds{20}, milliseconds{16}},
        {"a frame more than a whole period late starts again", milliseconds{40}, milliseconds{40}},
    };
    for (const Case& c : cases) {
        const Clock::time_point now = start + c.wokeLate;
        EXPECT_EQ(NextFrameDue(start, now, period), start + c.nextDue) << c.name;
    }
    // Sixty frames that each wake a little late still end one second after the start.
    Clock::time_point due = start;
    for (int i = 0; i < 60; ++i) due = NextFrameDue(due, due + milliseconds{2}, milliseconds{1000} / 60);
    EXPECT_EQ(due, start + (milliseconds{1000} / 60) * 60);
}

}  // namespace
}  // namespace platform::sdl
