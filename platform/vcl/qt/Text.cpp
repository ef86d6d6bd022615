// Caption text as DrawText measured and drew it.
#include "vcl/qt/Text.h"

#include <QFontMetrics>

#include "vcl/qt/Convert.h"

int CaptionFlags(bool accel, bool wrap)
{
    int flags = Qt::TextExpandTabs;
    if (accel) flags |= Qt::TextShowMnemonic;
    if (wrap) flags |= Qt::TextWordWrap;
    return flags;
}

QString CaptionText(const std::string& caption, bool accel)
{
    QString text = WithQtLineBreaks(caption);
    if (!accel) text.replace("&", "&&");
    return text;
}

QRect MeasureCaption(const QFont& font, const std::string& caption, bool accel, bool wrap, int width)
{
    QString text = CaptionText(caption, accel);
    // An empty caption still has the height of one line, as the original measured a blank.
    if (text.isEmpty() || text == "&") text += ' ';
    const QFontMetrics metrics(font);
    const QRect bounds(0, 0, wrap ? std::max(1, width) : 100000, 100000);
    return metrics.boundingRect(bounds, CaptionFlags(accel, wrap) | Qt::AlignLeft | Qt::AlignTop, text);
}
