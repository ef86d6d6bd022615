// The clock functions, forwarded to the process clock.
#include "win/SystemTime.h"

#include "rtl/Clock.h"
#include "rtl/DateTime.h"

DWORD GetTickCount()
{
    return Clock::TickCount();
}

void Sleep(DWORD milliseconds)
{
    Clock::Sleep(milliseconds);
}

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time) return;
    // One reading serves both decodes, so the date and the time cannot come from two sides of
    // midnight.
    const TDateTime now = Clock::Now();
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(now, year, month, day);
    // DayOfWeek(now) less one is stored as wDayOfWeek, which counts from 0 for Sunday.
    DecodeTime(now, hour, minute, second, millisecond);
    *time = SYSTEMTIME{static_cast<WORD>(year),   static_cast<WORD>(month),  static_cast<WORD>(DayOfWeek(now) - 1),
                       static_cast<WORD>(day),    static_cast<WORD>(hour),   static_cast<WORD>(minute),
                       static_cast<WORD>(second), static_cast<WORD>(millisecond)};
}
