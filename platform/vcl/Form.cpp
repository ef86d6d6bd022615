// TCustomForm: windows, their frames and states, showing and closing, modal loops, the focus with
// OnEnter and OnExit, the dialog keys, activation, and the MDI frame with its children.
#include "vcl/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/MainMenu.h"
#include "vcl/ModalDriver.h"
#include "vcl/Screen.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/FormPeer.h"
#include "vcl/qt/MenuBuilder.h"
#include "vcl/qt/GraphicData.h"
#include "win/VirtualKeys.h"

namespace {

// Pixels reserved above the client area for the menu bar; MenuHeight gives them only to forms with
// a menu that are not MDI children.
constexpr int menuBarHeight = 20;

// Set while the form layer activates a window itself: the window system's answer to that is not
// a new activation.
bool activating = false;

void RaiseWindow(QWidget* window)
{
    // The offscreen window system of tests has no stacking order to change.
    if (QGuiApplication::platformName() != "offscreen") window->raise();
}

// The constructor attaches a FormPeer, so the cast holds for every form; callers such as the
// destructor and SetBounds still test the result for null.
FormPeer* PeerOf(const TCustomForm* form) { return static_cast<FormPeer*>(form->Peer()); }

// Copies Screen's list, so a loop over the result is not disturbed by forms added to or removed
// from Screen while it runs.
std::vector<TCustomForm*> AllForms()
{
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i) forms.push_back(Screen->Forms(i));
    return forms;
}

// Pre-order walk: a control is offered to visit before its own children, and the shared stop flag
// ends every level of the recursion once set.
void WalkControls(TWinControl* parent, const std::function<bool(TControl*)>& visit, bool& stop)
{
    for (int i = 0; i < parent->ControlCount() && !stop; ++i) {
        TControl* control = parent->Controls(i);
        if (visit(control)) {
            stop = true;
            return;
        }
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) WalkControls(windowed, visit, stop);
    }
}

// Visits the form's controls, depth first, until `visit` answers true.
bool FindControl(TWinControl* parent, const std::function<bool(TControl*)>& visit)
{
    bool stop = false;
    WalkControls(parent, visit, stop);
    return stop;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The widgets

FormWindow::FormWindow(FormPeer* peer) : peer_(peer) { setAttribute(Qt::WA_DeleteOnClose, false); }

// ignoreResize is set while the form layer sizes the window itself, so only resizes from the
// window system or the user come through. The window holds the menu bar above the client, so the
// menu height is taken off: a 312 by 233 window with a 20 pixel bar is a 312 by 213 client.
void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (peer_->ignoreResize || !peer_->Alive()) return;
    TCustomForm* form = peer_->Form();
    const int clientHeight = event->size().height() - form->MenuHeight();
    if (event->size().width() == form->ClientWidth() && clientHeight == form->ClientHeight()) return;
    peer_->Dispatch([&] { form->WindowResized(event->size().width(), clientHeight); });
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // MDI children are skipped because their position lies inside the frame's client area;
    // ApplyGeometry sets it from Left and Top.
    if (peer_->ignoreResize || !peer_->Alive() || !isWindow()) return;
    TCustomForm* form = peer_->Form();
    if (form->FormStyle() == fsMDIChild) return;
    form->WindowMoved(pos().x(), pos().y());
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The window system asks to close: the form decides, through Close.
    event->ignore();
    if (!peer_->Alive()) return;
    TCustomForm* form = peer_->Form();
    peer_->Dispatch([&] {
        // Alt+F4 is offered to the form's KeyDown when KeyPreview is on; a handler that sets the
        // key to 0 keeps the form open.
        if (!form->BorderIcons().Contains(biSystemMenu)) {
            // Without a system menu only Alt+F4 could have asked, and the form sees that key first.
            WORD key = VK_F4;
            if (form->KeyPreview()) form->KeyDown(key, ssAlt);
            if (key == 0) return;
        }
        form->Close();
    });
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only activation changes matter here; every other change event has already gone to QWidget.
    if (event->type() != QEvent::ActivationChange || !peer_->Alive()) return;
    TCustomForm* form = peer_->Form();
    // Skipped when the form layer caused the activation itself, when the window lost the
    // activation, when the form is hidden or already active, and for MDI children, which their
    // frame activates in their place below.
    if (activating || !isActiveWindow() || !isVisible() || !form->Visible() || form->Active() ||
        form->FormStyle() == fsMDIChild)
        return;
    // While a form is modal, only it may become the active one.
    for (int i = Screen->FormCount() - 1; i >= 0; --i) {
        TCustomForm* other = Screen->Forms(i);
        // Any other visible modal form, searched newest first, blocks the change.
        if (other->Modal() && other->Visible() && other != form) return;
    }
    {
        // The user brought this window to the front. An MDI frame passes the activation on to its
        // active child.
        TCustomForm* target = form->ActiveMDIChild() ? form->ActiveMDIChild() : form;
        peer_->Dispatch([&] { target->Activate(); });
    }
}

