// TOffice97Button, drawn flat with a frame while hot.
#include "vcl/Office97Button.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

TOffice97Button::TOffice97Button(TComponent* owner) : TCustomControl(owner)
{
    // StrongFocus lets both Tab and a click give the button focus.
    AttachPeer(PaintedPeer(this, false));
    Peer()->Widget()->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetBounds(0, 0, 73, 25);
}

void TOffice97Button::SetHoverColor(TColor color)
{
    hoverColor_ = color;
    Invalidate();
}

void TOffice97Button::SetInactiveColor(TColor color)
{
    inactiveColor_ = color;
    Invalidate();
}

void TOffice97Button::SetDefault(bool isDefault)
{
    default_ = isDefault;
    Invalidate();
}

void TOffice97Button::EnabledChanged()
{
    TCustomControl::EnabledChanged();
    Invalidate();
}

void TOffice97Button::Click()
{
    // The parent form's modal result is set before the inherited Click runs, even when
    // modalResult_ is zero.
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

void TOffice97Button::MouseEnter()
{
    hot_ = true;
    Invalidate();
    TCustomControl::MouseEnter();
}

void TOffice97Button::MouseLeave()
{
    hot_ = false;
    // Leaving also drops the pressed look. A release outside then cannot click, because MouseUp
    // needs pressed_.
    pressed_ = false;
    Invalidate();
    TCustomControl::MouseLeave();
}

void TOffice97Button::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // The second press of a double click (ssDouble) neither presses nor focuses.
    if (button == mbLeft && Enabled() && !shift.Contains(ssDouble)) {
        if (CanFocus()) SetFocus();
        pressed_ = true;
        Invalidate();
    }
    // Focusing and repainting can run other code. If the button is being destroyed by then, the
    // inherited handler is skipped.
    if (!Destroying()) TCustomControl::MouseDown(button, shift, x, y);
}

void TOffice97Button::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // A click needs a left press that started here and a release inside the client area. For
    // example, x == Width() is already outside.
    const bool click = pressed_ && button == mbLeft && x >= 0 && y >= 0 && x < Width() && y < Height();
    // pressed_ is cleared before Click, so the button is drawn up again whatever the click does.
    pressed_ = false;
    Invalidate();
    if (click) Click();
    if (!Destroying()) TCustomControl::MouseUp(button, shift, x, y);
}

void TOffice97Button::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    // The inherited KeyPress runs first, so OnKeyPress may change or swallow the space. Zeroing
    // the key keeps it from going further.
    if (key == ' ') {
        key = 0;
        Click();
    }
}

// The button asks for no key for itself, whatever the key.
bool TOffice97Button::WantsKey(WORD) const { return false; }

unsigned TOffice97Button::DialogButtonRole() const
{
    // Flags are OR-ed together. A button that is both default and cancel reports all three bits.
    return dbPushButton | (default_ ? dbDefault : 0u) | (cancel_ ? dbCancel : 0u);
}

bool TOffice97Button::DialogChar(char ch)
{
    // Only a character that is the caption's accelerator, on a focusable button, is taken; true
    // tells the caller the character was used.
    if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
    SetFocus();
    Click();
    return true;
}

void TOffice97Button::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    // All drawing here goes through a QPainter, so without a painting target nothing is drawn.
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    TRect rect = ClientRect();
    painter.fillRect(ToQt(rect), ToQColor(EffectiveColor()));
    const bool enabled = Enabled();
    // The ink colour is chosen as: disabled gives inactiveColor_, hot gives hoverColor_, otherwise
    // the font colour.
    const TColor ink = !enabled ? inactiveColor_ : hot_ ? hoverColor_ : Font()->Color();
    if (enabled && (hot_ || pressed_)) {
        // Pressed draws sunken (shadow at top and left); hot but not pressed draws raised.
        if (pressed_) Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
        else Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
    } else if (default_ || Focused()) {
        // A fresh rectangle is taken because Frame3D shrinks the one it is given.
        TRect frame = ClientRect();
        Frame3D(canvas, frame, clBtnShadow, clBtnShadow, 1);
    }
    painter.setFont(ToQFont(*Font()));
    painter.setPen(ToQColor(ink));
    // While pressed, the caption moves one pixel right and down.
    const int offset = pressed_ ? 1 : 0;
    painter.drawText(ToQt(ClientRect()).translated(offset, offset), Qt::AlignCenter | Qt::TextShowMnemonic,
                     CaptionText(Caption(), true));
}
