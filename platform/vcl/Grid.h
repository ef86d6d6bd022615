// TCustomGrid: the grid of rows and columns that TDrawGrid, TStringGrid and the database layer's
// data grid are made of. The first FixedRows rows and FixedCols columns stay in place and are
// drawn like buttons; the others scroll by whole rows and columns. The current cell is Col, Row;
// Selection is the highlighted block (whole rows with goRowSelect). Setting Row or Col, a left
// press on a cell and moving with the keys go through SelectCell (which may refuse) and run
// OnClick, as in the original; the mouse wheel moves the current row. A right press changes
// nothing. ClientWidth and ClientHeight leave out the border and the scroll bars that show.
//
// Drawing: for each visible cell the canvas gets the grid's font and a brush in the fixed colour,
// the highlight colour (the font then in the highlight text colour) for a selected cell, or the
// grid's colour, the cell is filled when DefaultDrawing, and then DrawCell runs (TDrawGrid:
// OnDrawCell). Fixed cells get their raised edge after that, the focused cell its dotted frame.
// Grids that draw their cells another way override DrawCell.
//
// In-place editing (goEditing) is not offered: the program's grids are read-only.
#pragma once

#include <vector>

#include "vcl/Control.h"
#include "vcl/Sets.h"

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
DISC_SET_OF(TGridOption)

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;

struct TGridCoord {
    int X = 0;
    int Y = 0;
};

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;

class TCustomGrid : public TCustomControl {
public:
    ~TCustomGrid() override;

    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool defaultDrawing);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    int Col() const { return col_; }
    void SetCol(int col);
    int Row() const { return row_; }
    void SetRow(int row);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    // The scrolling rows and columns that show whole.
    int VisibleRowCount() const;
    int VisibleColCount() const;
    TGridRect Selection() const { return selection_; }
    void SetSelection(const TGridRect& selection);

    // The cell's rectangle in client coordinates; empty when the cell does not show.
    TRect CellRect(int col, int row) const;
    // The cell under a client point; -1 for a point outside the cells.
    void MouseToCell(int x, int y, int& col, int& row) const;
    TGridCoord MouseCoord(int x, int y) const;

    int ClientWidth() const override;
    int ClientHeight() const override;

    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

    // For the form layer.
    void ScrollBarMoved(bool vertical, int value);
    void Wheel(int steps);

protected:
    explicit TCustomGrid(TComponent* owner);
    virtual void DrawCell(int col, int row, TRect rect, TGridDrawState state);
    virtual bool SelectCell(int col, int row);
    virtual void TopLeftChanged();
    virtual void ColumnMoved(int from, int to);
    virtual void RowMoved(int from, int to);
    // The grid's size changed from the counts given.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    // Moves the current cell (a refused SelectCell leaves it) and runs OnClick; the selection
    // starts anew unless `extend` keeps its anchor.
    void FocusCell(int col, int row, bool extend);
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    struct Span {
        int index;
        int start;
        int size;
    };
    std::vector<Span> VisibleCols() const;
    std::vector<Span> VisibleRows() const;
    int LineWidth(bool fixed, bool vertical) const;
    int VisibleRowCountFrom(int top) const;
    int VisibleColCountFrom(int left) const;
    void UpdateScrollBars();
    void ClampCurrent();
    void ScrollInView(int col, int row);
    bool InSelection(int col, int row) const;
    void Select(int col, int row, bool extend);
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int gridLineWidth_ = 1;
    TGridOptions options_ = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    bool defaultDrawing_ = true;
    TColor fixedColor_ = clBtnFace;
    TScrollStyle scrollBars_ = ssBoth;
    TBorderStyle borderStyle_ = bsSingle;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    TGridCoord anchor_{1, 1};
    TGridRect selection_{1, 1, 1, 1};
    bool selecting_ = false;
    int sizingCol_ = -1;
    int sizingStart_ = 0;
    bool vBar_ = false;
    bool hBar_ = false;
};

// A grid whose cells OnDrawCell draws.
class TDrawGrid : public TCustomGrid {
public:
    explicit TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}
    TDrawCellEvent OnDrawCell;

protected:
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
};
