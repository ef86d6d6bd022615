// The calling thread's last error as the Win32 code that the system's code reports. The platform's
// routines fail with errno set, as Linux's own do; GetLastError reads errno and gives the Win32 code
// that stands for it, so it must be asked straight after the call that failed, as on Windows.
#pragma once

#include "win/WinTypes.h"

DWORD GetLastError();
// The Win32 code for an errno value; ERROR_GEN_FAILURE for one without a closer match.
DWORD Win32ErrorFromErrno(int error);
