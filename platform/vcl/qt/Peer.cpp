// ControlPeer: carries a control's look into its widget and routes the widget's events back into
// the control in the order the original library delivered them.
#include "vcl/qt/Peer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QToolTip>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/Form.h"
#include "vcl/PopupMenu.h"
#include "vcl/Screen.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/DragManager.h"
#include "vcl/qt/GraphicData.h"
#include "win/VirtualKeys.h"

namespace {

// The dynamic property set on a control's widget and on each of its parts, holding the peer's
// address; Of reads it back.
const char* const peerProperty = "vcl.peer";

// Set while a key travels through the widgets themselves: a widget that does not want it hands it
// to its parent, which must not take it for a key of its own control.
bool nativeKey = false;

// Built from the form layer's system colours through ToQColor and installed application-wide by
// EnsureQtApplication. Disabled texts of every widget take clGrayText.
QPalette ClassicPalette()
{
    QPalette palette;
    const auto set = [&](QPalette::ColorRole role, TColor color) { palette.setColor(role, ToQColor(color)); };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
    return palette;
}

// Cursors without a case, among them crDefault, give the arrow. ApplyCursor handles crDefault on
// its own by unsetting the widget's cursor.
Qt::CursorShape ShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// Any button other than right or middle counts as left, including Qt::NoButton.
TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

}  // namespace

// Gives the drag manager this file's cursor mapping.
Qt::CursorShape CursorShapeOf(TCursor cursor) { return ShapeOf(cursor); }

// Creates the one application object on the first call; every later call returns at once. The
// "Windows" style is used only when the style factory can create it. Turning off
// quit-on-last-window-closed keeps the event loop running after the last window closes.
void EnsureQtApplication()
{
    if (QApplication::instance()) return;
    // Qt keeps argc and argv for the life of the application.
    static int argc = 1;
    static char name[] = "disc";
    static char* argv[] = {name, nullptr};
    auto* application = new QApplication(argc, argv);
    if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
    QApplication::setPalette(ClassicPalette());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    application->setQuitOnLastWindowClosed(false);
}

// Every peer makes sure the application exists before any widget is created, since Qt widgets need
// one.
ControlPeer::ControlPeer(TControl* control) : control_(control) { EnsureQtApplication(); }

// The filter and the property are removed before the widget is deleted, so events sent while it
// dies no longer reach this peer, and Of no longer finds the peer through the widget.
ControlPeer::~ControlPeer()
{
    if (widget_) {
        widget_->removeEventFilter(this);
        widget_->setProperty(peerProperty, QVariant());
        delete widget_.data();
    }
}

// Mouse tracking lets moves without a pressed button reach MouseMove. Context menus are raised by
// the peer itself, on a right-button release in ControlMouseUp or a keyboard request in
// eventFilter.
void ControlPeer::Attach(QWidget* widget)
{
    widget_ = widget;
    widget->setProperty(peerProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover, false);
    // Placed absolutely: no widget may shrink or grow a control by its own size rules.
    widget->setMinimumSize(0, 0);
    widget->setAutoFillBackground(false);
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events stay with the control they reached; Qt would hand ignored ones to the parent.
    widget->setAttribute(Qt::WA_NoMousePropagation, true);
}

// An inner widget of a composite control routes its events to the same peer. Unlike Attach, it
// does not become `widget_`, and its size rules and background filling are left alone.
void ControlPeer::AddPart(QWidget* part)
{
    part->setProperty(peerProperty, QVariant::fromValue(static_cast<void*>(this)));
    part->installEventFilter(this);
    part->setMouseTracking(true);
    part->setContextMenuPolicy(Qt::PreventContextMenu);
    part->setAttribute(Qt::WA_NoMousePropagation, true);
}

ControlPeer* ControlPeer::Of(const QWidget* widget)
{
    if (!widget) return nullptr;
    return static_cast<ControlPeer*>(widget->property(peerProperty).value<void*>());
}