MdiClientWidget::MdiClientWidget(TCustomForm* form, QWidget* parent) : QWidget(parent), form_(form) {}

// Draws through a TCanvas bound to this widget's painter for this paint only, so
// PaintClientBackground uses the same canvas calls as other painting.
void MdiClientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CanvasTarget target;
    target.painter = &painter;
    target.area = rect();
    TCanvas canvas;
    canvas.Bind(&target);
    form_->PaintClientBackground(canvas, width(), height());
}

void MdiClientWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Maximised children fill the area.
    for (int i = 0; i < form_->MDIChildCount(); ++i) {
        TCustomForm* child = form_->MDIChildren(i);
        // Setting wsMaximized again recomputes the child's bounds from the client's new size, as
        // SetWindowState does not return early on an unchanged state.
        if (child->WindowState() == wsMaximized) child->SetWindowState(wsMaximized);
    }
}

// The top-level window holds the client widget that carries the form's controls; the client takes
// the focus only on a click, and the form paints its own background.
FormPeer::FormPeer(TCustomForm* form) : ControlPeer(form), form_(form)
{
    window_ = new FormWindow(this);
    client_ = new PaintedWidget(this, window_);
    Attach(window_);
    AddPart(client_);
    SetFocusWidget(client_);
    client_->setFocusPolicy(Qt::ClickFocus);
    client_->setAutoFillBackground(false);
}

// Left, Top, Width and Height describe the form with its frame, while the Qt window gets the
// client size plus the menu bar. A top-level window moves to Left and Top; an MDI child's widget
// is only the inside of its frame, so Left 10 and Top 20 with a border of 4 and a caption of 19
// place it at 14, 43. ignoreResize keeps the events of these calls from coming back as window
// changes.
void FormPeer::ApplyGeometry()
{
    TCustomForm* form = form_;
    const int border = form->FrameBorder();
    const int caption = form->FrameCaption();
    const int menu = form->MenuHeight();
    // Clamped so a form smaller than its frame gets an empty window rather than a negative size.
    const int clientWidth = std::max(0, form->ClientWidth());
    const int clientHeight = std::max(0, form->ClientHeight());
    ignoreResize = true;
    if (form->FormStyle() == fsMDIChild) {
        window_->setGeometry(form->Left() + border, form->Top() + border + caption, clientWidth, menu + clientHeight);
    } else {
        window_->move(form->Left(), form->Top());
        window_->resize(clientWidth, menu + clientHeight);
    }
    if (menuBar_) menuBar_->setGeometry(0, 0, clientWidth, menu);
    client_->setGeometry(0, menu, clientWidth, clientHeight);
    ignoreResize = false;
}

// Returns at once when the window already matches, so repeated calls do not show or raise it
// again.
void FormPeer::ApplyVisible()
{
    const bool visible = form_->Visible();
    if (visible == window_->isVisible()) return;
    ignoreResize = true;
    if (visible) {
        // Window states apply here only to top-level windows; an MDI child's maximised state comes
        // from the bounds SetWindowState gives it.
        if (form_->FormStyle() != fsMDIChild && form_->WindowState() == wsMaximized) window_->showMaximized();
        else if (form_->FormStyle() != fsMDIChild && form_->WindowState() == wsMinimized) window_->showMinimized();
        else window_->show();
        if (form_->FormStyle() != fsMDIChild) RaiseWindow(window_);
    } else {
        window_->hide();
    }
    ignoreResize = false;
}

void FormPeer::ApplyColor() { client_->update(); }

void FormPeer::ApplyCaption() { window_->setWindowTitle(ToQt(form_->Caption())); }

