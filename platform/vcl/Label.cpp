// TLabel: a caption drawn by the form layer, sized to its text.
#include "vcl/Label.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
    // The bounds change only if AutoSize is on, since AdjustBounds returns otherwise.
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning AutoSize off keeps the present bounds.
    AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    // Nothing is done when the setting is unchanged; otherwise the wrap width changes the measured
    // size.
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool show)
{
    showAccelChar_ = show;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    // Free notifications are paired with the control held. Notification clears the pointer if that
    // control is destroyed, so DialogChar never reaches a freed control.
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (control) control->FreeNotification(this);
}

void TLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TLabel::TextChanged() { AdjustBounds(); }

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_ || Destroying()) return;
    // The caption is measured at the label's present width, which is the wrap width when WordWrap
    // is on.
    const QRect measured = MeasureCaption(ToQFont(*Font()), Caption(), showAccelChar_, wordWrap_, Width());
    // As the system measured it: a wrapping label breaks its lines at its present width and then
    // takes the width of its widest line (wider when one word does not fit), so a short text
    // gives a narrow label.
    int left = Left();
    const int width = measured.width();
    // A right-justified label keeps its right edge. Example: Left 100 and Width 80, with a new
    // width of 50, give Left 130.
    if (alignment_ == taRightJustify) left += Width() - width;
    SetBounds(left, Top(), width, measured.height());
}

void TLabel::Paint()
{
    TCanvas* canvas = Canvas();
    const TRect area = ClientRect();
    // A transparent label skips the fill, so what lies beneath shows through.
    if (!transparent_) {
        canvas->Brush()->SetColor(EffectiveColor());
        canvas->FillRect(area);
    }
    CanvasTarget* target = canvas->Target();
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    const QFont font = ToQFont(*Font());
    int flags = CaptionFlags(showAccelChar_, wordWrap_);
    flags |= alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    QRect box = ToQt(area);
    if (layout_ != tlTop) {
        const QRect measured = MeasureCaption(font, Caption(), showAccelChar_, wordWrap_, Width());
        // Example: a 40-high box with 16-high text moves the text down 12 for tlCenter and 24 for
        // the bottom layout. Text taller than the box gives a negative offset.
        const int offset = layout_ == tlCenter ? (box.height() - measured.height()) / 2 : box.height() - measured.height();
        box.translate(0, offset);
    }
    const QString text = CaptionText(Caption(), showAccelChar_);
    painter.setFont(font);
    if (!Enabled()) {
        // The system's etched look of disabled text.
        painter.setPen(ToQColor(clBtnHighlight));
        // A highlight copy one pixel down and to the right goes first, then the shadow-coloured
        // text over it.
        painter.drawText(box.translated(1, 1), flags, text);
        painter.setPen(ToQColor(clBtnShadow));
        painter.drawText(box, flags, text);
        return;
    }
    painter.setPen(ToQColor(Font()->Color()));
    painter.drawText(box, flags, text);
}

bool TLabel::DialogChar(char ch)
{
    // The accelerator is claimed only when accelerators are shown, a focus control is set, the
    // character matches the caption's accelerator, and that control can take focus. Otherwise
    // false lets others handle the character.
    if (!showAccelChar_ || !focusControl_ || !IsAccel(ch, Caption()) || !focusControl_->CanFocus()) return false;
    focusControl_->SetFocus();
    return true;
}