// Walks up the parent widgets to the first one whose peer is still alive, so a part or an
// unregistered child still resolves to its control.
TControl* ControlPeer::ControlAt(QWidget* widget)
{
    for (QWidget* current = widget; current; current = current->parentWidget())
        if (ControlPeer* peer = Of(current); peer && peer->Alive()) return peer->Control();
    return nullptr;
}

// Negative widths and heights are clamped to 0 before they reach Qt.
void ControlPeer::ApplyGeometry()
{
    if (!widget_) return;
    widget_->setGeometry(control_->Left(), control_->Top(), std::max(0, control_->Width()),
                         std::max(0, control_->Height()));
}

// The colour goes into the peer's chosen palette role. When that role is Window, Button gets the
// same colour so button-like parts match. `fillBackground_` decides whether Qt fills the
// background at all.
void ControlPeer::ApplyColor()
{
    if (!widget_) return;
    QPalette palette = widget_->palette();
    const QColor color = ToQColor(control_->EffectiveColor());
    palette.setColor(colorRole_, color);
    if (colorRole_ == QPalette::Window) palette.setColor(QPalette::Button, color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(fillBackground_);
    widget_->update();
}

// The font's colour is set only for the Active and Inactive groups, so disabled text keeps the
// grey colour from the classic palette.
void ControlPeer::ApplyFont()
{
    if (!widget_) return;
    const TFont& font = *control_->Font();
    widget_->setFont(ToQFont(font));
    QPalette palette = widget_->palette();
    const QColor text = ToQColor(font.Color());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    widget_->setPalette(palette);
    widget_->update();
}

void ControlPeer::ApplyVisible()
{
    if (!widget_) return;
    // A control without a parent stays hidden even when it is Visible, since a Qt widget without a
    // parent would show as a window of its own.
    widget_->setVisible(control_->Visible() && control_->Parent() != nullptr);
}

void ControlPeer::ApplyEnabled()
{
    if (widget_) widget_->setEnabled(control_->Enabled());
}

void ControlPeer::ApplyCursor()
{
    if (!widget_) return;
    if (control_->Cursor() == crDefault) widget_->unsetCursor();
    else widget_->setCursor(ShapeOf(control_->Cursor()));
}

void ControlPeer::ApplyToolTip()
{
    // Hints are shown by the form layer itself when the widget asks (ShowHintAt); the widget only
    // needs to know that there may be one.
    if (!widget_) return;
    // A single space is only a marker that makes Qt send ToolTip events. The real text comes from
    // HintAt when the event arrives.
    widget_->setToolTip(control_->EffectiveShowHint() && !control_->Hint().empty() ? QStringLiteral(" ") : QString());
}

// The widget moves into the parent peer's container, which for a form is its client area, and only
// when that container differs from the current parent. Geometry is applied again after the move. A
// newly placed control comes to the front, and ApplyVisible runs last because reparenting hides a
// Qt widget.
void ControlPeer::ApplyParent()
{
    if (!widget_) return;
    TWinControl* parent = control_->Parent();
    QWidget* container = parent && parent->Peer() ? parent->Peer()->Container() : nullptr;
    if (widget_->parentWidget() != container) {
        widget_->setParent(container);
        ApplyGeometry();
    }
    if (container) Raise();
    ApplyVisible();
}

// A windowed control simply comes to the front. A graphic control is stacked just under the first
// windowed sibling found in the parent's child list, or to the front when there is none.
void ControlPeer::Raise()
{
    if (!widget_ || !widget_->parentWidget()) return;
    // A graphic control rises only above the other graphic controls: windowed siblings stay in
    // front of it, as they did on the original's windows.
    if (dynamic_cast<TWinControl*>(control_)) {
        widget_->raise();
        return;
    }
    TWinControl* parent = control_->Parent();
    if (!parent) return;
    QWidget* firstWindowed = nullptr;
    for (QObject* child : widget_->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == widget_) continue;
        ControlPeer* peer = Of(sibling);
        if (peer && dynamic_cast<TWinControl*>(peer->Control())) {
            firstWindowed = sibling;
            break;
        }
    }
    if (firstWindowed) widget_->stackUnder(firstWindowed);
    else widget_->raise();
}

