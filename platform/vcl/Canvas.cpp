// TCanvas over QPainter, with the Windows drawing rules of the original: right and bottom edges
// excluded, lines without their end point, text by its cell's top-left corner on the brush.
#include "vcl/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "vcl/Graphic.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"

// Draws on whatever CanvasTarget is bound: either a painter that is already open or an image on
// which each call opens its own painter and then runs the target's changed callback. Every drawing
// call goes through Paint, which does nothing without a target and saves and restores an open
// painter's state, so the pen, clip and composition mode set by one call do not carry into the
// next. The pen and brush are converted to their Qt forms on every call. Text that is drawn is
// also appended to the target's texts list when it has one, and TextOut, LineTo and Polyline move
// the pen position.
TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Bind(CanvasTarget* target) { target_ = target; }

// A target counts only with an open painter or a non-null image; without one, ClipRect is empty.
bool TCanvas::CanDraw() const { return target_ && (target_->painter || (target_->image && !target_->image->isNull())); }

TRect TCanvas::ClipRect() const { return CanDraw() ? FromQt(target_->area) : TRect{}; }

namespace {

// Runs `draw` with a painter on the canvas's surface, or does nothing when there is none.
template <class Draw>
void Paint(CanvasTarget* target, Draw&& draw)
{
    if (!target) return;
    if (target->painter) {
        target->painter->save();
        draw(*target->painter);
        target->painter->restore();
        return;
    }
    if (target->image && !target->image->isNull()) {
        {
            // The inner block ends this painter before changed runs, so the callback sees the
            // finished image.
            QPainter painter(target->image);
            draw(painter);
        }
        if (target->changed) target->changed();
    }
}

QPen ToQPen(TPen& pen)
{
    if (pen.Style() == psClear) return QPen(Qt::NoPen);
    QPen result(ToQColor(pen.Color()));
    // A width of 1 or less becomes Qt's cosmetic width 0, which stays one pixel wide.
    result.setWidth(pen.Width() > 1 ? pen.Width() : 0);
    switch (pen.Style()) {
    case psDash: result.setStyle(Qt::DashLine); break;
    case psDot: result.setStyle(Qt::DotLine); break;
    case psDashDot: result.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: result.setStyle(Qt::DashDotDotLine); break;
    default: result.setStyle(Qt::SolidLine); break;
    }
    return result;
}

QBrush ToQBrush(TBrush& brush)
{
    const QColor color = ToQColor(brush.Color());
    switch (brush.Style()) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(color, Qt::HorPattern);
    case bsVertical: return QBrush(color, Qt::VerPattern);
    case bsFDiagonal: return QBrush(color, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(color, Qt::BDiagPattern);
    case bsCross: return QBrush(color, Qt::CrossPattern);
    case bsDiagCross: return QBrush(color, Qt::DiagCrossPattern);
    default: return QBrush(color);
    }
}

QPainter::CompositionMode ModeOf(TPenMode mode)
{
    switch (mode) {
    case pmXor:
    case pmNotXor:
    // All three modes map to XOR, so drawing the same shape twice in any of them restores the
    // pixels under it.
    case pmNot: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }

int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(const std::string& text)
{
    const QFontMetrics metrics(ToQFont(font_));
    // The height is the font's full line height whatever the text is, so an empty string measures
    // 0 wide but still has a height.
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const QString qtext = ToQt(text);
    const QFont qfont = ToQFont(font_);
    const QFontMetrics metrics(qfont);
    const int width = metrics.horizontalAdvance(qtext);
    Paint(target_, [&](QPainter& painter) {
        // The background box is the text's cell with its top-left corner at (x, y); the baseline
        // is placed at y plus the ascent.
        if (brush_.Style() != bsClear) painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(brush_.Color()));
        painter.setFont(qfont);
        painter.setPen(ToQColor(font_.Color()));
        painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    });
    // The pen ends at the right end of the text, on the same y.
    penPos_ = {x + width, y};
    if (target_ && target_->texts) target_->texts->push_back(text);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text)
{
    const QString qtext = ToQt(text);
    const QFont qfont = ToQFont(font_);
    const QFontMetrics metrics(qfont);
    Paint(target_, [&](QPainter& painter) {
        const QRect area = ToQt(rect);
        // Unlike TextOut, this fills the whole rectangle and clips the text to it. The clip is
        // intersected with any existing one and dropped on restore.
        if (brush_.Style() != bsClear) painter.fillRect(area, ToQColor(brush_.Color()));
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setFont(qfont);
        painter.setPen(ToQColor(font_.Color()));
        painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    });
    if (target_ && target_->texts) target_->texts->push_back(text);
}

void TCanvas::FillRect(const TRect& rect)
{
    if (rect.IsEmpty()) return;
    Paint(target_, [&](QPainter& painter) { painter.fillRect(ToQt(rect), ToQBrush(brush_)); });
}

void TCanvas::FrameRect(const TRect& rect)
{
    if (rect.IsEmpty()) return;
    // A one-pixel frame in the brush's colour, inside the rectangle.
    Paint(target_, [&](QPainter& painter) {
        // Only the brush's colour is used; its style, even a clear one, is ignored.
        const QColor color = ToQColor(brush_.Color());
        const QRect area = ToQt(rect);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), color);
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), color);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), color);
        painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), color);
    });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // For (0, 0, 10, 8) with a one-pixel pen, the fill covers (1, 1) at 8 by 6 and the four strips
    // lie on the outer edge, all inside the 10 by 8 area.
    if (x2 <= x1 || y2 <= y1) return;
    Paint(target_, [&](QPainter& painter) {
        painter.setCompositionMode(ModeOf(pen_.Mode()));
        const int penWidth = pen_.Style() == psClear ? 0 : pen_.Width();
        // The outline lies inside the rectangle, the fill inside the outline.
        if (brush_.Style() != bsClear)
            painter.fillRect(QRect(x1 + penWidth, y1 + penWidth, x2 - x1 - 2 * penWidth, y2 - y1 - 2 * penWidth),
                             ToQBrush(brush_));
        if (penWidth > 0) {
            const QColor color = ToQColor(pen_.Color());
            if (pen_.Style() == psSolid || pen_.Style() == psInsideFrame) {
                painter.fillRect(QRect(x1, y1, x2 - x1, penWidth), color);
                painter.fillRect(QRect(x1, y2 - penWidth, x2 - x1, penWidth), color);
                painter.fillRect(QRect(x1, y1, penWidth, y2 - y1), color);
                painter.fillRect(QRect(x2 - penWidth, y1, penWidth, y2 - y1), color);
            } else {
                painter.setPen(ToQPen(pen_));
                painter.setBrush(Qt::NoBrush);
                // The dashed styles shrink the rectangle by one because Qt's drawRect with a thin
                // pen covers one pixel more in each direction; Ellipse and RoundRect shrink theirs
                // for the same reason.
                painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
            }
        }
    });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    Paint(target_, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(ToQPen(pen_));
        painter.setBrush(ToQBrush(brush_));
        // The corner sizes arrive as full diameters, while Qt takes radii, hence the halving.
        painter.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), cornerWidth / 2.0, cornerHeight / 2.0);
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Paint(target_, [&](QPainter& painter) {
        painter.setPen(ToQPen(pen_));
        painter.setBrush(ToQBrush(brush_));
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    });
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    Paint(target_, [&](QPainter& painter) {
        painter.setCompositionMode(ModeOf(pen_.Mode()));
        painter.setPen(ToQPen(pen_));
        // Windows leaves out the end point; Qt's cosmetic lines include it.
        const int dx = x - from.X;
        const int dy = y - from.Y;
        // A zero-length line draws nothing, but the pen position still moves to the end point.
        if (dx == 0 && dy == 0) return;
        if (pen_.Width() <= 1 && (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))) {
            const int steps = std::max(std::abs(dx), std::abs(dy));
            // For thin horizontal, vertical or 45-degree lines, the end is pulled back one step:
            // (0, 0) to (10, 0) ends at 9, and (0, 0) to (-4, 4) ends at (-3, 3). Other slopes and
            // wider pens draw to the given point.
            const int ex = from.X + dx * (steps - 1) / steps;
            const int ey = from.Y + dy * (steps - 1) / steps;
            painter.drawLine(from.X, from.Y, ex, ey);
        } else {
            painter.drawLine(from.X, from.Y, x, y);
        }
    });
    penPos_ = {x, y};
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    QPolygon polygon;
    for (const TPoint& point : points) polygon << ToQt(point);
    Paint(target_, [&](QPainter& painter) {
        painter.setPen(ToQPen(pen_));
        painter.setBrush(ToQBrush(brush_));
        // Polygon leaves the pen position alone; Polyline moves it to its last point.
        painter.drawPolygon(polygon);
    });
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    QPolygon polygon;
    for (const TPoint& point : points) polygon << ToQt(point);
    Paint(target_, [&](QPainter& painter) {
        painter.setPen(ToQPen(pen_));
        painter.drawPolyline(polygon);
    });
    if (!points.empty()) penPos_ = points.back();
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    Paint(target_, [&](QPainter& painter) {
        QPen dotted(Qt::black, 0, Qt::DotLine);
        // The white dots are XORed onto the surface, so drawing the same focus rectangle twice
        // removes it.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        dotted.setColor(Qt::white);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
    });
}

