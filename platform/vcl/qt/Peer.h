// ControlPeer: the Qt side of one control. It owns the widget that stands behind the control,
// carries the control's look into it (geometry, palette, font, cursor, tool tip, visibility) and
// routes the widget's events back into the control the way the original library delivered them:
// keys go first to the form when it previews keys, then to the control's handlers, and only then
// to the widget; Enter, Escape and Tab become the form's dialog keys; a left press and release on
// a control that takes clicks runs Click; a right release asks for the context menu; focus
// changes run OnExit and OnEnter through the form.
//
// Every handler that the widget's events run is guarded: a control being freed gets no events,
// and an exception that leaves a handler goes to the application's exception handling instead of
// through Qt. Form layer internals.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "vcl/Control.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;

class ControlPeer : public QObject {
public:
    explicit ControlPeer(TControl* control);
    ~ControlPeer() override;

    // Takes the widget (and deletes it with the peer). Installs the event routing on it.
    void Attach(QWidget* widget);
    // Routes the events of a part of the widget (the edit of a combo box, a scroll area's
    // viewport) into the same control.
    void AddPart(QWidget* part);

    TControl* Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where child controls are placed; the widget itself unless the control has an inner area.
    virtual QWidget* Container() const { return container_ ? container_ : widget_.data(); }
    void SetContainer(QWidget* container) { container_ = container; }
    // The widget whose coordinates are the control's client coordinates (a scroll area's viewport,
    // a form's client area); the widget itself unless set.
    QWidget* ClientWidget() const { return clientWidget_ ? clientWidget_ : Container(); }
    void SetClientWidget(QWidget* widget) { clientWidget_ = widget; }
    // The widget that takes the focus and keys for the control.
    virtual QWidget* FocusWidget() const { return focusWidget_ ? focusWidget_ : widget_.data(); }
    void SetFocusWidget(QWidget* widget) { focusWidget_ = widget; }

    // How the control's colour is shown: which palette role, and whether the widget fills its
    // background itself. Controls that are transparent by nature fill nothing.
    void SetColorRole(QPalette::ColorRole role, bool fill)
    {
        colorRole_ = role;
        fillBackground_ = fill;
    }
    // Controls that take clicks on a press and release of the left button (panels, labels,
    // images); native buttons report their own clicks.
    void SetClickEvents(bool clickEvents) { clickEvents_ = clickEvents; }
    // Native widgets handle a mouse press before the control's OnMouseDown sees it (a list box
    // has selected the row by then).
    void SetNativeMouseFirst(bool nativeFirst) { nativeMouseFirst_ = nativeFirst; }
    // Controls whose widget offers its own edit menu show it when no pop-up menu is set.
    void SetNativeContextMenu(bool native) { nativeContextMenu_ = native; }

    // Carrying the control's state into the widget.
    virtual void ApplyGeometry();
    virtual void ApplyColor();
    virtual void ApplyFont();
    virtual void ApplyVisible();
    virtual void ApplyEnabled();
    void ApplyCursor();
    void ApplyToolTip();
    // Puts the widget into its parent control's container (or takes it out), keeping graphic
    // controls behind windowed ones.
    virtual void ApplyParent();
    void Raise();
    void Lower();

    // Paints a control that draws itself: binds its canvas to the painter and runs Paint.
    void PaintControl(QPainter& painter, const QRect& area);

    // Runs a handler from a Qt event: nothing when the control is being freed; exceptions go to
    // the application.
    void Dispatch(const std::function<void()>& handler) const;
    bool Alive() const { return control_ && !control_->Destroying(); }

    // Entry points for the form layer's simulated input (tests) and its own widgets.
    void DeliverKey(QKeyEvent& event);
    void ControlMouseDown(TMouseButton button, TShiftState shift, QPoint position, bool doubleClick);
    void ControlMouseUp(TMouseButton button, TShiftState shift, QPoint position);
    void ControlMouseMove(TShiftState shift, QPoint position);

    // The control's position of a point of one of its widgets.
    QPoint ToControl(QObject* from, QPoint position) const;
    static ControlPeer* Of(const QWidget* widget);
    // The control a widget belongs to, walking up to the nearest one.
    static TControl* ControlAt(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool HandleKeyPress(QObject* watched, QKeyEvent* event);
    virtual bool HandleKeyRelease(QObject* watched, QKeyEvent* event);
    virtual bool HandleMouse(QObject* watched, QMouseEvent* event);
    // Re-sends an event to a part with the routing held back, so that the widget handles it.
    void Resend(QObject* target, QEvent* event);
    void PassToWidget(QObject* watched, QKeyEvent* event);

private:
    void FocusIn();
    void ShowHintAt(QObject* watched, class QHelpEvent* event);

public:
    // The hint the control would show with the mouse at a client point (false: none).
    bool HintAt(QPoint position, QPoint global, THintInfo& info);
    void ContextMenu(QObject* watched, QPoint position, bool fromKeyboard);
    TControl* control_;
    QPointer<QWidget> widget_;
    QWidget* container_ = nullptr;
    QWidget* clientWidget_ = nullptr;
    QWidget* focusWidget_ = nullptr;
    QPalette::ColorRole colorRole_ = QPalette::Window;
    bool fillBackground_ = false;
    bool clickEvents_ = false;
    bool nativeMouseFirst_ = false;
    bool nativeContextMenu_ = false;
    bool resending_ = false;
    bool pressed_ = false;
    bool mouseInside_ = false;
};

// A widget that the control draws itself (labels, panels, shapes, custom controls).
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(ControlPeer* peer, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ControlPeer* peer_;
};

// The peer of a control that draws itself: a painted widget that takes no focus, and takes
// clicks when `clickEvents`.
std::unique_ptr<ControlPeer> PaintedPeer(TControl* control, bool clickEvents);

// Makes the application on first use (widgets need it), with the classic style and palette.
void EnsureQtApplication();