// A windowed control goes to the bottom, and then every graphic sibling is stacked under it again,
// so graphic controls stay below all windowed ones. A graphic control simply goes to the very
// bottom.
void ControlPeer::Lower()
{
    if (!widget_ || !widget_->parentWidget()) return;
    if (dynamic_cast<TWinControl*>(control_)) {
        // The lowest windowed control still lies above every graphic one.
        QWidget* lastGraphic = nullptr;
        for (QObject* child : widget_->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (!sibling || sibling == widget_) continue;
            ControlPeer* peer = Of(sibling);
            if (peer && !dynamic_cast<TWinControl*>(peer->Control())) lastGraphic = sibling;
        }
        widget_->lower();
        if (lastGraphic) {
            // Every graphic sibling goes below this one again.
            for (QObject* child : widget_->parentWidget()->children()) {
                auto* sibling = qobject_cast<QWidget*>(child);
                ControlPeer* peer = sibling ? Of(sibling) : nullptr;
                if (peer && !dynamic_cast<TWinControl*>(peer->Control())) sibling->stackUnder(widget_);
            }
        }
        return;
    }
    widget_->lower();
}

// Only graphic and custom controls own a canvas; any other control paints nothing here. The canvas
// is bound to this painter only for the Paint call, and its previous target is restored afterwards
// so nested paints keep working.
void ControlPeer::PaintControl(QPainter& painter, const QRect& area)
{
    TCanvas* canvas = nullptr;
    if (auto* graphic = dynamic_cast<TGraphicControl*>(control_)) canvas = graphic->Canvas();
    else if (auto* custom = dynamic_cast<TCustomControl*>(control_)) canvas = custom->Canvas();
    if (!canvas || !Alive()) return;
    CanvasTarget target;
    target.painter = &painter;
    target.area = area;
    CanvasTarget* previous = canvas->Target();
    canvas->Bind(&target);
    canvas->SetFont(*control_->Font());
    canvas->Brush()->SetColor(control_->EffectiveColor());
    Dispatch([&] { control_->Paint(); });
    canvas->Bind(previous);
}

// Runs a control handler only while the peer is alive, through the application's guarded runner.
void ControlPeer::Dispatch(const std::function<void()>& handler) const
{
    if (!Alive()) return;
    Application->RunGuarded(handler);
}

// A position on a part widget is mapped through screen coordinates into the client widget's
// coordinates. A position on the client itself passes unchanged.
QPoint ControlPeer::ToControl(QObject* from, QPoint position) const
{
    auto* widget = qobject_cast<QWidget*>(from);
    QWidget* client = ClientWidget();
    if (!widget || !client || widget == client) return position;
    return client->mapFromGlobal(widget->mapToGlobal(position));
}

// While `resending_` is set, this peer's filter lets events through, so the widget's own handler
// gets them instead of the filter taking them again. The old value is restored, so nested resends
// work.
void ControlPeer::Resend(QObject* target, QEvent* event)
{
    const bool was = resending_;
    resending_ = true;
    QCoreApplication::sendEvent(target, event);
    resending_ = was;
}

// Returning true consumes the event. Enter from any part counts once, through `mouseInside_`, and
// Leave counts only from the main widget, so moving between parts of one control sends no
// MouseLeave. Focus given back by a closing popup is ignored, and only keyboard context-menu
// requests are taken here.
bool ControlPeer::eventFilter(QObject* watched, QEvent* event)
{
    if (resending_ || !Alive()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: return HandleKeyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return HandleKeyRelease(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return HandleMouse(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Enter:
        if (!mouseInside_) {
            mouseInside_ = true;
            Dispatch([&] { control_->MouseEnter(); });
        }
        return false;
    case QEvent::Leave:
        if (mouseInside_ && watched == widget_) {
            mouseInside_ = false;
            Dispatch([&] { control_->MouseLeave(); });
        }
        return false;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason) FocusIn();
        return false;
    }
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
            ContextMenu(watched, ToControl(watched, menuEvent->pos()), true);
            return true;
        }
        return false;
    }
    case QEvent::ToolTip: ShowHintAt(watched, static_cast<QHelpEvent*>(event)); return true;
    default: return false;
    }
}

