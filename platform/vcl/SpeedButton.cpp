// TSpeedButton: drawn with the classic button edges, glyph and caption laid out as the original.
#include "vcl/SpeedButton.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    glyph_.OnChange = [this](TObject*) { Invalidate(); };
    // The default size is 23x22, the same box Paint centres the glyph and caption in.
    SetBounds(0, 0, 23, 22);
}

// Clearing the glyph's change handler means no later glyph change reaches Invalidate on a button
// that is being destroyed.
TSpeedButton::~TSpeedButton() { glyph_.OnChange = nullptr; }

void TSpeedButton::SetGlyph(const TBitmap* glyph)
{
    // Null empties the glyph. Either path fires the glyph's OnChange, which repaints.
    if (glyph) glyph_.Assign(*glyph);
    else glyph_.SetSize(0, 0);
}

void TSpeedButton::SetNumGlyphs(int count)
{
    // The count is clamped to 1..4, so 0 becomes 1 and 6 becomes 4.
    numGlyphs_ = std::clamp(count, 1, 4);
    Invalidate();
}

void TSpeedButton::SetFlat(bool flat)
{
    flat_ = flat;
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
    // In a new group this button may be down alongside another, so the others are raised.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool down)
{
    // An ungrouped button can never be down.
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    // A down button of a group without AllowAllUp stays down until another comes down.
    if (down_ && !allowAllUp_ && !down) {
        // This scans siblings for another down button of the same group. If there is none, the
        // button stays down.
        bool another = false;
        if (TWinControl* parent = Parent())
            for (int i = 0; i < parent->ControlCount(); ++i)
                if (auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
                    other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
                    another = true;
        if (!another) return;
    }
    down_ = down;
    // Only going down raises the rest of the group.
    if (down) UpdateExclusive();
    Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool allow)
{
    allowAllUp_ = allow;
    // AllowAllUp is shared across the group. The loop sets it on every sibling with this
    // GroupIndex, this one included, and on all ungrouped siblings when GroupIndex is 0.
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i)); other && other->groupIndex_ == groupIndex_)
                other->allowAllUp_ = allow;
}

void TSpeedButton::UpdateExclusive()
{
    // Others are raised by writing down_ directly, so no SetDown re-entry and no click happens.
    if (groupIndex_ == 0 || !down_) return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
                other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->down_ = false;
                other->Invalidate();
            }
}

