// An item delegate that hands the drawing of each item to the control (owner-drawn list and combo
// boxes, and the standard look of list boxes drawn the original's way). Form layer internals.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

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