// The hint is placed 20 pixels below the mouse: a global (300,200) gives (300,220). OnShowHint may
// clear the text, which cancels the hint, and it may also free the control, which is checked
// through Alive.
bool ControlPeer::HintAt(QPoint position, QPoint global, THintInfo& info)
{
    // Hints show only while the control and the application allow them; the control may change
    // the text, the place and the colour first.
    if (!control_->EffectiveShowHint() || !Application->ShowHint()) return false;
    info = THintInfo{};
    info.HintControl = control_;
    info.CursorPos = FromQt(position);
    info.HintStr = GetShortHint(control_->Hint());
    info.HintPos = FromQt(global + QPoint(0, 20));
    info.HintColor = Application->HintColor();
    info.HideTimeout = Application->HintHidePause();
    Dispatch([&] { control_->HintShow(info); });
    return Alive() && !info.HintStr.empty();
}

// With no hint any visible tooltip is hidden. The colour is set on QToolTip's palette, which all
// tooltips share.
void ControlPeer::ShowHintAt(QObject* watched, QHelpEvent* event)
{
    THintInfo info;
    if (!HintAt(ToControl(watched, event->pos()), event->globalPos(), info)) {
        QToolTip::hideText();
        return;
    }
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, ToQColor(info.HintColor));
    QToolTip::setPalette(palette);
    QToolTip::showText(ToQt(info.HintPos), WithQtLineBreaks(info.HintStr), widget_, QRect(), info.HideTimeout);
}

// Tells the parent form which windowed control has the focus; graphic controls never take focus.
void ControlPeer::FocusIn()
{
    auto* control = dynamic_cast<TWinControl*>(control_);
    if (!control) return;
    if (TCustomForm* form = GetParentForm(control)) form->SetFocusedControl(control);
}

// Order: dialog keys, then KeyDown (the form's first when KeyPreview is on), then accelerators,
// then KeyPress (the form's first again), and only then the widget itself. Any handler that sets
// the key or the character to 0 swallows it. The method always answers true, because an
// unswallowed key reaches the widget through PassToWidget instead.
bool ControlPeer::HandleKeyPress(QObject* watched, QKeyEvent* event)
{
    auto* control = dynamic_cast<TWinControl*>(control_);
    if (!control || nativeKey) return false;
    TCustomForm* form = GetParentForm(control);
    WORD key = VirtualKeyOf(*event);
    const TShiftState shift = ShiftOf(event->modifiers());
    bool swallowed = false;
    Application->RunGuarded([&] {
        // Dialog keys first: Tab moves the focus, Enter and Escape press the default and cancel
        // buttons, unless the control wants the key for itself.
        if (form && key != 0 && !shift.Contains(ssAlt) && !control->WantsKey(key)) {
            if (form->DialogKey(control, key, shift)) {
                swallowed = true;
                return;
            }
        }
        if (key != 0) {
            if (form && form->KeyPreview() && form != control) form->KeyDown(key, shift);
            if (key != 0 && !control->Destroying()) control->KeyDown(key, shift);
            if (key == 0) {
                swallowed = true;
                return;
            }
        }
        // With Alt, Qt gives no text, so CharOf answers 0; the letter is rebuilt instead, and
        // Alt+F gives 'f'.
        char ch = CharOf(*event);
        if (ch == 0 && shift.Contains(ssAlt) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            ch = static_cast<char>('a' + (event->key() - Qt::Key_A));
        if (ch == 0) return;
        // Accelerators: Alt and a letter anywhere, a plain letter where the control takes no
        // characters; the control whose caption carries the letter after "&" answers.
        if (shift.Contains(ssAlt) || (!control->WantsChars() && ch > ' ')) {
            if (form && form->DialogChar(ch)) swallowed = true;
            if (shift.Contains(ssAlt)) return;
            if (swallowed) return;
        }
        const char original = ch;
        if (form && form->KeyPreview() && form != control) form->KeyPress(ch);
        if (ch != 0 && !control->Destroying()) control->KeyPress(ch);
        if (ch == 0) {
            swallowed = true;
            return;
        }
        if (ch != original) {
            // The handler typed another character: the widget gets that one instead.
            QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(QChar(ch)));
            Resend(watched, &replaced);
            swallowed = true;
        }
    });
    if (swallowed || !Alive()) return true;
    // Checked only after every handler had its chance, so a handler that swallows Alt+F4 keeps the
    // form open.
    if (key == VK_F4 && shift.Contains(ssAlt) && form) {
        // What the system does with Alt+F4 that nobody swallowed: close the window.
        Application->RunGuarded([&] { form->Close(); });
        return true;
    }
    PassToWidget(watched, event);
    return true;
}

