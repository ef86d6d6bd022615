// TStatusBar: panels drawn with their bevels and texts.
#include "vcl/StatusBar.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

void TStatusPanel::SetText(const std::string& text)
{
    // An unchanged text causes no repaint. The other setters repaint every time.
    if (text == text_) return;
    text_ = text;
    // A panel has no window of its own, so any change repaints the whole bar.
    bar_->Invalidate();
}

void TStatusPanel::SetWidth(int width)
{
    width_ = width;
    bar_->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    bar_->Invalidate();
}

void TStatusPanel::SetBevel(TStatusPanelBevel bevel)
{
    bevel_ = bevel;
    bar_->Invalidate();
}

int TStatusPanel::Index() const
{
    for (int i = 0; i < bar_->Panels()->Count(); ++i)
        if (bar_->Panels()->Items(i) == this) return i;
    // -1 when the panel is not in its bar's list.
    return -1;
}

TStatusPanel* TStatusPanels::Items(int index) const
{
    // Negative indexes and those equal to or past Count() throw.
    if (index < 0 || index >= Count()) throw EComponentError("List index out of bounds");
    return panels_[static_cast<std::size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add()
{
    // The list owns each panel. The returned pointer stays valid until that panel is deleted or
    // the list is cleared.
    panels_.push_back(std::make_unique<TStatusPanel>(bar_));
    bar_->Invalidate();
    return panels_.back().get();
}

void TStatusPanels::Delete(int index)
{
    // Called only for its bounds check, so a bad index throws before erase can run.
    Items(index);
    panels_.erase(panels_.begin() + index);
    bar_->Invalidate();
}

void TStatusPanels::Clear()
{
    // Destroys every panel, so pointers from Add or Items no longer refer to live panels.
    panels_.clear();
    bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner), panels_(this)
{
    AttachPeer(PaintedPeer(this, true));
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() { MarkDestroying(); }

void TStatusBar::SetSimplePanel(bool simple)
{
    simplePanel_ = simple;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& text)
{
    simpleText_ = text;
    Invalidate();
}

void TStatusBar::SetSizeGrip(bool grip)
{
    sizeGrip_ = grip;
    Invalidate();
}

TRect TStatusBar::PanelRect(int index) const
{
    // Panels start 2 pixels from the top and leave 2 pixels between them; the last one reaches
    // the right edge.
    int left = 0;
    for (int i = 0; i < panels_.Count(); ++i) {
        // The last panel takes whatever width is left, but never less than 0. With widths 50 and
        // 80 and a third panel on a 200-pixel bar, the rects are (0,2,48,H), (50,2,128,H) and
        // (130,2,200,H).
        const int width = i == panels_.Count() - 1 ? std::max(0, Width() - left) : panels_.Items(i)->Width();
        if (i == index) return Rect(left, 2, left + width - (i == panels_.Count() - 1 ? 0 : 2), Height());
        left += width;
    }
    // An index outside the panels gives an empty rect.
    return {};
}

void TStatusBar::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
    // The background goes through the canvas. Text needs the Qt painter, so without one only the
    // fill is drawn.
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    painter.setFont(ToQFont(*Font()));
    painter.setPen(ToQColor(Font()->Color()));
    const auto drawPanel = [&](TRect rect, const std::string& text, TAlignment alignment, TStatusPanelBevel bevel) {
        TRect inner = rect;
        // Lowered and raised swap the two edge colours, and pbNone draws no edge.
        if (bevel == pbLowered) Frame3D(canvas, inner, clBtnShadow, clBtnHighlight, 1);
        else if (bevel == pbRaised) Frame3D(canvas, inner, clBtnHighlight, clBtnShadow, 1);
        // The text keeps one pixel clear of each side edge.
        InflateRect(inner, -1, 0);
        const int horizontal = alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
        painter.setPen(ToQColor(Font()->Color()));
        painter.drawText(ToQt(inner), horizontal | Qt::AlignVCenter | Qt::TextSingleLine, WithQtLineBreaks(text));
    };
    // The simple text also shows when there are no panels. It spans the full width, always lowered
    // and left-justified.
    if (simplePanel_ || panels_.Count() == 0) {
        drawPanel(Rect(0, 2, Width(), Height()), simpleText_, taLeftJustify, pbLowered);
        return;
    }
    for (int i = 0; i < panels_.Count(); ++i) {
        const TStatusPanel* panel = panels_.Items(i);
        drawPanel(PanelRect(i), panel->Text(), panel->Alignment(), panel->Bevel());
    }
}
