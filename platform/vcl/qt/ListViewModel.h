// The item model of a list view: a row per item, a column per list column (the caption, then the
// sub-items). Form layer internals.
#pragma once

#include <QAbstractTableModel>

class TListView;

class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(TListView* view) : view_(view) {}
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void BeginInsert(int row) { beginInsertRows(QModelIndex(), row, row); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int row) { beginRemoveRows(QModelIndex(), row, row); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, std::max(0, columnCount({}) - 1))); }
    void ColumnsChanged()
    {
        beginResetModel();
        endResetModel();
    }
    bool resetting = false;

private:
    TListView* view_;
};
