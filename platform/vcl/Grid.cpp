// TCustomGrid and TDrawGrid: rows and columns drawn by the grid itself on a scroll area, with the
// original's cell states, lines, fixed cells, current cell, selection and scrolling.
#include "vcl/Grid.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "vcl/Canvas.h"
#include "vcl/Form.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/GridWidget.h"
#include "vcl/qt/Peer.h"
#include "win/VirtualKeys.h"

namespace {

// Width in pixels that the client-size and scroll-bar calculations take off for each scroll bar
// that shows.
constexpr int scrollBarSize = 16;
// Taken off twice, once for each side, unless the border style is bsNone.
constexpr int borderSize = 2;

// The peer's widget is the GridWidget made in the TCustomGrid constructor, which is why this
// downcast holds for grids built there.
GridWidget* Widget(const TCustomGrid* grid) { return static_cast<GridWidget*>(grid->Peer()->Widget()); }

}  // namespace

// Scroll bar moves reach the grid only through the peer's Dispatch. They are ignored while
// settingBars is true, so the range and value changes that UpdateScrollBars makes do not come back
// as ScrollBarMoved calls.
GridWidget::GridWidget(TCustomGrid* grid, ControlPeer* peer) : grid_(grid), peer_(peer)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The viewport does not fill itself. Paint covers it, painting the area past the last cells in
    // the grid's colour.
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingBars) peer_->Dispatch([&] { grid_->ScrollBarMoved(true, value); });
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingBars) peer_->Dispatch([&] { grid_->ScrollBarMoved(false, value); });
    });
}

void GridWidget::paintEvent(QPaintEvent* event)
{
    // Drawing goes to the viewport, which the constructor registers as the client widget, not to
    // the frame around it.
    QPainter painter(viewport());
    peer_->PaintControl(painter, event->rect());
}

