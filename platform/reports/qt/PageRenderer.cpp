// Pages through QPainter: texts in their boxes, lines by their weight.
#include "reports/qt/PageRenderer.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "reports/ppTypes.h"
#include "vcl/qt/Convert.h"

namespace {

// Converts the command's millimetres to device pixels.
QRectF Box(const TppDrawCommand& command, double pixelsPerMm)
{
    return QRectF(command.left * pixelsPerMm, command.top * pixelsPerMm, command.width * pixelsPerMm,
                  command.height * pixelsPerMm);
}

// Qt turns a point size into pixels by the device's resolution; we want the text's real size at
// our own scale, whatever that resolution.
QFont FontFor(const TppDrawCommand& command, const QPainter& painter, double pixelsPerMm)
{
    QFont font(FamilyFor(command.fontName));
    // With no device, 96 dpi is assumed.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    // Point size = fontSize × pixelsPerMm × 25.4 / dpi. At 100 % on a 96-dpi screen, 10 × 3.78 ×
    // 25.4 / 96 = 10. On a 600-dpi printer drawn at 23.62 pixels to the millimetre, it is also 10.
    // The 0.5 floor keeps the size positive at tiny zooms.
    font.setPointSizeF(std::max(0.5, command.fontSize * pixelsPerMm * MillimetresPerInch / dpi));
    font.setBold(command.fontStyle.Contains(fsBold));
    font.setItalic(command.fontStyle.Contains(fsItalic));
    font.setUnderline(command.fontStyle.Contains(fsUnderline));
    font.setStrikeOut(command.fontStyle.Contains(fsStrikeOut));
    return font;
}

int AlignmentFlags(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

}  // namespace

void RenderPage(const TppPage& page, QPainter& painter, double pixelsPerMm, std::vector<std::string>* texts)
{
    // save and restore keep the hints, pen and font set here from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TppDrawCommand& command : page.commands) {
        if (command.kind == TppDrawKind::Line) {
            QPen pen(ToQColor(command.color));
            // Weight in points becomes millimetres, then pixels: 1 pt at 3.78 pixels to the
            // millimetre is 1.33 pixels. At least one pixel is used, so thin lines still show at
            // small zooms.
            pen.setWidthF(std::max(1.0, command.weight / PointsPerInch * MillimetresPerInch * pixelsPerMm));
            // Flat caps end the line exactly at its end points instead of extending it by half its
            // width.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            const double x = command.left * pixelsPerMm, y = command.top * pixelsPerMm;
            // The line runs from (left, top) by (width, height), so a height of 0 draws a
            // horizontal line.
            painter.drawLine(QLineF(x, y, x + command.width * pixelsPerMm, y + command.height * pixelsPerMm));
            continue;
        }
        // Empty texts are neither drawn nor added to `texts`.
        if (command.text.empty()) continue;
        painter.setFont(FontFor(command, painter, pixelsPerMm));
        painter.setPen(ToQColor(command.color));
        painter.drawText(Box(command, pixelsPerMm), Qt::TextSingleLine | Qt::AlignTop | AlignmentFlags(command.alignment),
                         ToQt(command.text));
        if (texts) texts->push_back(command.text);
    }
    painter.restore();
}
