// THintWindow: a frameless window that stays above the others.
#include "vcl/HintWindow.h"

#include <QPainter>

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

namespace {

// A hint window is a window of its own, never a child of its parent.
class HintPeer : public ControlPeer {
public:
    using ControlPeer::ControlPeer;
    // The peer ignores the control's visibility and parent, so SetVisible never shows or hides the
    // widget and it stays a top-level window; ActivateHint and ReleaseHandle show and hide it
    // themselves.
    void ApplyVisible() override {}
    void ApplyParent() override {}
    void ApplyGeometry() override
    {
        // With no parent widget, Left and Top act as screen coordinates. Nothing is done while no
        // widget is attached.
        if (Widget()) Widget()->setGeometry(Control()->Left(), Control()->Top(), Control()->Width(), Control()->Height());
    }
};

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner)
{
    auto peer = std::make_unique<HintPeer>(this);
    auto* widget = new PaintedWidget(peer.get());
    // A frameless tool-tip window kept above the others. NoFocus keeps keyboard focus out of the
    // hint.
    widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    widget->setFocusPolicy(Qt::NoFocus);
    peer->Attach(widget);
    AttachPeer(std::move(peer));
    SetColor(Application->HintColor());
    SetVisible(false);
}

THintWindow::~THintWindow() { MarkDestroying(); }

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint, void*) const
{
    // Paint insets the text 4 pixels at each side and 2 above and below, so the text wraps at
    // maxWidth - 8 (at least 1) and the margins are added back. Example: maxWidth 300 and text
    // measured at 120x16 give a 128x20 rectangle.
    const QRect text = MeasureCaption(ToQFont(*Font()), hint, false, true, std::max(1, maxWidth - 8));
    return Rect(0, 0, text.width() + 8, text.height() + 4);
}

void THintWindow::ActivateHint(TRect rect, const std::string& hint)
{
    SetCaption(hint);
    SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    SetVisible(true);
    // Because SetVisible does not reach the widget, it is shown here directly. update() repaints
    // it with the new caption.
    Peer()->Widget()->show();
    Peer()->Widget()->update();
}

void THintWindow::ReleaseHandle()
{
    SetVisible(false);
    // Guarded, since the peer may hold no widget.
    if (Peer()->Widget()) Peer()->Widget()->hide();
}

bool THintWindow::IsShowing() const { return Peer()->Widget() && Peer()->Widget()->isVisible(); }

void THintWindow::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    // Drawing happens only while a QPainter is active on the canvas target.
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    const QRect area(0, 0, Width(), Height());
    painter.fillRect(area, ToQColor(Color()));
    painter.setPen(ToQColor(clWindowFrame));
    // The rectangle shrinks by 1 because QPainter's outline of a w-wide rectangle covers w + 1
    // pixels; this keeps the frame inside the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setFont(ToQFont(*Font()));
    painter.setPen(ToQColor(clInfoText));
    painter.drawText(area.adjusted(4, 2, -4, -2), CaptionFlags(false, true), CaptionText(Caption(), false));
}
