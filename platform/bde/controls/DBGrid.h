// TDBGrid: a grid that shows the rows of a data set through a data source, a row per record under
// a title row, a column per TColumn. The grid's current row is the data set's current record:
// moving one moves the other (a click, the keys and the wheel move the record; Next, LocateValue
// and the like move the highlight). All the records are rows of the grid, so it scrolls as a grid
// does. While its data source is switched off, or the data set is closed, it shows its titles
// over one empty row.
//
// Drawing a record's cell: the canvas gets the grid's font and colour, or the highlight colours
// for the selected row while the grid has the focus (or dgAlwaysShowSelection is set); then, when
// DefaultDrawing, DefaultDrawColumnCell fills the cell and writes the column's text 2 pixels in;
// then OnDrawColumnCell runs. While either draws, the data set's fields read the row being drawn
// (TDataSet::RowView), so a handler chooses colours from the drawn record's own fields:
//   if (qryList->FieldByName("Enabled").AsBoolean()) ... grdList->DefaultDrawColumnCell(...)
//
// OnCellClick runs when the left button is released over a record's cell it was pressed on, with
// that cell's column; OnDblClick as for every control. The grid never edits in place: ReadOnly is
// kept for the forms that set it, and no option offers editing.
#pragma once

#include <functional>
#include <memory>

#include "bde/controls/DBGridColumns.h"
#include "vcl/Grid.h"

class TDataSource;
class TDataSet;

enum TDBGridOption {
    dgTitles,               // a title row
    dgIndicator,            // a narrow first column marking the current record
    dgColumnResize,         // a person may size the columns by their titles' borders
    dgColLines,
    dgRowLines,
    dgTabs,                 // Tab moves between the columns
    dgRowSelect,            // the whole current row is selected
    dgAlwaysShowSelection,  // the selection shows also while the grid has no focus
};
DISC_SET_OF(TDBGridOption)

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TCustomGrid {
public:
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDBGridColumns* Columns() const { return columns_.get(); }
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions options);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The font of the titles; it follows the grid's Font until the program changes it, and the
    // columns' titles follow it until they get fonts of their own.
    TFont* TitleFont() const { return titleFont_.get(); }

    // The standard drawing of a record's cell: the rectangle filled with the canvas's brush and the
    // column's text written 2 pixels inside it in the canvas's font.
    void DefaultDrawColumnCell(const TRect& rect, int dataCol, TColumn* column, TGridDrawState state);

    TDrawColumnCellEvent OnDrawColumnCell;
    TDBGridClickEvent OnCellClick;

protected:
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void FontChanged() override;

private:
    class GridLink;
    friend class TColumn;
    friend class TColumnTitle;
    friend class TDBGridColumns;

    // The data set while the link is active, else none.
    TDataSet* ShownDataSet() const;
    int TitleOffset() const { return options_.Contains(dgTitles) ? 1 : 0; }
    int IndicatorOffset() const { return options_.Contains(dgIndicator) ? 1 : 0; }
    // The column of a grid column, or none (the indicator, or the empty column of a grid
    // without columns).
    TColumn* ColumnAt(int col) const;
    // The record of a grid row (0-based), or -1 for the title and for a row without a record.
    int RecordAt(int row) const;
    // The person's column widths kept in the columns, before the columns or options change.
    void KeepColumnWidths();
    // Counts, fixed rows and columns, widths and heights, from the columns and options.
    void LayoutChanged();
    // The rows from the data set, then the current one.
    void DataChanged();
    // The current record's row current and in view.
    void ShowCurrentRow();
    void TitleFontChanged();
    void DrawTitle(TColumn* column, const TRect& rect);
    void DrawIndicator(int row, const TRect& rect);

    std::unique_ptr<GridLink> link_;
    std::unique_ptr<TDBGridColumns> columns_;
    std::unique_ptr<TFont> titleFont_;
    bool titleFontSet_ = false;
    bool followingFont_ = false;
    TDBGridOptions options_ = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs};
    bool readOnly_ = false;
    // The layout the grid's columns have now: which offset and how many columns, so that a
    // column's width is read from the grid (where a person may have changed it).
    int laidOutIndicator_ = 0;
    int laidOutColumns_ = 0;
    bool pressedOnRecord_ = false;
};
