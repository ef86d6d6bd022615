// TDBGridColumns: a data grid's columns in order; see DBGridColumns.h.
#include "bde/controls/DBGridColumns.h"

#include "bde/controls/DBGrid.h"
#include "rtl/SysUtils.h"
#include "vcl/Component.h"

TDBGridColumns::TDBGridColumns(TDBGrid& grid) : grid_(grid) {}

TDBGridColumns::~TDBGridColumns() = default;

TColumn* TDBGridColumns::Items(int index) const
{
    // Throws EComponentError naming the bad index, so an index of -1 or of Count() never reaches
    // the vector.
    if (index < 0 || index >= Count()) throw EComponentError("List index out of bounds (" + IntToStr(index) + ")");
    return columns_[static_cast<std::size_t>(index)].get();
}

TColumn* TDBGridColumns::Add()
{
    // The widths a person dragged are copied into the columns first, because LayoutChanged
    // rebuilds the grid's widths from the columns.
    grid_.KeepColumnWidths();
    // The new column's index is Count() before the push, which is its position as the last column.
    columns_.push_back(std::make_unique<TColumn>(grid_, Count()));
    grid_.LayoutChanged();
    return columns_.back().get();
}

void TDBGridColumns::Delete(int index)
{
    // Called only for its bounds check, so a bad index throws before anything changes.
    Items(index);
    grid_.KeepColumnWidths();
    columns_.erase(columns_.begin() + index);
    // Renumbers the columns after the gap: deleting index 0 of three turns the old indexes 1 and 2
    // into 0 and 1.
    for (int i = index; i < Count(); ++i) columns_[static_cast<std::size_t>(i)]->index_ = i;
    grid_.LayoutChanged();
}

void TDBGridColumns::Clear()
{
    grid_.KeepColumnWidths();
    columns_.clear();
    grid_.LayoutChanged();
}