void TSpeedButton::SetLayout(TButtonLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void TSpeedButton::SetMargin(int margin)
{
    margin_ = margin;
    Invalidate();
}

void TSpeedButton::SetSpacing(int spacing)
{
    spacing_ = spacing;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void TSpeedButton::EnabledChanged()
{
    TGraphicControl::EnabledChanged();
    Invalidate();
}

void TSpeedButton::MouseEnter()
{
    hot_ = true;
    // Only flat buttons draw differently when hot, so only they repaint.
    if (flat_) Invalidate();
    TGraphicControl::MouseEnter();
}

void TSpeedButton::MouseLeave()
{
    hot_ = false;
    if (flat_) Invalidate();
    TGraphicControl::MouseLeave();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    // The second press of a double-click does not press the button.
    if (button == mbLeft && Enabled() && !shift.Contains(ssDouble)) {
        pressed_ = true;
        Invalidate();
    }
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // A click needs a left press that started here and a release inside the client rectangle.
    // Releasing at x=-1 after dragging out cancels it.
    const bool click = pressed_ && button == mbLeft && x >= 0 && y >= 0 && x < Width() && y < Height();
    pressed_ = false;
    if (click && groupIndex_ != 0) {
        // A grouped button goes down, or up again where the group allows it.
        if (!down_) SetDown(true);
        else if (allowAllUp_) SetDown(false);
    }
    Invalidate();
    // Click runs after Down has changed and the repaint is queued, so OnClick sees the new state.
    if (click) Click();
    // Click may have started destroying this button; in that case the base handler is skipped.
    if (!Destroying()) TGraphicControl::MouseUp(button, shift, x, y);
}

bool TSpeedButton::DialogChar(char ch)
{
    // This fires only for the caption's accelerator character, and only when the button is enabled
    // and showing.
    if (!IsAccel(ch, Caption()) || !Enabled() || !Showing()) return false;
    Click();
    return true;
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    // Without a painter, nothing is drawn.
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    TRect rect = ClientRect();
    const bool sunken = pressed_ || down_;
    // A flat, transparent button that is up leaves its parent showing through. Every other case
    // fills the background.
    if (!transparent_ || !flat_ || down_) painter.fillRect(ToQt(rect), ToQColor(EffectiveColor()));
    if (!flat_) {
        if (sunken) {
            // Two nested one-pixel edges are drawn; sunken swaps the light and dark colours.
            Frame3D(canvas, rect, cl3DDkShadow, clBtnHighlight, 1);
            Frame3D(canvas, rect, clBtnShadow, cl3DLight, 1);
        } else {
            Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
            Frame3D(canvas, rect, cl3DLight, clBtnShadow, 1);
        }
    } else if ((hot_ && Enabled()) || sunken) {
        if (sunken) Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
        else Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
    }
    // The glyph and the caption, centred together (or from the margin), pressed one pixel in.
    QImage glyph;
    if (!glyph_.Empty()) {
        glyph_.SetTransparent(true);
        const QImage all = DrawnImage(glyph_);
        // The strip is split into equal images; 64 pixels with NumGlyphs 4 gives 16 each. Disabled
        // wins over pressed, pressed over down, and a look with no image of its own uses image 0.
        const int width = all.width() / numGlyphs_;
        int index = 0;
        if (!Enabled() && numGlyphs_ >= 2) index = 1;
        else if (pressed_ && numGlyphs_ >= 3) index = 2;
        else if (down_ && numGlyphs_ >= 4) index = 3;
        glyph = all.copy(index * width, 0, width, all.height());
    }
    const QFont font = ToQFont(*Font());
    const std::string caption = Caption();
    const QRect measured = caption.empty() ? QRect() : MeasureCaption(font, caption, true, false, 0);
    const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    // The spacing applies only when there are both a glyph and a caption.
    const int gap = !glyph.isNull() && !caption.empty() ? spacing_ : 0;
    // A 16x16 glyph beside a 30x13 caption with spacing 4 gives 50x16. In a 75-wide button,
    // x=(75-50)/2=12, or 13 when sunken.
    const int totalWidth = horizontal ? glyph.width() + gap + measured.width() : std::max(glyph.width(), measured.width());
    const int totalHeight = horizontal ? std::max(glyph.height(), measured.height()) : glyph.height() + gap + measured.height();
    const int offset = sunken ? 1 : 0;
    int x = (Width() - totalWidth) / 2 + offset;
    int y = (Height() - totalHeight) / 2 + offset;
    // A non-negative margin pins the glyph side only for left and top layouts; right and bottom
    // layouts stay centred.
    if (margin_ >= 0) {
        if (layout_ == blGlyphLeft) x = margin_ + offset;
        else if (layout_ == blGlyphTop) y = margin_ + offset;
    }
    QPoint glyphAt;
    QPoint textAt;
    switch (layout_) {
    case blGlyphLeft:
        // Each piece is centred on its own across the layout direction.
        glyphAt = {x, (Height() - glyph.height()) / 2 + offset};
        textAt = {x + glyph.width() + gap, (Height() - measured.height()) / 2 + offset};
        break;
    case blGlyphRight:
        textAt = {x, (Height() - measured.height()) / 2 + offset};
        glyphAt = {x + measured.width() + gap, (Height() - glyph.height()) / 2 + offset};
        break;
    case blGlyphTop:
        glyphAt = {(Width() - glyph.width()) / 2 + offset, y};
        textAt = {(Width() - measured.width()) / 2 + offset, y + glyph.height() + gap};
        break;
    case blGlyphBottom:
        textAt = {(Width() - measured.width()) / 2 + offset, y};
        glyphAt = {(Width() - glyph.width()) / 2 + offset, y + measured.height() + gap};
        break;
    }
    if (!glyph.isNull()) painter.drawImage(glyphAt, glyph);
    if (caption.empty()) return;
    painter.setFont(font);
    const QRect textBox(textAt, measured.size());
    const QString text = CaptionText(caption, true);
    // Disabled text is embossed: a highlight copy one pixel down-right, then the shadow colour
    // over it.
    if (!Enabled()) {
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawText(textBox.translated(1, 1), Qt::TextShowMnemonic, text);
        painter.setPen(ToQColor(clBtnShadow));
    } else {
        painter.setPen(ToQColor(Font()->Color()));
    }
    painter.drawText(textBox, Qt::TextShowMnemonic, text);
}