// Builds the Qt window flags from FormStyle, BorderStyle and BorderIcons, then moves the widget
// into the frame's MDI client or out to the desktop. Dialog frames get the close button but never
// minimise or maximise buttons, and every button, biHelp included, needs a system menu and a
// border.
void FormPeer::ApplyWindowKind()
{
    Qt::WindowFlags flags;
    const TBorderIcons icons = form_->BorderIcons();
    if (form_->FormStyle() == fsMDIChild) {
        flags = Qt::Widget;
    } else {
        switch (form_->BorderStyle()) {
        case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
        case bsDialog: flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
        case bsToolWindow:
        case bsSizeToolWin: flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
        default: flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
        }
        if (form_->BorderStyle() != bsNone && icons.Contains(biSystemMenu)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form_->BorderStyle() != bsDialog) {
                if (icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
                if (icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
            }
            if (icons.Contains(biHelp)) flags |= Qt::WindowContextHelpButtonHint;
        }
        if (form_->FormStyle() == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    }
    const bool wasVisible = window_->isVisible();
    QWidget* parent = form_->FormStyle() == fsMDIChild ? FrameClient() : nullptr;
    ignoreResize = true;
    // Qt hides a widget whose parent or flags change, so a window that was visible is shown again
    // once its geometry is set.
    if (window_->parentWidget() != parent) window_->setParent(parent, flags);
    else if (window_->windowFlags() != flags) window_->setWindowFlags(flags);
    ignoreResize = false;
    ApplyGeometry();
    if (wasVisible) ApplyVisible();
}

// The menu bar is made with the first menu and kept afterwards, only hidden when the menu is
// removed. It is drawn inside the window, not by the platform, so it fills the MenuHeight rows
// ApplyGeometry leaves for it.
void FormPeer::ApplyMenu()
{
    TMainMenu* menu = form_->Menu();
    if (!menu && !menuBar_) return;
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setNativeMenuBar(false);
    }
    TMainMenu* merged = nullptr;
    // The menu of the MDI child in front is passed to FillMenuBar with the frame's own; Activate
    // and SetVisible call ApplyMenu again when that child changes.
    if (TCustomForm* child = form_->ActiveMDIChild()) merged = child->Menu();
    if (menu) FillMenuBar(*menuBar_, *menu, merged);
    menuBar_->setVisible(menu != nullptr);
}

void FormPeer::SetMdiClient(bool present)
{
    if (present && !mdiClient_) {
        // A child of the client widget, so it lies among the frame's own controls; PlaceMdiClient
        // gives it its area.
        mdiClient_ = new MdiClientWidget(form_, client_);
        mdiClient_->show();
    } else if (!present && mdiClient_) {
        delete mdiClient_;
        mdiClient_ = nullptr;
    }
}

void FormPeer::PlaceMdiClient(const QRect& area)
{
    if (!mdiClient_) return;
    mdiClient_->setGeometry(area);
    // Below every aligned control of the frame.
    mdiClient_->lower();
}

// Only the application's main form can be the MDI frame; without one this gives null, which
// SetFormStyle and SetVisible turn into an exception for MDI children.
MdiClientWidget* FormPeer::FrameClient()
{
    TCustomForm* main = Application->MainForm();
    if (!main || main->FormStyle() != fsMDIForm) return nullptr;
    return PeerOf(main)->MdiClient();
}

// ---------------------------------------------------------------------------------------------
// TCustomForm

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner)
{
    // A form starts hidden at 320 by 240; AfterConstruction shows it when the constructors have
    // left it visible.
    visible_ = false;
    color_ = clBtnFace;
    parentFont_ = false;
    tabStop_ = false;
    width_ = 320;
    height_ = 240;
    brush_.SetColor(clBtnFace);
    // The brush follows the form colour, and any change to it repaints the form.
    brush_.OnChange = [this](TObject*) { Invalidate(); };
    AttachPeer(std::make_unique<FormPeer>(this));
    // Gives the new window its flags and geometry straight away, before the form is listed on
    // Screen.
    PeerOf(this)->ApplyWindowKind();
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // Marked first, so Activate, the focus code and the other tests of Destroying do nothing for
    // this form during the teardown below.
    MarkDestroying();
    if (FormPeer* peer = PeerOf(this)) {
        // MDI children keep their own windows until they are freed themselves.
        if (MdiClientWidget* client = peer->MdiClient()) {
            // Unparenting takes the child windows out of this form's widget tree, which Qt deletes
            // along with its parent.
            for (QObject* child : client->children())
                if (auto* widget = qobject_cast<QWidget*>(child)) {
                    widget->hide();
                    widget->setParent(nullptr);
                }
        }
        peer->Window()->hide();
    }
    // A modal loop still on the stack gets a cancel result.
    if (modal_) modalResult_ = mrCancel;
    const bool wasActive = active_;
    active_ = false;
    Screen->RemoveForm(this);
    Application->MainFormGone(this);
    // Only a form that was active hands the activation on; the search runs newest first and skips
    // forms being destroyed.
    if (wasActive) {
        // The most recent form that still shows becomes the active one again.
        for (int i = Screen->FormCount() - 1; i >= 0; --i) {
            TCustomForm* form = Screen->Forms(i);
            if (form->Visible() && !form->Destroying()) {
                Application->RunGuarded([&] { form->Activate(); });
                break;
            }
        }
    }
}

// constructed_ turns on the size constraints in SetBounds. visible_ is reset so that
// SetVisible(true) does not return early and the form goes through OnShow, placement and
// activation; an MDI child is always shown after construction.
void TCustomForm::AfterConstruction()
{
    constructed_ = true;
    if (formStyle_ == fsMDIChild || Visible()) {
        visible_ = false;
        SetVisible(true);
    }
}

// In pixels per side: 0 without a border, 4 for sizeable frames, 3 for the rest.
int TCustomForm::FrameBorder() const
{
    if (formStyle_ == fsMDIChild && windowState_ == wsMaximized && borderStyle_ == bsNone) return 0;
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 4;
    default: return 3;
    }
}

// Caption height in pixels: 16 for tool windows, 19 for other framed windows, 0 without a border.
int TCustomForm::FrameCaption() const
{
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return 16;
    default: return 19;
    }
}

