// Window functions over the form layer's windows.
#include "vcl/WinUser.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "vcl/Control.h"
#include "vcl/Screen.h"
#include "vcl/qt/Peer.h"

BOOL LockWindowUpdate(HWND window)
{
    // Only one window is locked at a time: locking another while one is held returns FALSE and
    // changes nothing; a null window re-enables the held one.
    static QWidget* locked = nullptr;
    if (!window) {
        if (locked) locked->setUpdatesEnabled(true);
        locked = nullptr;
        return TRUE;
    }
    TWinControl* control = TWinControl::FromHandle(window);
    // Handles that are not form-layer windows, or have no peer, fail.
    if (!control || !control->Peer() || locked) return FALSE;
    locked = control->Peer()->Widget();
    locked->setUpdatesEnabled(false);
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    const TPoint position = Mouse->CursorPos();
    point->x = position.X;
    point->y = position.Y;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    Mouse->SetCursorPos({x, y});
    return TRUE;
}

// The offsets, data and extra info are ignored; events go to the widget under the current pointer,
// in its local coordinates, and are delivered at once through sendEvent.
void mouse_event(DWORD flags, DWORD, DWORD, DWORD, std::uintptr_t)
{
    EnsureQtApplication();
    const QPoint global = QCursor::pos();
    QWidget* target = QApplication::widgetAt(global);
    if (!target) return;
    const QPoint local = target->mapFromGlobal(global);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        // A press reports its button as held; a release reports none held.
        QMouseEvent event(type, QPointF(local), QPointF(global), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    // Flags are handled in the order left down, left up, right down, right up, so LEFTDOWN|LEFTUP
    // gives a full left click; MOVE alone sends nothing.
    if (flags & MOUSEEVENTF_LEFTDOWN) send(QEvent::MouseButtonPress, Qt::LeftButton);
    if (flags & MOUSEEVENTF_LEFTUP) send(QEvent::MouseButtonRelease, Qt::LeftButton);
    if (flags & MOUSEEVENTF_RIGHTDOWN) send(QEvent::MouseButtonPress, Qt::RightButton);
    if (flags & MOUSEEVENTF_RIGHTUP) send(QEvent::MouseButtonRelease, Qt::RightButton);
}

int GetSystemMetrics(int index)
{
    // The measures of the classic desktop the forms were laid out for.
    switch (index) {
    // The screen's size comes from the form layer's Screen; the other measures are fixed.
    case SM_CXSCREEN: return Screen->Width();
    case SM_CYSCREEN: return Screen->Height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CYMENU: return 20;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    // Any index not listed gives 0.
    default: return 0;
    }
}
