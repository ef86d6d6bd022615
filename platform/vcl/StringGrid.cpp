// TStringGrid: the cells' texts and objects, and each column and row as a string list.
#include "vcl/StringGrid.h"

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/Canvas.h"

namespace {

// Cells returns a reference, so an absent cell refers to this shared empty string.
const std::string noText;

}  // namespace

// One column or row of the grid as a string list: as many lines as the grid has rows or columns.
class TStringGrid::LineStrings : public TStrings {
public:
    // column_ chooses whether index_ names a column, whose lines are the rows, or a row, whose
    // lines are the columns.
    LineStrings(TStringGrid* grid, bool column, int index) : grid_(grid), column_(column), index_(index) {}

    int Count() const override { return column_ ? grid_->RowCount() : grid_->ColCount(); }
    const std::string& Get(int index) const override
    {
        Check(index);
        return column_ ? grid_->Cells(index_, index) : grid_->Cells(index, index_);
    }
    void Put(int index, const std::string& text) override
    {
        Check(index);
        if (column_) grid_->SetCells(index_, index, text);
        else grid_->SetCells(index, index_, text);
    }
    TObject* GetObject(int index) const override
    {
        Check(index);
        return column_ ? grid_->Objects(index_, index) : grid_->Objects(index, index_);
    }
    void PutObject(int index, TObject* object) override
    {
        Check(index);
        if (column_) grid_->SetObjects(index_, index, object);
        else grid_->SetObjects(index, index_, object);
    }
    // A grid line has a fixed number of places: adding fills the first empty one (an empty text
    // as a blank, so that the place counts as taken) and answers -1 when none is left, as the
    // original's did.
    void Insert(int index, const std::string& text) override
    {
        // Insert overwrites the place at index instead of shifting the others, so Count() never
        // changes.
        if (index < 0 || index >= Count()) throw EStringListError("Grid index out of range");
        Put(index, text);
    }
    int Add(const std::string& text) override
    {
        for (int i = 0; i < Count(); ++i) {
            if (!Get(i).empty()) continue;
            Put(i, text.empty() ? " " : text);
            return i;
        }
        return -1;
    }
    // Delete empties the text in place. The object stays and no line moves.
    void Delete(int index) override { Put(index, ""); }
    void Clear() override
    {
        // Writing through SetCells creates a map entry for every place, even ones that were
        // already empty.
        for (int i = 0; i < Count(); ++i) {
            Put(i, "");
            PutObject(i, nullptr);
        }
    }

private:
    void Check(int index) const
    {
        if (index < 0 || index >= Count()) throw EStringListError("Grid index out of range");
    }
    TStringGrid* grid_;
    bool column_;
    int index_;
};

TStringGrid::TStringGrid(TComponent* owner) : TDrawGrid(owner) {}

TStringGrid::~TStringGrid() = default;

const std::string& TStringGrid::Cells(int col, int row) const
{
    // find rather than operator[], so reading a cell never creates an entry.
    const auto found = cells_.find(Key(col, row));
    return found == cells_.end() ? noText : found->second.text;
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    // Only negative indexes are dropped. Cells beyond ColCount or RowCount are still stored, which
    // is how texts survive a shrink.
    if (col < 0 || row < 0) return;
    // operator[] creates the cell when it is new. An unchanged text returns without repainting.
    Cell& cell = cells_[Key(col, row)];
    if (cell.text == text) return;
    cell.text = text;
    const TRect rect = CellRect(col, row);
    // The grid repaints only when CellRect gives a non-empty rectangle for the cell.
    if (!rect.IsEmpty()) Invalidate();
}

TObject* TStringGrid::Objects(int col, int row) const
{
    const auto found = cells_.find(Key(col, row));
    return found == cells_.end() ? nullptr : found->second.object;
}

void TStringGrid::SetObjects(int col, int row, TObject* object)
{
    if (col < 0 || row < 0) return;
    // No repaint, since objects are not drawn.
    cells_[Key(col, row)].object = object;
}

TStrings* TStringGrid::Cols(int col)
{
    // Each index gets one list, made on first request and kept for the grid's lifetime, so
    // repeated calls return the same pointer.
    auto& line = cols_[col];
    if (!line) line = std::make_unique<LineStrings>(this, true, col);
    return line.get();
}

TStrings* TStringGrid::Rows(int row)
{
    auto& line = rows_[row];
    if (!line) line = std::make_unique<LineStrings>(this, false, row);
    return line.get();
}

void TStringGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    if (DefaultDrawing()) Canvas()->TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
    TDrawGrid::DrawCell(col, row, rect, state);
}

void TStringGrid::ColumnMoved(int from, int to)
{
    // The cells move with their column.
    const int rows = RowCount();
    // Only rows below RowCount() move. Kept cells beyond it stay in their old columns.
    for (int row = 0; row < rows; ++row) {
        // Moving from 1 to 3 saves column 1, copies 2 into 1 and 3 into 2, then puts the saved
        // cell into 3. operator[] creates entries for every cell in the range.
        Cell moved = cells_[Key(from, row)];
        if (from < to)
            for (int col = from; col < to; ++col) cells_[Key(col, row)] = cells_[Key(col + 1, row)];
        else
            for (int col = from; col > to; --col) cells_[Key(col, row)] = cells_[Key(col - 1, row)];
        cells_[Key(to, row)] = moved;
    }
    // The cells are moved before the base grid handles the move.
    TDrawGrid::ColumnMoved(from, to);
}

void TStringGrid::RowMoved(int from, int to)
{
    const int cols = ColCount();
    for (int col = 0; col < cols; ++col) {
        // Moving from 4 to 2 saves row 4, copies 3 into 4 and 2 into 3, then puts the saved cell
        // into 2.
        Cell moved = cells_[Key(col, from)];
        if (from < to)
            for (int row = from; row < to; ++row) cells_[Key(col, row)] = cells_[Key(col, row + 1)];
        else
            for (int row = from; row > to; --row) cells_[Key(col, row)] = cells_[Key(col, row - 1)];
        cells_[Key(col, to)] = moved;
    }
    TDrawGrid::RowMoved(from, to);
}
