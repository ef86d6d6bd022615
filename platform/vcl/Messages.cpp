// PostMessage and SendMessage over the application's queue and the controls' WndProc.
#include "vcl/Messages.h"

#include "vcl/Application.h"
#include "vcl/Control.h"

// The handle is checked when posting, so FALSE comes back at once for a handle that names no
// control.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!TWinControl::FromHandle(window)) return FALSE;
    // The handle is looked up again when the queued call runs. A control that was freed or is
    // being destroyed since the post gets nothing.
    Application->Post(window, [window, message, wParam, lParam] {
        if (TWinControl* control = TWinControl::FromHandle(window); control && !control->Destroying())
            control->Perform(message, wParam, lParam);
    });
    return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TWinControl* control = TWinControl::FromHandle(window);
    // A missing control and one being destroyed both give 0, the same as a WndProc that returned
    // 0.
    if (!control || control->Destroying()) return 0;
    return control->Perform(message, wParam, lParam);
}
