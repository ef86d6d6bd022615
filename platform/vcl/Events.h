// The event types of the form layer. Events are std::function members named as the original
// events (OnClick, OnChange, OnKeyDown ...); the first argument is always the sender, so that one
// handler can serve several controls. A form sets its handlers in its constructor:
//   cmdOK->OnClick = Handler(this, &TfrmPassword::cmdOKClick);
#pragma once

#include <functional>

#include "rtl/Object.h"
#include "vcl/Sets.h"
#include "vcl/Types.h"
#include "win/WinTypes.h"


enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
constexpr TShiftState operator|(TShiftStateItem a, TShiftStateItem b) { return TShiftState(a) | TShiftState(b); }

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TDragObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TCanResizeEvent = std::function<void(TObject* Sender, int& NewSize, bool& Accept)>;
using TConstrainedResizeEvent =
    std::function<void(TObject* Sender, int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)>;

// A handler made of a member function of `self`: Handler(this, &TfrmMain::FormShow).
template <class Owner, class... Args>
std::function<void(Args...)> Handler(Owner* self, void (Owner::*method)(Args...))
{
    return [self, method](Args... args) { (self->*method)(args...); };
}