// With `nativeKey` set, the filters of this widget and of every parent peer let the key through,
// so only Qt's own widget handling sees it. The event is accepted afterwards, so it goes no
// further.
void ControlPeer::PassToWidget(QObject* watched, QKeyEvent* event)
{
    // The widget handles the key now; where it does not want it, Qt hands it on to the parents,
    // which handle it as widgets only. Nothing goes further after that.
    const bool was = nativeKey;
    nativeKey = true;
    Resend(watched, event);
    nativeKey = was;
    event->accept();
}

bool ControlPeer::HandleKeyRelease(QObject* watched, QKeyEvent* event)
{
    auto* control = dynamic_cast<TWinControl*>(control_);
    if (!control || nativeKey) return false;
    // Auto-repeated releases and keys with no virtual key go straight to the widget, without a
    // KeyUp.
    if (event->isAutoRepeat()) {
        PassToWidget(watched, event);
        return true;
    }
    TCustomForm* form = GetParentForm(control);
    WORD key = VirtualKeyOf(*event);
    if (key == 0) {
        PassToWidget(watched, event);
        return true;
    }
    const TShiftState shift = ShiftOf(event->modifiers());
    bool swallowed = false;
    Application->RunGuarded([&] {
        if (form && form->KeyPreview() && form != control) form->KeyUp(key, shift);
        if (key != 0 && !control->Destroying()) control->KeyUp(key, shift);
        swallowed = key == 0;
    });
    if (!swallowed && Alive()) PassToWidget(watched, event);
    return true;
}

// A double click runs DblClick first and then MouseDown with ssDouble. `pressed_` is set only by a
// single left press, so the release that ends a double click gives no Click. An automatic drag is
// asked for without `immediate`, so it waits for the mouse to move past the threshold.
void ControlPeer::ControlMouseDown(TMouseButton button, TShiftState shift, QPoint position, bool doubleClick)
{
    Dispatch([&] {
        if (doubleClick && button == mbLeft) {
            control_->DblClick();
            if (!Alive()) return;
            shift.Include(ssDouble);
        }
        if (button == mbLeft) pressed_ = !doubleClick;
        control_->MouseDown(button, shift, position.x(), position.y());
        if (Alive() && button == mbLeft && control_->DragMode() == dmAutomatic && !control_->Dragging())
            control_->BeginDrag(false);
    });
}

// A running drag is released before anything else, so the drop and OnEndDrag come before Click and
// MouseUp. Click needs the release inside the control's own bounds, and a right release raises the
// context menu after MouseUp.
void ControlPeer::ControlMouseUp(TMouseButton button, TShiftState shift, QPoint position)
{
    Dispatch([&] {
        if (DragManager::Active()) {
            DragManager::Release(position, control_);
            if (!Alive()) return;
        }
        if (button == mbLeft && pressed_) {
            pressed_ = false;
            if (clickEvents_ && QRect(0, 0, control_->Width(), control_->Height()).contains(position)) control_->Click();
            if (!Alive()) return;
        }
        control_->MouseUp(button, shift, position.x(), position.y());
        if (Alive() && button == mbRight) ContextMenu(widget_, position, false);
    });
}