void TCanvas::Draw(int x, int y, TGraphic* graphic)
{
    if (!graphic || graphic->Empty()) return;
    const QImage image = DrawnImage(*graphic);
    // Draws at the graphic's natural size with its top-left corner at (x, y); StretchDraw scales
    // smoothly into the rectangle instead.
    Paint(target_, [&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic)
{
    if (!graphic || graphic->Empty() || rect.IsEmpty()) return;
    const QImage image = DrawnImage(*graphic);
    Paint(target_, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(ToQt(rect), image);
    });
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    // Only a source bound to an image can be copied from. The part is copied out before any
    // painting, so copying within one canvas reads the pixels as they were before the copy.
    if (!source || !source->target_ || !source->target_->image) return;
    const QImage part = source->target_->image->copy(ToQt(sourceRect));
    Paint(target_, [&](QPainter& painter) { painter.drawImage(ToQt(dest), part); });
}

TColor TCanvas::Pixel(int x, int y) const
{
    // Returns clNone without an image, or for a point outside it.
    if (!target_ || !target_->image || !target_->image->valid(x, y)) return clNone;
    return FromQColor(target_->image->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    // With no painter open, the pixel is written straight into the image and points outside it are
    // ignored; otherwise a one-pixel fill goes through the painter.
    if (target_ && target_->image && !target_->painter) {
        if (!target_->image->valid(x, y)) return;
        target_->image->setPixelColor(x, y, ToQColor(color));
        if (target_->changed) target_->changed();
        return;
    }
    Paint(target_, [&](QPainter& painter) { painter.fillRect(QRect(x, y, 1, 1), ToQColor(color)); });
}
