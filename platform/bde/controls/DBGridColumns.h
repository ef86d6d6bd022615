// TDBGridColumns: the columns of a data grid, in the order they show. The program adds, removes
// and clears columns at any time (a list that shows an owner column only while a box is ticked);
// the grid lays itself out again at each change.
#pragma once

#include <memory>
#include <vector>

#include "bde/controls/Column.h"

class TDBGrid;

class TDBGridColumns {
public:
    explicit TDBGridColumns(TDBGrid& grid);
    ~TDBGridColumns();
    TDBGridColumns(const TDBGridColumns&) = delete;
    TDBGridColumns& operator=(const TDBGridColumns&) = delete;

    TDBGrid* Grid() const { return &grid_; }
    int Count() const { return static_cast<int>(columns_.size()); }
    // Raises EComponentError for an index outside the columns.
    TColumn* Items(int index) const;
    TColumn* operator[](int index) const { return Items(index); }
    // A new last column.
    TColumn* Add();
    void Delete(int index);
    void Clear();

private:
    TDBGrid& grid_;
    std::vector<std::unique_ptr<TColumn>> columns_;
};
