// The in-program drag and drop of the original library.
#include "vcl/qt/DragManager.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include "vcl/Application.h"
#include "vcl/qt/Peer.h"

// Defined beside the control peer: maps a form-layer cursor to a Qt cursor shape, with
// Qt::ArrowCursor for any cursor that has no case of its own.
Qt::CursorShape CursorShapeOf(TCursor cursor);

namespace {

// At most one drag exists at a time: `pending` and `active` are never both set, and every way out
// of a drag resets the whole struct to its defaults.
struct DragState {
    TControl* source = nullptr;
    bool pending = false;
    bool active = false;
    QPoint start;       // screen position where the drag was asked for
    // The distance in pixels, counted as a Manhattan length on screen, that the mouse must travel
    // before a pending drag starts.
    int threshold = 5;
    // The control last asked through DragOver; End drops on it only when `accepted` is also set.
    TControl* target = nullptr;
    QPoint targetPos;   // in the target's client coordinates
    bool accepted = false;
    // Set once an override cursor has been pushed, so that exactly one restoreOverrideCursor
    // undoes it however many times the shape changed.
    bool overrideCursor = false;
};

// Shared by every DragManager method; handlers called from here may re-enter DragManager, so
// callers re-check `state.active` after each handler.
DragState state;

// Accepted shows the source's own drag cursor (crDrag when there is no source); refused shows the
// forbidden cursor. The first call pushes the override cursor and later calls only change it, so
// one restore is enough.
void SetDragCursor(bool accepted)
{
    const Qt::CursorShape shape =
        accepted ? CursorShapeOf(state.source ? state.source->DragCursor() : crDrag) : Qt::ForbiddenCursor;
    if (state.overrideCursor) QGuiApplication::changeOverrideCursor(QCursor(shape));
    else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        state.overrideCursor = true;
    }
}

}  // namespace

// The drag counts as active before OnStartDrag runs, so the handler already sees Active(). A drag
// object it hands back is freed at once. The handler may also end the drag, so the refusing cursor
// is shown only if the drag is still running.
void DragManager::Start()
{
    state.pending = false;
    state.active = true;
    TDragObject* dragObject = nullptr;
    TControl* source = state.source;
    Application->RunGuarded([&] { source->DoStartDrag(dragObject); });
    delete dragObject;
    if (state.active) SetDragCursor(false);
}

// A drag that is still pending or running ends without a drop first, so its source still gets
// OnEndDrag. A negative threshold falls back to 5 pixels.
void DragManager::Begin(TControl* source, bool immediate, int threshold)
{
    if (state.active || state.pending) End(false);
    state = DragState{};
    state.source = source;
    // A screen position, compared in Move with the mouse's screen position.
    state.start = QCursor::pos();
    state.threshold = threshold < 0 ? 5 : threshold;
    if (immediate) Start();
    else state.pending = true;
}

bool DragManager::Active() { return state.active; }
bool DragManager::Pending() { return state.pending; }
// Null whenever no drag is pending or running, even though `state.source` keeps its last value
// until the next reset.
TControl* DragManager::Source() { return state.active || state.pending ? state.source : nullptr; }

// A pending drag starts here at once, without the threshold. The old target is cleared before it
// gets dsDragLeave (at its last position), so a re-entrant call cannot send that leave twice.
void DragManager::MoveOver(TControl* target, QPoint position)
{
    if (state.pending) Start();
    if (!state.active || !state.source) return;
    if (target != state.target && state.target) {
        bool ignored = false;
        TControl* left = state.target;
        state.target = nullptr;
        left->DragOver(state.source, state.targetPos.x(), state.targetPos.y(), dsDragLeave, ignored);
        if (!state.active) return;
    }
    // The same control again gets dsDragMove and a new one gets dsDragEnter. With no control under
    // the mouse no handler runs, `accept` stays false and the forbidden cursor shows.
    const TDragState dragState = target == state.target ? dsDragMove : dsDragEnter;
    state.target = target;
    state.targetPos = position;
    bool accept = false;
    // As in the original, a control without a drag-over handler refuses.
    if (target && target->OnDragOver) target->DragOver(state.source, position.x(), position.y(), dragState, accept);
    if (!state.active) return;
    state.accepted = accept;
    SetDragCursor(accept);
}

// Example: a drag asked for at screen (100,100) stays pending at (103,101), a distance of 4, and
// starts at (104,101), a distance of 5 with the default threshold. Without a widget for `over`,
// `position` is taken as a screen point.
void DragManager::Move(TControl* over, QPoint position)
{
    if (!state.source) return;
    QWidget* overWidget = over && over->Peer() ? over->Peer()->Widget() : nullptr;
    const QPoint screen = overWidget ? overWidget->mapToGlobal(position) : position;
    if (state.pending) {
        if ((screen - state.start).manhattanLength() < state.threshold) return;
        Start();
    }
    QWidget* under = QApplication::widgetAt(screen);
    // ControlAt walks up from the widget under the mouse to the nearest widget that has a live
    // peer, so an inner part of a control still finds that control.
    TControl* target = under ? ControlPeer::ControlAt(under) : nullptr;
    QPoint local = screen;
    if (target && target->Peer() && target->Peer()->Widget()) local = target->Peer()->Widget()->mapFromGlobal(screen);
    MoveOver(target, local);
}

// A drag that never left the pending state ends silently: it never started, so no OnEndDrag runs.
void DragManager::Release(QPoint, TControl*)
{
    if (state.pending) {
        // A press and release without moving far enough: no drag at all.
        state = DragState{};
        return;
    }
    End(true);
}

// The state is copied and reset before any handler runs, so OnDragDrop and OnEndDrag see no drag
// and may begin a new one. A drag that was only pending ends without events.
void DragManager::End(bool drop)
{
    if (!state.active && !state.pending) return;
    const DragState ended = state;
    state = DragState{};
    if (ended.overrideCursor) QGuiApplication::restoreOverrideCursor();
    if (!ended.active) return;
    // A drop takes place only when it was asked for and the last control asked accepted. Otherwise
    // OnEndDrag gets a null target.
    TControl* target = drop && ended.accepted ? ended.target : nullptr;
    if (target) target->DragDrop(ended.source, ended.targetPos.x(), ended.targetPos.y());
    if (ended.source && !ended.source->Destroying())
        ended.source->DoEndDrag(target, ended.targetPos.x(), ended.targetPos.y());
}

// A freed source ends the drag without OnEndDrag. A freed target is only forgotten, so a later
// release drops nowhere.
void DragManager::Forget(TControl* control)
{
    if (state.source == control) {
        if (state.overrideCursor) QGuiApplication::restoreOverrideCursor();
        state = DragState{};
    } else if (state.target == control) {
        state.target = nullptr;
        state.accepted = false;
    }
}
