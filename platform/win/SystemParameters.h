// SystemParametersInfo for the one question the programs ask of it: whether the screen saver is
// running now. The desktop's screen saver answers over the session bus (org.freedesktop.ScreenSaver,
// else org.gnome.ScreenSaver, through dbus-send); without a session bus, or when neither answers
// within a second, no screen saver runs.
#pragma once

#include "win/WinTypes.h"

constexpr UINT SPI_GETSCREENSAVERRUNNING = 0x0072;

// SPI_GETSCREENSAVERRUNNING: `parameter` points to a BOOL that gets the answer; TRUE. Any other
// action: FALSE, nothing written.
BOOL SystemParametersInfo(UINT action, UINT number, void* parameter, UINT iniUpdate);