int TCustomForm::MenuHeight() const { return menu_ && formStyle_ != fsMDIChild ? menuBarHeight : 0; }

int TCustomForm::ClientWidth() const { return std::max(0, Width() - 2 * FrameBorder()); }

// Example: a 320 by 240 sizeable form has a client of 320 - 8 = 312 by 240 - 8 - 19 = 213, or 193
// with a menu bar.
int TCustomForm::ClientHeight() const
{
    return std::max(0, Height() - 2 * FrameBorder() - FrameCaption() - MenuHeight());
}

// The OnConstrainedResize handler changes only a copy, so constraints_ keeps its values. A zero
// limit means no limit, and the maximum is applied after the minimum, so MinWidth 400 with
// MaxWidth 300 gives 300. The window's own minimum is set in client terms, with the frame taken
// off.
void TCustomForm::ApplyConstraints(int& width, int& height)
{
    TSizeConstraints limits = constraints_;
    if (OnConstrainedResize && !Destroying())
        OnConstrainedResize(this, limits.MinWidth, limits.MinHeight, limits.MaxWidth, limits.MaxHeight);
    if (limits.MinWidth > 0) width = std::max(width, limits.MinWidth);
    if (limits.MinHeight > 0) height = std::max(height, limits.MinHeight);
    if (limits.MaxWidth > 0) width = std::min(width, limits.MaxWidth);
    if (limits.MaxHeight > 0) height = std::min(height, limits.MaxHeight);
    if (FormPeer* peer = PeerOf(this); peer && formStyle_ != fsMDIChild) {
        const int frameWidth = 2 * FrameBorder();
        const int frameHeight = 2 * FrameBorder() + FrameCaption();
        peer->Window()->setMinimumSize(limits.MinWidth > 0 ? limits.MinWidth - frameWidth : 0,
                                       limits.MinHeight > 0 ? limits.MinHeight - frameHeight : 0);
    }
}

// Constraints wait until AfterConstruction, so the bounds set while the form is built are taken as
// they are.
void TCustomForm::SetBounds(int left, int top, int width, int height)
{
    if (constructed_) ApplyConstraints(width, height);
    TCustomControl::SetBounds(left, top, width, height);
    if (FormPeer* peer = PeerOf(this)) peer->ApplyGeometry();
}

// The reverse of ClientWidth and ClientHeight: a 312 by 213 client of a sizeable form without a
// menu makes it 320 by 240. The size is stored directly, not through SetBounds, so nothing is sent
// back to the window; only the menu bar and the client widget are placed again.
void TCustomForm::WindowResized(int clientWidth, int clientHeight)
{
    const int frameWidth = 2 * FrameBorder();
    const int frameHeight = 2 * FrameBorder() + FrameCaption() + MenuHeight();
    const int width = clientWidth + frameWidth;
    const int height = clientHeight + frameHeight;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (FormPeer* peer = PeerOf(this)) {
        peer->ignoreResize = true;
        if (peer->MenuBar()) peer->MenuBar()->setGeometry(0, 0, ClientWidth(), MenuHeight());
        peer->Client()->setGeometry(0, MenuHeight(), ClientWidth(), ClientHeight());
        peer->ignoreResize = false;
    }
    Resize();
}

// Stored without SetBounds, so the position the window system chose is not applied to the window a
// second time.
void TCustomForm::WindowMoved(int left, int top)
{
    left_ = left;
    top_ = top;
}

// The MDI client appears or goes only on a change to or from fsMDIForm, and Realign then gives it
// the area the aligned controls leave. Becoming an MDI child needs a frame to exist already.
void TCustomForm::SetFormStyle(TFormStyle style)
{
    if (style == formStyle_) return;
    if (style == fsMDIChild && !FormPeer::FrameClient())
        throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    const TFormStyle old = formStyle_;
    formStyle_ = style;
    if (style == fsMDIForm || old == fsMDIForm) {
        PeerOf(this)->SetMdiClient(style == fsMDIForm);
        Realign();
    }
    PeerOf(this)->ApplyWindowKind();
}

// Example: a 312 by 213 client going from bsSizeable to bsDialog gives 312 + 2 * 3 = 318 by 213 +
// 6 + 19 = 238.
void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_) return;
    // The window keeps its client size when its frame changes, as the original kept it.
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    borderStyle_ = style;
    width_ = clientWidth + 2 * FrameBorder();
    height_ = clientHeight + 2 * FrameBorder() + FrameCaption() + MenuHeight();
    PeerOf(this)->ApplyWindowKind();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    PeerOf(this)->ApplyWindowKind();
}

