// The one clock of the process. Every reading of the date, the time and the millisecond tick count,
// and every wait, goes through here, so that a test can set the time and move it on at will and
// never waits for real seconds. Thread-safe: the mail thread reads it too.
#pragma once

#include <cstdint>

using TDateTime = double;

namespace Clock {

TDateTime Now();
// Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
std::uint32_t TickCount();
// Waits; under a test clock the clock moves on by the time asked and nothing waits.
void Sleep(std::uint32_t milliseconds);

// The local date and time of a moment counted in seconds since 1970 UTC, as file times are.
TDateTime FromUnixTime(std::int64_t seconds, int milliseconds = 0);

// For tests: a clock that stands still at `start` and moves only by Advance, SetNow and Sleep.
void UseTestClock(TDateTime start);
void SetNow(TDateTime now);
void Advance(std::uint32_t milliseconds);
void UseSystemClock();
bool IsTestClock();

}  // namespace Clock
