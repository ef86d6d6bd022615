// Window messages of the form layer: a form or control posts a message to a window handle and
// handles it in its WndProc. Posted messages wait in the application's queue and run when messages
// are next handled (Application->ProcessMessages, a modal loop, the main loop), in the order they
// were posted; a message to a window that has been freed meanwhile is dropped. Any thread may post;
// the message runs on the user interface thread. The program's own numbers start at WM_USER; 2025
// is the one forms post to themselves from their show handler.
#pragma once

#include <cstdint>

#include "win/WinTypes.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_USER = 0x0400;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_CANUNDO = 0x00C6;

// Puts a message into the queue of the window's thread and returns at once; FALSE when the
// handle names no window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Hands the message to the window's WndProc now and returns its result (0 for no window).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
