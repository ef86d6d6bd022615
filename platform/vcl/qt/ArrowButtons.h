// The pair of arrow buttons that spin buttons and up-down controls show, drawn in the style's
// button faces. Form layer internals.
#pragma once

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// Up over down (`vertical`), or left beside right, filling `width` by `height`.
inline void PaintArrowButtons(QPainter& painter, QWidget* widget, int width, int height, bool vertical, bool enabled)
{
    for (int part = 0; part < 2; ++part) {
        QStyleOptionButton button;
        button.rect = vertical ? QRect(0, part * (height / 2), width, part == 0 ? height / 2 : height - height / 2)
                               : QRect(part * (width / 2), 0, part == 0 ? width / 2 : width - width / 2, height);
        button.state = QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None);
        widget->style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, widget);
        QStyleOption arrow;
        arrow.rect = button.rect.adjusted(3, 2, -3, -2);
        arrow.state = button.state;
        arrow.palette = widget->palette();
        const QStyle::PrimitiveElement element =
            vertical ? (part == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown)
                     : (part == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight);
        widget->style()->drawPrimitive(element, &arrow, &painter, widget);
    }
}