bool GridWidget::viewportEvent(QEvent* event)
{
    // Paint events on the viewport are handled here and reported as consumed. Every other event
    // gets the scroll area's default handling.
    if (event->type() == QEvent::Paint) {
        paintEvent(static_cast<QPaintEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridWidget::wheelEvent(QWheelEvent* event)
{
    // One standard wheel notch is 120, so a notch forward gives steps = 1. Smaller deltas truncate
    // to 0 and are dropped. The event is accepted either way, so the scroll area never scrolls the
    // view by itself.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) peer_->Dispatch([&] { grid_->Wheel(steps); });
    event->accept();
}

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner)
{
    // The widget is attached, and its viewport registered as part and client widget, before
    // AttachPeer. This lets the final UpdateScrollBars find the widget through Peer().
    auto peer = std::make_unique<ControlPeer>(this);
    auto* widget = new GridWidget(this, peer.get());
    peer->Attach(widget);
    peer->AddPart(widget->viewport());
    peer->SetClientWidget(widget->viewport());
    peer->SetNativeMouseFirst(false);
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    UpdateScrollBars();
}

// MarkDestroying comes first, so TopLeftChanged, Paint and the mouse and key handlers, which test
// Destroying(), stop running user handlers during teardown.
TCustomGrid::~TCustomGrid() { MarkDestroying(); }

int TCustomGrid::LineWidth(bool fixed, bool vertical) const
{
    // Lines next to fixed cells follow goFixedVertLine/goFixedHorzLine, the others
    // goVertLine/goHorzLine. A line that is turned off takes no space, so the cells close up.
    const bool on = fixed ? options_.Contains(vertical ? goFixedVertLine : goFixedHorzLine)
                          : options_.Contains(vertical ? goVertLine : goHorzLine);
    return on ? gridLineWidth_ : 0;
}

int TCustomGrid::ColWidths(int col) const
{
    // An entry of -1 marks a column without its own width. Such columns, columns past the vector
    // and negative indexes all get DefaultColWidth.
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[static_cast<std::size_t>(col)] >= 0)
        return colWidths_[static_cast<std::size_t>(col)];
    return defaultColWidth_;
}

void TCustomGrid::SetColWidths(int col, int width)
{
    // Columns outside 0..ColCount-1 are ignored without error.
    if (col < 0 || col >= colCount_) return;
    // The vector grows only as far as the column being set, padded with -1, so the columns skipped
    // over keep the default width.
    if (static_cast<int>(colWidths_.size()) <= col) colWidths_.resize(static_cast<std::size_t>(col) + 1, -1);
    colWidths_[static_cast<std::size_t>(col)] = std::max(0, width);
    UpdateScrollBars();
    Invalidate();
}

int TCustomGrid::RowHeights(int row) const
{
    // Same rule as ColWidths: -1 or out of range gives DefaultRowHeight.
    if (row >= 0 && row < static_cast<int>(rowHeights_.size()) && rowHeights_[static_cast<std::size_t>(row)] >= 0)
        return rowHeights_[static_cast<std::size_t>(row)];
    return defaultRowHeight_;
}

void TCustomGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= rowCount_) return;
    if (static_cast<int>(rowHeights_.size()) <= row) rowHeights_.resize(static_cast<std::size_t>(row) + 1, -1);
    rowHeights_[static_cast<std::size_t>(row)] = std::max(0, height);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetColCount(int count)
{
    // At least one scrolling column always remains. For example, a count of 0 with one fixed
    // column becomes 2.
    count = std::max(count, fixedCols_ + 1);
    if (count == colCount_) return;
    const int old = colCount_;
    colCount_ = count;
    // Widths past the new count are dropped, so columns added again later start with the default
    // width.
    if (static_cast<int>(colWidths_.size()) > count) colWidths_.resize(static_cast<std::size_t>(count));
    // SizeChanged receives the old column count and the unchanged row count. It runs before
    // ClampCurrent pulls the current cell, anchor and top-left back inside the grid.
    SizeChanged(old, rowCount_);
    ClampCurrent();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetRowCount(int count)
{
    // At least one scrolling row always remains, as in SetColCount.
    count = std::max(count, fixedRows_ + 1);
    if (count == rowCount_) return;
    const int old = rowCount_;
    rowCount_ = count;
    // Heights past the new count are dropped. SizeChanged then gets the old row count.
    if (static_cast<int>(rowHeights_.size()) > count) rowHeights_.resize(static_cast<std::size_t>(count));
    SizeChanged(colCount_, old);
    ClampCurrent();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetFixedCols(int count)
{
    // The fixed count must leave at least one scrolling column; SetColCount keeps the same rule
    // from the other side.
    if (count < 0 || count >= colCount_) throw EInvalidOperation("Fixed column count must be less than column count");
    fixedCols_ = count;
    // LeftCol is moved out of the fixed area if the fixed columns now cover it.
    leftCol_ = std::max(leftCol_, count);
    ClampCurrent();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= rowCount_) throw EInvalidOperation("Fixed row count must be less than row count");
    fixedRows_ = count;
    topRow_ = std::max(topRow_, count);
    ClampCurrent();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int width)
{
    // A new default discards every column's own width, so all columns take it.
    defaultColWidth_ = std::max(0, width);
    colWidths_.clear();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(0, height);
    rowHeights_.clear();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::max(0, width);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    // Turning goRowSelect on drops any range: the anchor moves to the current cell, and Select
    // widens the current row to every scrolling column.
    if (options_.Contains(goRowSelect)) Select(col_, row_, false);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool defaultDrawing)
{
    defaultDrawing_ = defaultDrawing;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    UpdateScrollBars();
}

void TCustomGrid::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    // The frame follows the border style. ClientWidth, ClientHeight and UpdateScrollBars take 2 *
    // borderSize off only when it is not bsNone.
    Widget(this)->setFrameStyle(style == bsNone ? QFrame::NoFrame : (QFrame::StyledPanel | QFrame::Sunken));
    UpdateScrollBars();
}