// A pending or running drag is moved first, and the control's MouseMove follows.
void ControlPeer::ControlMouseMove(TShiftState shift, QPoint position)
{
    Dispatch([&] {
        if (DragManager::Active() || DragManager::Pending()) DragManager::Move(control_, position);
        if (!Alive()) return;
        control_->MouseMove(shift, position.x(), position.y());
    });
}

// With `nativeMouseFirst_` the widget handles the event itself before the control's events run.
// Without it the widget never sees these four mouse events, since the filter answers true for all
// of them.
bool ControlPeer::HandleMouse(QObject* watched, QMouseEvent* event)
{
    const QPoint position = ToControl(watched, event->position().toPoint());
    const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
    const TMouseButton button = ButtonOf(event->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        if (nativeMouseFirst_) {
            Resend(watched, event);
            if (!Alive()) return true;
        }
        ControlMouseDown(button, shift, position, doubleClick);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (nativeMouseFirst_) {
            Resend(watched, event);
            if (!Alive()) return true;
        }
        ControlMouseUp(button, shift, position);
        return true;
    case QEvent::MouseMove:
        if (nativeMouseFirst_) {
            Resend(watched, event);
            if (!Alive()) return true;
        }
        ControlMouseMove(shift, position);
        return true;
    default: return false;
    }
}

// Each step up converts the position into the parent's client coordinates through screen
// coordinates. A pop-up menu always names the control first clicked as its component. The widget's
// own context menu is offered only to that first control, and only when `nativeContextMenu_` is
// set.
void ControlPeer::ContextMenu(QObject* watched, QPoint position, bool fromKeyboard)
{
    Dispatch([&] {
        // As the system's context-menu message did: the control first, then each parent in turn,
        // until one handles it or has a pop-up menu.
        for (TControl* control = control_; control;) {
            bool handled = false;
            control->DoContextPopup(FromQt(position), handled);
            if (handled || control->Destroying()) return;
            if (TPopupMenu* menu = control->PopupMenu(); menu && menu->AutoPopup()) {
                const QPoint screen = control->Peer() && control->Peer()->ClientWidget()
                                          ? control->Peer()->ClientWidget()->mapToGlobal(position)
                                          : position;
                menu->SetPopupComponent(control_);
                menu->Popup(screen.x(), screen.y());
                return;
            }
            if (control == control_ && nativeContextMenu_) {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (!widget) widget = widget_;
                const QPoint global = ClientWidget()->mapToGlobal(position);
                QContextMenuEvent native(fromKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                         widget->mapFromGlobal(global), global);
                Resend(widget, &native);
                return;
            }
            TWinControl* parent = control->Parent();
            if (parent && parent->Peer() && control->Peer())
                position = parent->Peer()->ClientWidget()->mapFromGlobal(control->Peer()->ClientWidget()->mapToGlobal(position));
            control = parent;
        }
    });
}

// Sent without Resend, so the event passes through this peer's key filter like a real key press.
void ControlPeer::DeliverKey(QKeyEvent& event)
{
    QWidget* target = FocusWidget();
    if (target) QCoreApplication::sendEvent(target, &event);
}

// A widget that never takes focus and is painted through PaintControl; `clickEvents` decides
// whether a release inside it runs Click.
std::unique_ptr<ControlPeer> PaintedPeer(TControl* control, bool clickEvents)
{
    auto peer = std::make_unique<ControlPeer>(control);
    auto* widget = new PaintedWidget(peer.get());
    widget->setFocusPolicy(Qt::NoFocus);
    peer->Attach(widget);
    peer->SetClickEvents(clickEvents);
    return peer;
}

PaintedWidget::PaintedWidget(ControlPeer* peer, QWidget* parent) : QWidget(parent), peer_(peer)
{
    // Not opaque: Qt does not expect this widget to cover every pixel, so what lies under it shows
    // wherever Paint draws nothing.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PaintedWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Qt's paint rectangle becomes the canvas's reach for this paint.
    peer_->PaintControl(painter, event->rect());
}