// restoredBounds_ is saved only on the way into wsMaximized, so maximising twice keeps the bounds
// from before the first time. A hidden top-level form only records the state, and ApplyVisible
// shows it in that state later.
void TCustomForm::SetWindowState(TWindowState state)
{
    FormPeer* peer = PeerOf(this);
    if (state == wsMaximized && windowState_ != wsMaximized) restoredBounds_ = BoundsRect();
    const TWindowState old = windowState_;
    windowState_ = state;
    if (formStyle_ == fsMDIChild) {
        if (state == wsMaximized) {
            // The child fills the frame's client area; its frame lies outside it.
            const MdiClientWidget* client = FormPeer::FrameClient();
            if (client) {
                const int border = FrameBorder();
                const int caption = borderStyle_ == bsNone ? 0 : FrameCaption();
                // The frame lies outside the client area: with a border of 4, a caption of 19 and
                // a 600 by 400 client, the bounds are -4, -23, 608, 427.
                TCustomControl::SetBounds(-border, -border - caption, client->width() + 2 * border,
                                          client->height() + 2 * border + caption);
                peer->ApplyGeometry();
                peer->Window()->raise();
            }
        } else if (old == wsMaximized) {
            SetBoundsRect(restoredBounds_);
        }
        return;
    }
    if (!Visible()) return;
    // Cleared so the size the window system gives the shown window reaches WindowResized.
    peer->ignoreResize = false;
    if (state == wsMaximized) peer->Window()->showMaximized();
    else if (state == wsMinimized) peer->Window()->showMinimized();
    else {
        peer->Window()->showNormal();
        if (old == wsMaximized) SetBoundsRect(restoredBounds_);
    }
}

// The client size stays and the window grows or shrinks by the bar: a sizeable form with a 312 by
// 213 client goes from 240 to 260 pixels high when it gains a menu. FreeNotification registers the
// form with the new menu.
void TCustomForm::SetMenu(TMainMenu* menu)
{
    if (menu == menu_) return;
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    if (menu_) menu_->RemoveFreeNotification(this);
    menu_ = menu;
    if (menu_) {
        menu_->FreeNotification(this);
        menu_->SetWindow(this);
    }
    // The menu bar takes its height from the window, not from the client area.
    height_ = clientHeight + 2 * FrameBorder() + FrameCaption() + MenuHeight();
    width_ = clientWidth + 2 * FrameBorder();
    PeerOf(this)->ApplyMenu();
    PeerOf(this)->ApplyGeometry();
}

void TCustomForm::SetTextValue(const std::string& text)
{
    TCustomControl::SetTextValue(text);
    PeerOf(this)->ApplyCaption();
}

void TCustomForm::FontChanged()
{
    TCustomControl::FontChanged();
    // The client widget carries the controls, so it takes the font.
    if (FormPeer* peer = PeerOf(this)) peer->Client()->setFont(ToQFont(*Font()));
}

void TCustomForm::ColorChanged()
{
    // Set before the base reaction, so a repaint it causes fills with the new colour.
    brush_.SetColor(Color());
    TCustomControl::ColorChanged();
}