void TCustomGrid::FontChanged()
{
    TCustomControl::FontChanged();
    Invalidate();
}

void TCustomGrid::ColorChanged()
{
    TCustomControl::ColorChanged();
    Invalidate();
}

int TCustomGrid::ClientWidth() const
{
    // For example, 320 wide with a border and a vertical bar gives 320 - 4 - 16 = 300. The result
    // is never below 0.
    return std::max(0, Width() - (borderStyle_ == bsNone ? 0 : 2 * borderSize) - (vBar_ ? scrollBarSize : 0));
}

int TCustomGrid::ClientHeight() const
{
    return std::max(0, Height() - (borderStyle_ == bsNone ? 0 : 2 * borderSize) - (hBar_ ? scrollBarSize : 0));
}

std::vector<TCustomGrid::Span> TCustomGrid::VisibleCols() const
{
    // Fixed columns are listed from x = 0, then scrolling columns from LeftCol. A column is listed
    // when it starts before the client width, so the last one may be cut off. start is in client
    // pixels; size leaves out the line after the column.
    std::vector<Span> spans;
    const int limit = ClientWidth();
    int x = 0;
    for (int col = 0; col < fixedCols_ && x < limit; ++col) {
        spans.push_back({col, x, ColWidths(col)});
        x += ColWidths(col) + LineWidth(true, true);
    }
    for (int col = leftCol_; col < colCount_ && x < limit; ++col) {
        spans.push_back({col, x, ColWidths(col)});
        x += ColWidths(col) + LineWidth(false, true);
    }
    return spans;
}

std::vector<TCustomGrid::Span> TCustomGrid::VisibleRows() const
{
    // Same layout as VisibleCols: fixed rows from y = 0, then scrolling rows from TopRow, the last
    // possibly cut off.
    std::vector<Span> spans;
    const int limit = ClientHeight();
    int y = 0;
    for (int row = 0; row < fixedRows_ && y < limit; ++row) {
        spans.push_back({row, y, RowHeights(row)});
        y += RowHeights(row) + LineWidth(true, false);
    }
    for (int row = topRow_; row < rowCount_ && y < limit; ++row) {
        spans.push_back({row, y, RowHeights(row)});
        y += RowHeights(row) + LineWidth(false, false);
    }
    return spans;
}

int TCustomGrid::VisibleRowCount() const { return VisibleRowCountFrom(topRow_); }
int TCustomGrid::VisibleColCount() const { return VisibleColCountFrom(leftCol_); }

// Counts the scrolling rows from `top` that fit whole below the fixed rows; a row's trailing line
// need not fit. For example, with client height 100, one fixed row of 24 and 1-pixel lines: y
// starts at 25 and rows end at 49, 74 and 99, so the result is 3. The fourth row would end at 124.
int TCustomGrid::VisibleRowCountFrom(int top) const
{
    int y = 0;
    for (int row = 0; row < fixedRows_; ++row) y += RowHeights(row) + LineWidth(true, false);
    int count = 0;
    for (int row = top; row < rowCount_; ++row) {
        y += RowHeights(row);
        // This can yield 0 when the fixed rows fill the client, which is why callers use max(1,
        // ...).
        if (y > ClientHeight()) break;
        ++count;
        y += LineWidth(false, false);
    }
    return count;
}

int TCustomGrid::VisibleColCountFrom(int left) const
{
    int x = 0;
    for (int col = 0; col < fixedCols_; ++col) x += ColWidths(col) + LineWidth(true, true);
    int count = 0;
    // Same counting as VisibleRowCountFrom, across the columns from `left`.
    for (int col = left; col < colCount_; ++col) {
        x += ColWidths(col);
        if (x > ClientWidth()) break;
        ++count;
        x += LineWidth(false, true);
    }
    return count;
}

