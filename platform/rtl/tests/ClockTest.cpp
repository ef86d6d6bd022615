/*
 * Checks both clocks: the test clock, whose date-time and millisecond tick count move only through
 * Sleep and Advance, and the system clock, whose day count and ticks follow real time.
 */
#include "rtl/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, TestClockMovesOnlyWhenTold)
{
    const TDateTime start = Clock::Now();
    const std::uint32_t ticks = Clock::TickCount();
    EXPECT_TRUE(Clock::IsTestClock());
    EXPECT_EQ(Clock::Now(), start);

    // 90000 ticks are 90 seconds, which as a fraction of a day is 90/86400, about 0.00104.
    Clock::Sleep(90 * 1000);
    EXPECT_EQ(Clock::TickCount() - ticks, 90000u);
    EXPECT_NEAR(Clock::Now() - start, 90.0 / 86400.0, 1e-9);

    Clock::Advance(500);
    EXPECT_EQ(Clock::TickCount() - ticks, 90500u);
}

TEST(Clock, SystemClockIsTodayInDays)
{
    Clock::UseSystemClock();
    // 16 December 2026 is day 46372; any day this code runs is well after 2020 (day 43831).
    EXPECT_GT(Clock::Now(), 43831.0);
    const std::uint32_t before = Clock::TickCount();
    Clock::Sleep(5);
    EXPECT_GE(Clock::TickCount() - before, 5u);
}
