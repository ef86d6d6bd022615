// The clock functions of the Windows API over the process clock of the run time (rtl/Clock.h),
// which tests set and move on: so a tick count, a wait or the local time in the designer reads the
// same clock as the contact manager's Now.
#pragma once

#include "win/WinTypes.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Milliseconds since an arbitrary start, wrapping at 2^32.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
void GetLocalTime(SYSTEMTIME* time);