// A column or row missing from the visible spans, scrolled away or past the client edge, gives an
// empty TRect. A cut-off last cell still gets its full size, reaching past the client edge.
TRect TCustomGrid::CellRect(int col, int row) const
{
    TRect rect;
    bool foundCol = false;
    for (const Span& span : VisibleCols()) {
        if (span.index != col) continue;
        rect.Left = span.start;
        rect.Right = span.start + span.size;
        foundCol = true;
    }
    bool foundRow = false;
    for (const Span& span : VisibleRows()) {
        if (span.index != row) continue;
        rect.Top = span.start;
        rect.Bottom = span.start + span.size;
        foundRow = true;
    }
    return foundCol && foundRow ? rect : TRect{};
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    const TGridCoord cell = MouseCoord(x, y);
    col = cell.X;
    row = cell.Y;
}

// Each span also claims the grid line after it, so a point on a line maps to the cell to its left
// or above. If either coordinate falls outside, both come back as -1.
TGridCoord TCustomGrid::MouseCoord(int x, int y) const
{
    TGridCoord cell{-1, -1};
    for (const Span& span : VisibleCols())
        if (x >= span.start && x < span.start + span.size + LineWidth(span.index < fixedCols_, true)) cell.X = span.index;
    for (const Span& span : VisibleRows())
        if (y >= span.start && y < span.start + span.size + LineWidth(span.index < fixedRows_, false)) cell.Y = span.index;
    if (cell.X < 0 || cell.Y < 0) return {-1, -1};
    return cell;
}

void TCustomGrid::UpdateScrollBars()
{
    GridWidget* widget = Widget(this);
    if (!widget) return;
    // The totals sum every column and row, fixed or not, each with the line after it.
    const int border = borderStyle_ == bsNone ? 0 : 2 * borderSize;
    int totalWidth = 0;
    for (int col = 0; col < colCount_; ++col) totalWidth += ColWidths(col) + LineWidth(col < fixedCols_, true);
    int totalHeight = 0;
    for (int row = 0; row < rowCount_; ++row) totalHeight += RowHeights(row) + LineWidth(row < fixedRows_, false);
    const bool mayV = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool mayH = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    // A bar shows when the cells do not fit; one bar may make room for the other too few.
    bool v = false;
    bool h = false;
    // For example, the default 5 x 5 grid at 320 x 120 with a border has totalHeight 5 * 25 = 125
    // and totalWidth 5 * 65 = 325. The first pass gives v (125 > 116), then h (325 > 320 - 4 - 16
    // = 300). The second pass re-tests v with h known.
    for (int pass = 0; pass < 2; ++pass) {
        v = mayV && totalHeight > Height() - border - (h ? scrollBarSize : 0);
        h = mayH && totalWidth > Width() - border - (v ? scrollBarSize : 0);
    }
    // vBar_ and hBar_ are stored before the ranges are worked out, because VisibleRowCount and
    // VisibleColCount use ClientHeight and ClientWidth, which read them.
    vBar_ = v;
    hBar_ = h;
    // settingBars mutes the valueChanged handlers connected in GridWidget while policy, range and
    // value change here.
    widget->settingBars = true;
    widget->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    widget->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // VisibleRowCount is counted from the current TopRow. For example, 20 rows with one fixed row
    // and 5 rows visible give a bar range of 1..15, so the last rows can fill the view.
    const int maxTop = std::max(fixedRows_, rowCount_ - std::max(1, VisibleRowCount()));
    const int maxLeft = std::max(fixedCols_, colCount_ - std::max(1, VisibleColCount()));
    widget->verticalScrollBar()->setRange(fixedRows_, std::max(fixedRows_, maxTop));
    widget->verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    widget->verticalScrollBar()->setValue(topRow_);
    widget->horizontalScrollBar()->setRange(fixedCols_, std::max(fixedCols_, maxLeft));
    widget->horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
    widget->horizontalScrollBar()->setValue(leftCol_);
    widget->settingBars = false;
}

void TCustomGrid::Resize()
{
    UpdateScrollBars();
    TCustomControl::Resize();
}

