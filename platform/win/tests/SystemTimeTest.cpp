// The clock functions read and move the process clock that tests set.
#include <gtest/gtest.h>

#include "rtl/Clock.h"
#include "win/SystemTime.h"

TEST(SystemTime, FollowsTheTestClock)
{
    const DWORD start = GetTickCount();
    Sleep(2500);  // no real wait under the test clock
    EXPECT_EQ(GetTickCount() - start, 2500u);
    Clock::Advance(500);
    EXPECT_EQ(GetTickCount() - start, 3000u);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 2026);
    EXPECT_EQ(now.wMonth, 1);
    EXPECT_EQ(now.wDay, 5);
    EXPECT_EQ(now.wDayOfWeek, 1);  // Monday
    EXPECT_EQ(now.wHour, 9);
    EXPECT_EQ(now.wMinute, 0);
    EXPECT_EQ(now.wSecond, 3);
    EXPECT_EQ(now.wMilliseconds, 0);
}
