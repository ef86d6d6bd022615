// The window functions of the Windows API that the contact manager's code calls on its windows:
// locking a window's updates, the mouse pointer and synthetic mouse buttons (a left press at the
// pointer makes the row under it current before a menu opens), and the screen's measures.
#pragma once

#include <cstdint>

#include "win/WinTypes.h"

// Stops (or, with a null window, starts again) the drawing of the window and what it holds.
BOOL LockWindowUpdate(HWND window);

struct POINT {
    LONG x;
    LONG y;
};
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

constexpr DWORD MOUSEEVENTF_MOVE = 0x0001;
constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;
constexpr DWORD MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr DWORD MOUSEEVENTF_RIGHTUP = 0x0010;
// Presses or releases a button at the pointer, as if the user did, in the control under it.
void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, std::uintptr_t extraInfo);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
int GetSystemMetrics(int index);
