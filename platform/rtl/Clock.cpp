// The process clock: the system clock, or a test clock that only moves when told to.
#include "rtl/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace {

// Guards the three test-clock values below; every Clock function that reads or writes them takes
// this lock.
std::mutex mutex;
bool testClock = false;
TDateTime testNow = 0;
std::uint64_t testTicks = 0;

TDateTime SystemNow()
{
    using namespace std::chrono;
    // Splits the milliseconds since 1970 into whole seconds and a remainder, because FromUnixTime
    // takes them separately.
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return Clock::FromUnixTime(now / 1000, static_cast<int>(now % 1000));
}

}  // namespace

namespace Clock {

TDateTime FromUnixTime(std::int64_t seconds, int milliseconds)
{
    using namespace std::chrono;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Converts to local civil time, so the result follows the machine's time zone and daylight
    // saving.
    localtime_r(&time, &local);
    // Days from 30 December 1899 of the local civil date, by the proleptic Gregorian calendar.
    const year_month_day day{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                             std::chrono::day{unsigned(local.tm_mday)}};
    const auto epoch = sys_days{year{1899} / December / 30};
    // Whole days from the epoch: for example, 1 January 1900 gives 2.
    const double days = (sys_days{day} - epoch).count();
    // The time of day as a fraction of 86400 seconds; for example, 18:00:00 gives 0.75.
    const double fraction =
        ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec + milliseconds / 1000.0) / 86400.0;
    return days + fraction;
}

TDateTime Now()
{
    std::lock_guard lock(mutex);
    return testClock ? testNow : SystemNow();
}

std::uint32_t TickCount()
{
    std::lock_guard lock(mutex);
    if (testClock) return static_cast<std::uint32_t>(testTicks);
    using namespace std::chrono;
    // Truncation to 32 bits wraps roughly every 49.7 days.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(std::uint32_t milliseconds)
{
    {
        std::lock_guard lock(mutex);
        if (testClock) {
            // Under the test clock, Sleep advances both the date and the tick count and returns at
            // once.
            testNow += milliseconds / 86400000.0;
            testTicks += milliseconds;
            return;
        }
    }
    // The real wait happens after the lock is released, so other threads can still read the clock
    // while this one sleeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void UseTestClock(TDateTime start)
{
    std::lock_guard lock(mutex);
    testClock = true;
    testNow = start;
    testTicks = 1000000;
}

void SetNow(TDateTime now)
{
    std::lock_guard lock(mutex);
    // Ticks advance only when the new time is later, so setting the clock back never makes
    // TickCount go backwards. For example, one hour later is 1/24 of a day, which adds 3600000
    // ticks.
    if (now > testNow) testTicks += static_cast<std::uint64_t>((now - testNow) * 86400000.0 + 0.5);
    testNow = now;
}

void Advance(std::uint32_t milliseconds)
{
    std::lock_guard lock(mutex);
    testNow += milliseconds / 86400000.0;
    testTicks += milliseconds;
}

void UseSystemClock()
{
    std::lock_guard lock(mutex);
    // The test values are kept, but the next UseTestClock resets them all.
    testClock = false;
}

bool IsTestClock()
{
    std::lock_guard lock(mutex);
    return testClock;
}

}  // namespace Clock
