// TGauge: a bar with its percentage in the middle, drawn by the form layer.
#include "vcl/Gauge.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Panel.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

// The gauge starts at 100 by 100 pixels.
TGauge::TGauge(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetBounds(0, 0, 100, 100);
}

void TGauge::SetMinValue(int value)
{
    minValue_ = value;
    // Raising the minimum pulls Progress up with it: with Progress 5, SetMinValue(10) makes it 10.
    // The maximum is left as it is.
    progress_ = std::max(progress_, value);
    Invalidate();
}

void TGauge::SetMaxValue(int value)
{
    maxValue_ = value;
    // Lowering the maximum pulls Progress down, but never below the minimum. With minimum 10 and
    // Progress 50, SetMaxValue(5) makes it 10.
    progress_ = std::min(progress_, std::max(minValue_, value));
    Invalidate();
}

void TGauge::SetProgress(int value)
{
    // The upper bound is the larger of the two limits, so std::clamp still gets low <= high when
    // the maximum is below the minimum. An unchanged value skips the repaint.
    const int clamped = std::clamp(value, minValue_, std::max(minValue_, maxValue_));
    if (clamped == progress_) return;
    progress_ = clamped;
    Invalidate();
}

int TGauge::PercentDone() const
{
    const int range = maxValue_ - minValue_;
    // The multiply is done in long long so that large ranges cannot overflow. An empty or inverted
    // range reads 0%. Example: minimum 0, maximum 200, Progress 50 gives 50*100/200 = 25.
    return range <= 0 ? 0 : static_cast<int>((static_cast<long long>(progress_ - minValue_) * 100) / range);
}

void TGauge::SetShowText(bool show)
{
    showText_ = show;
    Invalidate();
}

void TGauge::SetKind(TGaugeKind kind)
{
    kind_ = kind;
    Invalidate();
}

void TGauge::SetForeColor(TColor color)
{
    foreColor_ = color;
    Invalidate();
}

void TGauge::SetBackColor(TColor color)
{
    backColor_ = color;
    Invalidate();
}

void TGauge::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    TRect rect = ClientRect();
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    painter.fillRect(ToQt(rect), ToQColor(backColor_));
    const int percent = PercentDone();
    QRect done = ToQt(rect);
    // A vertical bar grows up from the bottom. With height 100 and 30%, top = bottom - 30 + 1, and
    // since QRect's bottom is inclusive this fills exactly 30 rows. Every other kind fills from
    // the left.
    if (kind_ == gkVerticalBar) done.setTop(done.bottom() - done.height() * percent / 100 + 1);
    else done.setWidth(done.width() * percent / 100);
    if (kind_ != gkText) painter.fillRect(done, ToQColor(foreColor_));
    if (!showText_) return;
    painter.setFont(ToQFont(*Font()));
    const QString text = QString::number(percent) + '%';
    // The text reads in the back colour over the done part and in the fore colour elsewhere.
    painter.setPen(ToQColor(foreColor_));
    painter.drawText(ToQt(rect), Qt::AlignCenter, text);
    if (kind_ == gkText) return;
    // Drawing the text a second time, clipped to the done part and in the back colour, inverts it
    // over the bar. save/restore drops the clip again afterwards.
    painter.save();
    painter.setClipRect(done);
    painter.setPen(ToQColor(backColor_));
    painter.drawText(ToQt(rect), Qt::AlignCenter, text);
    painter.restore();
}
