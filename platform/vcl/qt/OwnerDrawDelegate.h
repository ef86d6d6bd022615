// An item delegate that hands the drawing of each item to the control (owner-drawn list and combo
// boxes, and the standard look of list boxes drawn the original's way). Form layer internals.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

#include "vcl/Canvas.h"
#include "vcl/OwnerDraw.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    using Painter = std::function<void(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index)>;
    using Height = std::function<int(const QModelIndex& index)>;
    OwnerDrawDelegate(Painter painter, Height height, QObject* parent)
        : QStyledItemDelegate(parent), painter_(std::move(painter)), height_(std::move(height))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter_(*painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width() > 0 ? option.rect.width() : 100, height_(index));
    }

private:
    Painter painter_;
    Height height_;
};

// Readies a control's canvas for one item as the original did (the control's font; the highlight
// colours for a selected item, the control's colour otherwise), runs `draw` on it and gives the
// canvas back as it was.
inline void DrawOwnerItem(TCanvas& canvas, QPainter& painter, const TRect& rect, const TFont& font, TColor color,
                          TOwnerDrawState state, const std::function<void()>& draw)
{
    CanvasTarget target;
    target.painter = &painter;
    target.area = ToQt(rect);
    CanvasTarget* previous = canvas.Target();
    canvas.Bind(&target);
    canvas.SetFont(font);
    if (state.Contains(odSelected)) {
        canvas.Brush()->SetColor(clHighlight);
        canvas.Font()->SetColor(clHighlightText);
    } else {
        canvas.Brush()->SetColor(color);
    }
    draw();
    canvas.Bind(previous);
}