void TCustomGrid::ClampCurrent()
{
    // ClampCurrent keeps the current cell, anchor and top-left in the scrolling area after counts
    // change. The selection stays a range only if it already was one, rebuilt from the clamped
    // anchor.
    col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    anchor_.X = std::clamp(anchor_.X, fixedCols_, colCount_ - 1);
    anchor_.Y = std::clamp(anchor_.Y, fixedRows_, rowCount_ - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    leftCol_ = std::clamp(leftCol_, fixedCols_, colCount_ - 1);
    Select(col_, row_, selection_.Top != selection_.Bottom || selection_.Left != selection_.Right);
}

bool TCustomGrid::InSelection(int col, int row) const
{
    return col >= selection_.Left && col <= selection_.Right && row >= selection_.Top && row <= selection_.Bottom;
}

// Without extend the anchor moves to the cell, giving a one-cell selection. With extend the
// selection spans the anchor and the cell in either order. Only the rows are clamped to the
// scrolling rows here, and goRowSelect replaces the columns with every scrolling column.
void TCustomGrid::Select(int col, int row, bool extend)
{
    if (!extend) anchor_ = {col, row};
    selection_.Left = std::min(anchor_.X, col);
    selection_.Right = std::max(anchor_.X, col);
    selection_.Top = std::min(anchor_.Y, row);
    selection_.Bottom = std::max(anchor_.Y, row);
    selection_.Top = std::clamp(selection_.Top, fixedRows_, rowCount_ - 1);
    selection_.Bottom = std::clamp(selection_.Bottom, fixedRows_, rowCount_ - 1);
    if (options_.Contains(goRowSelect)) {
        selection_.Left = fixedCols_;
        selection_.Right = colCount_ - 1;
    }
}

// The current cell becomes the clamped top-left corner, which is also the new anchor, so a later
// extended move grows from that corner. SelectCell, scrolling and OnClick are not involved.
void TCustomGrid::SetSelection(const TGridRect& selection)
{
    selection_ = selection;
    if (options_.Contains(goRowSelect)) {
        selection_.Left = fixedCols_;
        selection_.Right = colCount_ - 1;
    }
    anchor_ = {selection_.Left, selection_.Top};
    col_ = std::clamp(selection.Left, fixedCols_, colCount_ - 1);
    row_ = std::clamp(selection.Top, fixedRows_, rowCount_ - 1);
    Invalidate();
}

// A row above TopRow becomes TopRow. A row below the view moves TopRow down one at a time,
// recounting the whole rows from each candidate because heights differ. Cells in the fixed area
// never scroll the view. The same is done for columns.
void TCustomGrid::ScrollInView(int col, int row)
{
    int top = topRow_;
    if (row >= fixedRows_) {
        if (row < top) top = row;
        else {
            while (row >= top + std::max(1, VisibleRowCountFrom(top)) && top < row) ++top;
        }
    }
    int left = leftCol_;
    if (col >= fixedCols_) {
        if (col < left) left = col;
        else {
            while (col >= left + std::max(1, VisibleColCountFrom(left)) && left < col) ++left;
        }
    }
    // Only an actual change updates the bars and fires TopLeftChanged. Repainting is left to the
    // caller.
    if (top != topRow_ || left != leftCol_) {
        topRow_ = top;
        leftCol_ = left;
        UpdateScrollBars();
        TopLeftChanged();
    }
}

// The steps run in order: clamp, ask SelectCell, move, select, scroll, repaint, Click. Extending
// needs goRangeSelect too, so without it a Shift press starts a new selection.
void TCustomGrid::FocusCell(int col, int row, bool extend)
{
    col = std::clamp(col, fixedCols_, colCount_ - 1);
    row = std::clamp(row, fixedRows_, rowCount_ - 1);
    if (!SelectCell(col, row)) return;
    col_ = col;
    row_ = row;
    Select(col, row, extend && options_.Contains(goRangeSelect));
    ScrollInView(col, row);
    Invalidate();
    Click();
}

void TCustomGrid::SetCol(int col)
{
    // Setting the current column to itself does nothing: no SelectCell and no OnClick.
    if (col == col_) return;
    FocusCell(col, row_, false);
}

void TCustomGrid::SetRow(int row)
{
    if (row == row_) return;
    FocusCell(col_, row, false);
}

void TCustomGrid::SetTopRow(int row)
{
    // Clamped to the scrolling rows. Unlike the scroll bar's range, the last row itself is
    // accepted as TopRow.
    row = std::clamp(row, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    if (row == topRow_) return;
    topRow_ = row;
    UpdateScrollBars();
    Invalidate();
    TopLeftChanged();
}

void TCustomGrid::SetLeftCol(int col)
{
    col = std::clamp(col, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    if (col == leftCol_) return;
    leftCol_ = col;
    UpdateScrollBars();
    Invalidate();
    TopLeftChanged();
}

// Going through SetTopRow/SetLeftCol means a bar move also updates the bars, repaints and fires
// OnTopLeftChanged.
void TCustomGrid::ScrollBarMoved(bool vertical, int value)
{
    if (vertical) SetTopRow(value);
    else SetLeftCol(value);
}

void TCustomGrid::Wheel(int steps)
{
    // As the original: the wheel moves the current row.
    const int target = std::clamp(row_ - steps, fixedRows_, rowCount_ - 1);
    if (target != row_) FocusCell(col_, target, false);
}

// Draws nothing; only Paint's default fill shows.
void TCustomGrid::DrawCell(int, int, TRect, TGridDrawState) {}

bool TCustomGrid::SelectCell(int col, int row)
{
    bool canSelect = true;
    // canSelect starts true, so with no handler every cell can be selected.
    if (OnSelectCell) OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

void TCustomGrid::TopLeftChanged()
{
    if (OnTopLeftChanged && !Destroying()) OnTopLeftChanged(this);
}

void TCustomGrid::ColumnMoved(int from, int to)
{
    if (OnColumnMoved) OnColumnMoved(this, from, to);
}

void TCustomGrid::RowMoved(int from, int to)
{
    if (OnRowMoved) OnRowMoved(this, from, to);
}

void TCustomGrid::SizeChanged(int, int) {}

void TCustomGrid::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    // Nothing is drawn without a painter on the canvas target.
    if (!target || !target->painter) return;
    const std::vector<Span> cols = VisibleCols();
    const std::vector<Span> rows = VisibleRows();
    // A grid that is its form's ActiveControl counts as focused even without keyboard focus.
    const bool focused = Focused() || (GetParentForm(this) && GetParentForm(this)->ActiveControl() == this);
    const TRect client = ClientRect();
    int right = 0;
    int bottom = 0;
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            const TRect rect = Bounds(col.start, row.start, col.size, row.size);
            TGridDrawState state;
            // Fixed cells never get gdSelected, even inside the selection rectangle.
            const bool fixed = col.index < fixedCols_ || row.index < fixedRows_;
            if (fixed) state.Include(gdFixed);
            else if (InSelection(col.index, row.index)) state.Include(gdSelected);
            if (focused && col.index == col_ && row.index == row_) state.Include(gdFocused);
            // The font is reset for every cell because the highlight branch changes its colour and
            // DrawCell runs user code.
            canvas->SetFont(*Font());
            if (defaultDrawing_) {
                if (fixed) {
                    canvas->Brush()->SetColor(fixedColor_);
                } else if (state.Contains(gdSelected) &&
                           (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) ||
                            options_.Contains(goRowSelect))) {
                    canvas->Brush()->SetColor(clHighlight);
                    canvas->Font()->SetColor(clHighlightText);
                } else {
                    canvas->Brush()->SetColor(EffectiveColor());
                }
                canvas->FillRect(rect);
            }
            DrawCell(col.index, row.index, rect, state);
            // DrawCell runs user code that may destroy the grid, so drawing stops at once.
            if (Destroying()) return;
            if (defaultDrawing_ && fixed) {
                // The raised edge of a fixed cell.
                QPainter& painter = *target->painter;
                painter.save();
                painter.setPen(ToQColor(clBtnHighlight));
                painter.drawLine(rect.Left, rect.Top, rect.Right - 1, rect.Top);
                painter.drawLine(rect.Left, rect.Top, rect.Left, rect.Bottom - 1);
                painter.setPen(ToQColor(clBtnShadow));
                painter.drawLine(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom - 1);
                painter.drawLine(rect.Left, rect.Bottom - 1, rect.Right - 1, rect.Bottom - 1);
                painter.restore();
            }
            // With goRowSelect there is no focus frame, only the highlighted row.
            if (defaultDrawing_ && state.Contains(gdFocused) && !options_.Contains(goRowSelect)) canvas->DrawFocusRect(rect);
        }
    }
    // The lines between the cells: black among the fixed cells, silver among the others.
    QPainter& painter = *target->painter;
    painter.save();
    // Lines are drawn after all cells so no cell paints over them. Each vertical line covers the
    // row plus the horizontal line below it, so crossings are filled. A line is black where it
    // meets a fixed column or fixed row.
    for (const Span& col : cols) {
        const bool fixed = col.index < fixedCols_;
        const int width = LineWidth(fixed, true);
        if (width == 0) continue;
        const int x = col.start + col.size;
        for (const Span& row : rows) {
            const bool fixedRow = row.index < fixedRows_;
            const int rowLine = LineWidth(fixed || fixedRow, false);
            painter.fillRect(QRect(x, row.start, width, row.size + rowLine), ToQColor(fixed || fixedRow ? clBlack : clSilver));
        }
        // right and bottom track the far edge of the cells and lines, marking where the background
        // fill begins.
        right = std::max(right, x + width);
    }
    for (const Span& row : rows) {
        const bool fixed = row.index < fixedRows_;
        const int width = LineWidth(fixed, false);
        const int y = row.start + row.size;
        // bottom is updated before the width test, so a row without a line still counts.
        bottom = std::max(bottom, y + width);
        if (width == 0) continue;
        for (const Span& col : cols) {
            const bool fixedCol = col.index < fixedCols_;
            painter.fillRect(QRect(col.start, y, col.size, width), ToQColor(fixed || fixedCol ? clBlack : clSilver));
        }
    }
    // With lines turned off, right and bottom still reach the end of the last cell.
    if (!cols.empty()) right = std::max(right, cols.back().start + cols.back().size);
    if (!rows.empty()) bottom = std::max(bottom, rows.back().start + rows.back().size);
    // What lies beyond the last cells has the grid's colour.
    const QColor background = ToQColor(EffectiveColor());
    // The strip to the right runs the full height. The strip below stops at `right`, so the two do
    // not overlap.
    if (right < client.Right) painter.fillRect(QRect(right, 0, client.Right - right, client.Bottom), background);
    if (bottom < client.Bottom) painter.fillRect(QRect(0, bottom, std::min(right, client.Right), client.Bottom - bottom), background);
    painter.restore();
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Double clicks skip the grid's own handling and go only to the base.
    if (button == mbLeft && !shift.Contains(ssDouble)) {
        if (CanFocus() && !Focused()) SetFocus();
        // A press on the border between two fixed column heads sizes the column on its left.
        if (options_.Contains(goColSizing)) {
            for (const Span& col : VisibleCols()) {
                const int border = col.start + col.size;
                // The sizing zone is within 2 pixels of a visible column's right edge and above
                // RowHeights(0) times FixedRows (at least one row).
                if (std::abs(x - border) <= 2 && y < RowHeights(0) * std::max(1, fixedRows_)) {
                    sizingCol_ = col.index;
                    // x minus the width keeps the grab offset. For example, a column at 65 with
                    // width 64 pressed at x = 130 gives sizingStart_ 66, and a move to 150 sets
                    // its width to 84.
                    sizingStart_ = x - col.size;
                    TCustomControl::MouseDown(button, shift, x, y);
                    return;
                }
            }
        }
        const TGridCoord cell = MouseCoord(x, y);
        // Presses on fixed cells or outside the cells leave the current cell alone.
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_) {
            FocusCell(cell.X, cell.Y, shift.Contains(ssShift));
            // Dragging selects only with goRangeSelect, and not when FocusCell's handlers
            // destroyed the grid.
            selecting_ = options_.Contains(goRangeSelect) && !Destroying();
        }
        if (Destroying()) return;
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y)
{
    if (sizingCol_ >= 0) {
        // Every move while sizing sets the width, which updates the bars and repaints.
        SetColWidths(sizingCol_, std::max(0, x - sizingStart_));
    } else if (selecting_ && shift.Contains(ssLeft)) {
        const TGridCoord cell = MouseCoord(x, y);
        // Dragging into a new scrolling cell extends the selection from the anchor. Unlike
        // FocusCell, it neither scrolls nor runs OnClick.
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && (cell.X != col_ || cell.Y != row_)) {
            if (SelectCell(cell.X, cell.Y)) {
                col_ = cell.X;
                row_ = cell.Y;
                Select(cell.X, cell.Y, true);
                Invalidate();
            }
        }
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Releasing any button ends both dragging and sizing.
    selecting_ = false;
    sizingCol_ = -1;
    TCustomControl::MouseUp(button, shift, x, y);
}