void TCustomForm::Paint()
{
    // A clear brush leaves the background unpainted, and only OnPaint draws.
    if (brush_.Style() != bsClear) {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
    if (OnPaint) OnPaint(this);
}

// A painter set by SetClientPainter may draw the frame's background and answer true; when it
// answers false, or none is set, the area is filled with clAppWorkSpace. The painter runs inside
// RunGuarded.
void TCustomForm::PaintClientBackground(TCanvas& canvas, int width, int height)
{
    if (clientPainter_) {
        bool painted = false;
        Application->RunGuarded([&] { painted = clientPainter_(canvas, width, height); });
        if (painted) return;
    }
    canvas.Brush()->SetColor(clAppWorkSpace);
    canvas.FillRect(Rect(0, 0, width, height));
}

void TCustomForm::SetClientPainter(TClientPainter painter)
{
    clientPainter_ = std::move(painter);
    // Repaints the MDI client at once so the new painter shows.
    if (MdiClientWidget* client = PeerOf(this)->MdiClient()) client->update();
}

void TCustomForm::Resize()
{
    TCustomControl::Resize();
}

void TCustomForm::AlignControls()
{
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    ArrangeAligned(rect);
    // The MDI client takes the rectangle left after the aligned controls have taken theirs.
    if (formStyle_ == fsMDIForm) PeerOf(this)->PlaceMdiClient(ToQt(rect));
}

// Only an MDI frame has a client handle, and the form's own Handle serves as it.
HWND TCustomForm::ClientHandle() const { return formStyle_ == fsMDIForm ? Handle() : nullptr; }

TRect TCustomForm::MDIClientRect() const
{
    MdiClientWidget* client = PeerOf(this)->MdiClient();
    return client ? FromQt(client->geometry()) : TRect{};
}

// Counts every fsMDIChild form on Screen that is not being destroyed, hidden ones included; any
// other form reports none.
int TCustomForm::MDIChildCount() const
{
    if (formStyle_ != fsMDIForm) return 0;
    int count = 0;
    for (TCustomForm* form : AllForms())
        if (form->formStyle_ == fsMDIChild && !form->Destroying()) ++count;
    return count;
}

// Qt keeps a parent's children in stacking order with the topmost last, so walking the MDI
// client's children backwards lists the child in front first. MDI children not yet inside the
// client follow in Screen order, and an index out of range gives null.
TCustomForm* TCustomForm::MDIChildren(int index) const
{
    if (formStyle_ != fsMDIForm) return nullptr;
    // The child in front first, as the original listed them.
    std::vector<TCustomForm*> children;
    MdiClientWidget* client = PeerOf(this)->MdiClient();
    if (!client) return nullptr;
    const QObjectList& stack = client->children();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        ControlPeer* peer = widget ? ControlPeer::Of(widget) : nullptr;
        if (auto* child = peer ? dynamic_cast<TCustomForm*>(peer->Control()) : nullptr; child && !child->Destroying())
            children.push_back(child);
    }
    for (TCustomForm* form : AllForms())
        if (form->formStyle_ == fsMDIChild && !form->Destroying() &&
            std::find(children.begin(), children.end(), form) == children.end())
            children.push_back(form);
    return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

TCustomForm* TCustomForm::ActiveMDIChild() const
{
    if (formStyle_ != fsMDIForm) return nullptr;
    // The first visible child in front-to-back order is the active one.
    for (int i = 0; i < MDIChildCount(); ++i)
        if (TCustomForm* child = MDIChildren(i); child->Visible()) return child;
    return nullptr;
}

// visible_ is set before OnShow so the handler sees the form as visible; a handler that hides or
// frees the form stops the showing before the window appears. Hiding runs OnHide before the window
// goes, and an active form hands the activation to the newest other visible form that is not an
// MDI frame.
void TCustomForm::SetVisible(bool visible)
{
    if (visible == Visible()) return;
    if (visible) {
        if (formStyle_ == fsMDIChild && !FormPeer::FrameClient())
            throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
        visible_ = true;
        showing_ = true;
        DoShow();
        showing_ = false;
        if (!Visible() || Destroying()) return;
        PlaceOnShow();
        PeerOf(this)->ApplyVisible();
        Activate();
    } else {
        visible_ = false;
        DoHide();
        if (Destroying()) return;
        PeerOf(this)->ApplyVisible();
        if (active_) {
            Deactivate();
            for (int i = Screen->FormCount() - 1; i >= 0; --i) {
                TCustomForm* form = Screen->Forms(i);
                if (form != this && form->Visible() && !form->Destroying() && form->formStyle_ != fsMDIForm) {
                    form->Activate();
                    break;
                }
            }
        }
        // An MDI child that goes may change the child in front, so the frame rebuilds its menu
        // bar.
        if (formStyle_ == fsMDIChild)
            if (TCustomForm* main = Application->MainForm(); main && main->menu_) PeerOf(main)->ApplyMenu();
    }
}

// SetVisible does all of the showing and hiding of the window, so nothing is done here.
void TCustomForm::VisibleChanged() {}

// For the centred positions a 320 by 240 form on a 1024 by 768 screen goes to 352, 264. The
// owner-centred positions centre on the main form, and the main form itself stays where it is.
void TCustomForm::PlaceOnShow()
{
    if (formStyle_ == fsMDIChild) {
        // An MDI child is moved into the frame's client on each showing, and a maximised one is
        // made to fill it again.
        PeerOf(this)->ApplyWindowKind();
        if (windowState_ == wsMaximized) SetWindowState(wsMaximized);
        return;
    }
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (TCustomForm* main = Application->MainForm(); main && main != this)
            SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2,
                      Width(), Height());
        break;
    default: break;
    }
}

void TCustomForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

// Deactivates the previous form first, then makes this one Screen's active form. The activating
// flag marks the window system's answer to activateWindow as this layer's own, so changeEvent does
// not run Activate again. Raising an MDI child puts it first in MDIChildren, and the frame's menu
// follows it.
void TCustomForm::Activate()
{
    if (Destroying() || !Visible()) return;
    TCustomForm* previous = Screen->ActiveForm();
    if (previous == this && active_) return;
    if (previous && previous != this && previous->active_) previous->Deactivate();
    active_ = true;
    Screen->SetActiveForm(this);
    if (formStyle_ == fsMDIChild) {
        PeerOf(this)->Window()->raise();
        if (TCustomForm* main = Application->MainForm(); main && main->menu_) PeerOf(main)->ApplyMenu();
    } else if (FormPeer* peer = PeerOf(this); peer->Window()->isVisible()) {
        activating = true;
        peer->Window()->activateWindow();
        activating = false;
    }
    // As the original: the control that had the focus gets it back, or the first one in the Tab
    // order when none had.
    if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true);
    if (activeControl_ && activeControl_->CanFocus()) {
        SetFocusedControl(activeControl_);
        // A handler run by SetFocusedControl may clear activeControl_, hence the second test.
        if (activeControl_ && activeControl_->Peer() && activeControl_->Peer()->FocusWidget())
            activeControl_->Peer()->FocusWidget()->setFocus(Qt::ActiveWindowFocusReason);
    }
    // OnActivate runs last and only while the form is still active, as focus handlers may have
    // moved the activation away.
    if (!Destroying() && active_ && OnActivate) OnActivate(this);
}