bool TCustomGrid::WantsKey(WORD key) const
{
    // Tab is wanted only with goTabs.
    if (key == VK_TAB) return options_.Contains(goTabs);
    return TCustomControl::WantsKey(key);
}

void TCustomGrid::KeyDown(WORD& key, TShiftState shift)
{
    // The base runs first, so an OnKeyDown that sets key to 0 stops the grid's own handling.
    TCustomControl::KeyDown(key, shift);
    if (key == 0 || Destroying()) return;
    const bool ctrl = shift.Contains(ssCtrl);
    const bool extend = shift.Contains(ssShift);
    // PageUp and PageDown move by the whole scrolling rows visible at the current TopRow, at least
    // one.
    const int page = std::max(1, VisibleRowCount());
    int col = col_;
    int row = row_;
    switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT:
        // With goRowSelect, Left and Right scroll the columns instead of moving the current
        // column.
        if (options_.Contains(goRowSelect)) SetLeftCol(leftCol_ - 1);
        else --col;
        break;
    case VK_RIGHT:
        if (options_.Contains(goRowSelect)) SetLeftCol(leftCol_ + 1);
        else ++col;
        break;
    case VK_PRIOR: row -= page; break;
    case VK_NEXT: row += page; break;
    case VK_HOME:
        // With Ctrl, Home and End go to the first or last scrolling row; without it, to the first
        // or last column.
        if (ctrl) row = fixedRows_;
        else col = fixedCols_;
        break;
    case VK_END:
        if (ctrl) row = rowCount_ - 1;
        else col = colCount_ - 1;
        break;
    case VK_TAB:
        if (!options_.Contains(goTabs)) return;
        // Shift+Tab moves back one column. Clamping stops at the edge rather than wrapping to
        // another row.
        col += extend ? -1 : 1;
        break;
    default: return;
    }
    // Every handled key is consumed, even when the cell cannot move.
    key = 0;
    col = std::clamp(col, fixedCols_, colCount_ - 1);
    row = std::clamp(row, fixedRows_, rowCount_ - 1);
    // Ctrl stops Shift from extending the selection. A key that lands on the current cell, as at
    // an edge, skips FocusCell and OnClick.
    if (col != col_ || row != row_) FocusCell(col, row, extend && !ctrl);
}

void TDrawGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    // With no handler, cells show only Paint's default fill.
    if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}