// Does nothing for an inactive form, so OnDeactivate runs at most once per activation.
void TCustomForm::Deactivate()
{
    if (!active_) return;
    active_ = false;
    if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
    if (!Destroying() && OnDeactivate) OnDeactivate(this);
}

// A control of another form, or one that cannot take the focus, is refused. While the form is
// inactive the control is only remembered, and Activate focuses it later.
void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == activeControl_) return;
    if (control && (GetParentForm(control) != this || !control->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    activeControl_ = control;
    if (active_ && control) FocusControl(control);
}

void TCustomForm::FocusControl(TWinControl* control)
{
    if (!control) return;
    if (GetParentForm(control) != this || !control->CanFocus() || !Visible() || !Enabled())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    activeControl_ = control;
    SetFocusedControl(control);
    // OnExit and OnEnter handlers run by SetFocusedControl may move the focus on or free the form,
    // and then this focusing ends here.
    if (Destroying() || activeControl_ != control) return;
    if (!active_) Activate();
    if (control->Peer() && control->Peer()->FocusWidget()) control->Peer()->FocusWidget()->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::SetFocus()
{
    if (!Visible() || !Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    Activate();
}

// Leaves and enters controls in order, keeping enteredControl_ as the deepest control entered.
// Example: from an edit in panel A to a button in panel B, the edit and then A get OnExit, then B
// and then the button get OnEnter. enteredControl_ is updated before each handler, and the
// generation count shows whether a handler began a newer focus change.
void TCustomForm::SetFocusedControl(TWinControl* control)
{
    if (Destroying() || control == this) return;
    if (control && control->Destroying()) return;
    activeControl_ = control;
    if (enteredControl_ == control) return;
    const unsigned generation = ++focusChanges_;
    // Leave the controls that do not hold the new one, from the old control upwards; a handler
    // that moves the focus elsewhere ends this change.
    while (enteredControl_ && !enteredControl_->ContainsControl(control)) {
        TWinControl* leaving = enteredControl_;
        enteredControl_ = leaving->Parent() == this ? nullptr : leaving->Parent();
        leaving->DoExit();
        if (focusChanges_ != generation || Destroying()) return;
    }
    // Enter from below the common parent down to the control.
    std::vector<TWinControl*> path;
    for (TWinControl* current = control; current && current != this && current != enteredControl_;
         current = current->Parent())
        path.push_back(current);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        enteredControl_ = *it;
        (*it)->DoEnter();
        if (focusChanges_ != generation || Destroying()) return;
    }
}

void TCustomForm::ControlDestroyed(TWinControl* control)
{
    ControlRemoved(control);
}

// Every form is checked, as the control may belong to any of them; the entered control moves up to
// the removed control's parent, or to none when that parent is the form.
void TCustomForm::ControlRemoved(TWinControl* control)
{
    // A control that leaves its form takes the focus with it, without OnExit.
    for (TCustomForm* form : AllForms()) {
        if (form == control) continue;
        if (form->activeControl_ && control->ContainsControl(form->activeControl_)) form->activeControl_ = nullptr;
        if (form->enteredControl_ && control->ContainsControl(form->enteredControl_))
            form->enteredControl_ = control->Parent() == form ? nullptr : control->Parent();
    }
}

// Returns true when the key was used. Containers from the control upwards get the key first. Tab
// without Ctrl moves forward, or backward with Shift; arrows move among the control's siblings.
// Any other key with a modifier is left alone. Enter clicks the focused push button, else the
// first focusable default button depth first; Escape clicks the first focusable cancel button.
bool TCustomForm::DialogKey(TWinControl* control, WORD key, TShiftState shift)
{
    for (TWinControl* container = control; container && container != this; container = container->Parent())
        if (container->ContainerDialogKey(key, shift)) return true;
    if (key == VK_TAB && !shift.Contains(ssCtrl)) {
        SelectNext(activeControl_ ? activeControl_ : control, !shift.Contains(ssShift), true);
        return true;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
        // A control without a parent has no siblings to move to.
        if (!control->Parent()) return false;
        control->Parent()->SelectNext(control, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    if (!shift.Empty()) return false;
    if (key == VK_RETURN) {
        // The focused push button, else the default button while no push button has the focus.
        TWinControl* focused = activeControl_;
        if (focused && (focused->DialogButtonRole() & dbPushButton)) {
            focused->Click();
            return true;
        }
        TControl* found = nullptr;
        FindControl(this, [&](TControl* candidate) {
            auto* windowed = dynamic_cast<TWinControl*>(candidate);
            if (windowed && (windowed->DialogButtonRole() & dbDefault) && windowed->CanFocus()) found = windowed;
            return found != nullptr;
        });
        if (found) {
            found->Click();
            return true;
        }
        return false;
    }
    if (key == VK_ESCAPE) {
        TControl* found = nullptr;
        FindControl(this, [&](TControl* candidate) {
            auto* windowed = dynamic_cast<TWinControl*>(candidate);
            if (windowed && (windowed->DialogButtonRole() & dbCancel) && windowed->CanFocus()) found = windowed;
            return found != nullptr;
        });
        if (found) {
            found->Click();
            return true;
        }
    }
    return false;
}

bool TCustomForm::DialogChar(char ch)
{
    // The first showing, enabled control, depth first, that takes the character ends the search
    // and makes the answer true.
    return FindControl(this, [&](TControl* control) {
        return control->Showing() && control->Enabled() && control->DialogChar(ch);
    });
}

void TCustomForm::SetModalResult(TModalResult result) { modalResult_ = result; }

// A frame asks its children first; the first refusal ends the query before the frame's own
// OnCloseQuery runs.
bool TCustomForm::CloseQuery()
{
    if (formStyle_ == fsMDIForm) {
        for (int i = 0; i < MDIChildCount(); ++i)
            if (!MDIChildren(i)->CloseQuery()) return false;
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

// A modal form only gets mrCancel here, and its loop then runs CloseModal. Otherwise the default
// action is caHide, or for an MDI child caMinimize with biMinimize and caNone without it. Whatever
// action the handler leaves, closing the main form ends the application, and caFree goes through
// Release.
void TCustomForm::Close()
{
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action =
        formStyle_ == fsMDIChild ? (borderIcons_.Contains(biMinimize) ? caMinimize : caNone) : caHide;
    DoClose(action);
    if (action == caNone || Destroying()) return;
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    default: Release(); break;
    }
}

// Resetting to mrNone keeps the modal loop running; this happens on a refused CloseQuery, on
// OnClose answering caNone, and on an exception, which goes to HandleException.
void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    try {
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
        if (action == caNone) modalResult_ = mrNone;
        else if (action == caFree) Release();
    } catch (const std::exception& error) {
        modalResult_ = mrNone;
        Application->HandleException(error);
    }
}

// One round of a modal loop run by a ModalDriver; true means go on. After CloseModal the answer is
// true only when the close was refused and modalResult_ went back to mrNone.
bool TCustomForm::ModalStep()
{
    Application->ProcessMessages();
    if (!modal_ || Destroying()) return false;
    if (Application->Terminated()) {
        modalResult_ = mrCancel;
        return false;
    }
    if (modalResult_ != mrNone) {
        CloseModal();
        return modalResult_ == mrNone;
    }
    return true;
}

// Needs a hidden, enabled, non-modal form that is not an MDI child. The cursor is reset for the
// dialog and restored on every way out, and the window is hidden and made non-modal again unless
// the form is being destroyed. mrNone at the end becomes mrCancel, and a Release asked for during
// the loop runs after it.
int TCustomForm::ShowModal()
{
    if (Visible() || !Enabled() || modal_ || formStyle_ == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    CancelDrag();
    modal_ = true;
    const TCursor savedCursor = Screen->Cursor();
    Screen->SetCursor(crDefault);
    FormPeer* peer = PeerOf(this);
    peer->Window()->setWindowModality(Qt::ApplicationModal);
    TModalResult result = mrCancel;
    try {
        Show();
        modalResult_ = mrNone;
        // A ModalDriver, when one is current, runs the loop in place of the HandleMessage loop
        // below.
        if (ModalDriver* driver = CurrentModalDriver()) {
            driver->RunModal(*this);
        } else {
            while (true) {
                Application->HandleMessage();
                if (Destroying()) break;
                if (Application->Terminated()) {
                    modalResult_ = mrCancel;
                    break;
                }
                if (modalResult_ != mrNone) {
                    CloseModal();
                    // A refused close put modalResult_ back to mrNone, so only a confirmed result
                    // leaves the loop.
                    if (modalResult_ != mrNone) break;
                }
            }
        }
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        result = modalResult_;
    } catch (...) {
        modal_ = false;
        if (!Destroying()) {
            Hide();
            peer->Window()->setWindowModality(Qt::NonModal);
        }
        Screen->SetCursor(savedCursor);
        throw;
    }
    modal_ = false;
    if (!Destroying()) {
        Hide();
        peer->Window()->setWindowModality(Qt::NonModal);
    }
    Screen->SetCursor(savedCursor);
    if (releaseAfterModal_) {
        releaseAfterModal_ = false;
        Release();
    }
    return result;
}

// The deletion runs later from a posted call, so a handler of this form can call Release and still
// return normally.
void TCustomForm::Release()
{
    Application->Post(Handle(), [this] {
        // A form released inside its own modal loop goes once ShowModal has returned.
        if (modal_) releaseAfterModal_ = true;
        else delete this;
    });
}
