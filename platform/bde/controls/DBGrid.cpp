// TDBGrid: a data set's records as the rows of a grid, on the form layer's grid; see DBGrid.h.
#include "bde/controls/DBGrid.h"

#include <algorithm>
#include <vector>

#include "bde/DataLink.h"
#include "bde/DataSet.h"
#include "bde/DataSource.h"
#include "vcl/Canvas.h"
#include "vcl/Form.h"

namespace {

// The width of the original's indicator column.
constexpr int indicatorWidth = 11;

}  // namespace

// GridLink passes the data source's notifications on to the grid. Each handler checks Destroying,
// so notifications that arrive while the grid is being torn down do nothing.
class TDBGrid::GridLink : public TDataLink {
public:
    explicit GridLink(TDBGrid& grid) : grid_(grid) {}

protected:
    void ActiveChanged() override
    {
        if (!grid_.Destroying()) grid_.DataChanged();
    }
    void DataEvent(TDataEvent event) override
    {
        if (grid_.Destroying()) return;
        switch (event) {
        // A change to the whole data set recounts the rows, a scroll only moves the selection, and
        // a record or state change only repaints.
        case TDataEvent::deDataSetChange: grid_.DataChanged(); break;
        case TDataEvent::deDataSetScroll: grid_.ShowCurrentRow(); break;
        case TDataEvent::deRecordChange:
        case TDataEvent::deUpdateState: grid_.Invalidate(); break;
        }
    }

private:
    TDBGrid& grid_;
};

// link_ and columns_ are made in the initializer list because LayoutChanged at the end of the body
// reads both.
TDBGrid::TDBGrid(TComponent* owner)
    : TCustomGrid(owner),
      link_(std::make_unique<GridLink>(*this)),
      columns_(std::make_unique<TDBGridColumns>(*this)),
      titleFont_(std::make_unique<TFont>())
{
    // The copy is made before OnChange is set, so it does not mark the title font as set.
    titleFont_->Assign(*Font());
    titleFont_->OnChange = [this](TObject*) {
        // followingFont_ is true only while FontChanged copies the grid's font. Any other change
        // makes the title font the program's own, and it stops following the grid's font.
        if (!followingFont_) titleFontSet_ = true;
        TitleFontChanged();
    };
    LayoutChanged();
}

// Marking first makes the link's handlers and LayoutChanged return early while members are
// destroyed.
TDBGrid::~TDBGrid() { MarkDestroying(); }

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* source) { link_->SetDataSource(source); }

// This is null while the link is inactive, and every caller here checks for that.
TDataSet* TDBGrid::ShownDataSet() const { return link_->Active() ? link_->DataSet() : nullptr; }

void TDBGrid::SetOptions(TDBGridOptions options)
{
    if (options == options_) return;
    // Widths are saved under the old layout first, because toggling the indicator shifts the
    // grid's column indexes. KeepColumnWidths then zeroes laidOutColumns_, so Width reads width_
    // until the next layout.
    KeepColumnWidths();
    options_ = options;
    LayoutChanged();
}

TColumn* TDBGrid::ColumnAt(int col) const
{
    // With an indicator, col 0 gives index -1 and so no column.
    const int index = col - IndicatorOffset();
    return col >= 0 && index >= 0 && index < columns_->Count() ? columns_->Items(index) : nullptr;
}

int TDBGrid::RecordAt(int row) const
{
    const TDataSet* dataSet = ShownDataSet();
    const int record = row - TitleOffset();
    // The result is -1 for title rows, for rows past the last record and when no data set is
    // shown, including the one empty row kept for an empty data set.
    return dataSet && row >= 0 && record >= 0 && record < dataSet->RecordCount() ? record : -1;
}

void TDBGrid::FontChanged()
{
    TCustomGrid::FontChanged();
    // titleFont_ is null until the constructor's initializer makes it, so an earlier call stops
    // here.
    if (!titleFont_) return;
    if (!titleFontSet_) {
        followingFont_ = true;
        titleFont_->Assign(*Font());  // lays the grid out when it changed anything
        followingFont_ = false;
    }
    LayoutChanged();
}

void TDBGrid::TitleFontChanged()
{
    // FollowGridFont leaves alone any title whose font the program set.
    for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->title_.FollowGridFont(*titleFont_);
    LayoutChanged();
}

void TDBGrid::KeepColumnWidths()
{
    // The grid's widths may hold a person's sizing, so they are copied into width_ before the
    // layout is dropped.
    for (int i = 0; i < laidOutColumns_ && i < columns_->Count(); ++i) {
        TColumn* column = columns_->Items(i);
        column->width_ = ColWidths(i + laidOutIndicator_);
    }
    laidOutColumns_ = 0;
}

void TDBGrid::LayoutChanged()
{
    if (Destroying()) return;
    const int indicator = IndicatorOffset();
    const int titles = TitleOffset();
    const int count = columns_->Count();
    std::vector<int> widths;
    // Widths are read before the counts change, while laidOutColumns_ still describes the layout
    // the grid holds.
    for (int i = 0; i < count; ++i) widths.push_back(columns_->Items(i)->Width());

    TGridOptions gridOptions;
    if (options_.Contains(dgColLines)) gridOptions |= {goVertLine, goFixedVertLine};
    if (options_.Contains(dgRowLines)) gridOptions |= {goHorzLine, goFixedHorzLine};
    if (options_.Contains(dgRowSelect)) gridOptions.Include(goRowSelect);
    if (options_.Contains(dgColumnResize)) gridOptions.Include(goColSizing);
    if (options_.Contains(dgTabs)) gridOptions.Include(goTabs);
    if (options_.Contains(dgAlwaysShowSelection)) gridOptions.Include(goDrawFocusSelected);
    TCustomGrid::SetOptions(gridOptions);

    // The counts twice: a grid keeps more rows and columns than it has fixed ones, whichever
    // changes first.
    const TDataSet* dataSet = ShownDataSet();
    // At least one non-fixed column and one non-fixed row are kept. With an indicator, titles, no
    // columns and an empty data set, cols is 2 and rows is 2.
    const int cols = indicator + std::max(1, count);
    const int rows = titles + std::max(1, dataSet ? dataSet->RecordCount() : 0);
    SetColCount(cols);
    SetRowCount(rows);
    SetFixedCols(indicator);
    SetFixedRows(titles);
    SetColCount(cols);
    SetRowCount(rows);

    // Rows as high as the font's text and a little; the title row as its largest font's.
    TCanvas* canvas = Canvas();
    canvas->SetFont(*Font());
    // "Wg" measures both the tallest and the lowest-reaching letters. Data rows get 3 pixels more
    // than that and titles get 4.
    const int rowHeight = canvas->TextHeight("Wg") + 3;
    int titleHeight = rowHeight;
    for (int i = 0; i < count; ++i) {
        canvas->SetFont(*columns_->Items(i)->Title()->Font());
        titleHeight = std::max(titleHeight, canvas->TextHeight("Wg") + 4);
    }
    if (DefaultRowHeight() != rowHeight) SetDefaultRowHeight(rowHeight);
    if (titles) SetRowHeights(0, titleHeight);

    if (indicator) SetColWidths(0, indicatorWidth);
    for (int i = 0; i < count; ++i) SetColWidths(indicator + i, widths[static_cast<std::size_t>(i)]);
    // Width, SetWidth and KeepColumnWidths use this layout record to map column indexes to grid
    // columns.
    laidOutIndicator_ = indicator;
    laidOutColumns_ = count;
    ShowCurrentRow();
}

void TDBGrid::DataChanged()
{
    const TDataSet* dataSet = ShownDataSet();
    // A data change only recounts rows; columns and heights are unchanged.
    SetRowCount(TitleOffset() + std::max(1, dataSet ? dataSet->RecordCount() : 0));
    ShowCurrentRow();
}

void TDBGrid::ShowCurrentRow()
{
    const TDataSet* dataSet = ShownDataSet();
    // RecNo counts from 1. With no data set, or a RecNo of 0, the first record row is used.
    const int record = dataSet && dataSet->RecNo() > 0 ? dataSet->RecNo() - 1 : 0;
    const int row = TitleOffset() + record;
    // Not through SetRow: the record has moved already, and OnClick is for a person's moves.
    if (row != Row()) SetSelection({Col(), row, Col(), row});
    // The grid scrolls so the row is visible: with TopRow 1, 10 visible rows and row 15, TopRow
    // becomes 6.
    const int visible = std::max(1, VisibleRowCount());
    if (row < TopRow()) SetTopRow(row);
    else if (row >= TopRow() + visible) SetTopRow(row - visible + 1);
    Invalidate();
}

bool TDBGrid::SelectCell(int col, int row)
{
    TDataSet* dataSet = ShownDataSet();
    const int record = RecordAt(row);
    // Title rows and the empty row of an empty data set cannot be selected.
    if (!dataSet || record < 0) return false;
    if (!TCustomGrid::SelectCell(col, row)) return false;
    const int current = dataSet->RecNo() - 1;
    if (record != current) dataSet->MoveBy(record - current);
    return true;
}

void TDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TGridCoord cell = MouseCoord(x, y);
    // A click is only a press and a release both with the left button on a data cell. This flag
    // remembers the press.
    pressedOnRecord_ = button == mbLeft && ColumnAt(cell.X) && RecordAt(cell.Y) >= 0;
    TCustomGrid::MouseDown(button, shift, x, y);
}

void TDBGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The flag is cleared before the base MouseUp runs, so it never carries over to a later
    // release.
    const bool pressedOnRecord = pressedOnRecord_;
    pressedOnRecord_ = false;
    TCustomGrid::MouseUp(button, shift, x, y);
    if (Destroying() || button != mbLeft || !pressedOnRecord) return;
    const TGridCoord cell = MouseCoord(x, y);
    TColumn* column = ColumnAt(cell.X);
    if (column && RecordAt(cell.Y) >= 0 && OnCellClick) OnCellClick(column);
}

void TDBGrid::DefaultDrawColumnCell(const TRect& rect, int, TColumn* column, TGridDrawState)
{
    Canvas()->TextRect(rect, rect.Left + 2, rect.Top + 2, column ? column->DisplayText() : std::string());
}

void TDBGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    if (col < IndicatorOffset()) {
        DrawIndicator(row, rect);
        return;
    }
    TColumn* column = ColumnAt(col);
    if (row < TitleOffset()) {
        DrawTitle(column, rect);
        return;
    }
    TCanvas* canvas = Canvas();
    canvas->SetFont(*Font());
    canvas->Brush()->SetColor(EffectiveColor());
    const int record = RecordAt(row);
    if (!column || record < 0) {
        canvas->FillRect(rect);
        return;
    }
    const TCustomForm* form = GetParentForm(this);
    // The grid also counts as focused when it is its form's ActiveControl.
    const bool focused = Focused() || (form && form->ActiveControl() == this);
    if (state.Contains(gdSelected) && (focused || options_.Contains(dgAlwaysShowSelection))) {
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
    }
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    // The view of this record lasts for the rest of the call, while DisplayText and the handler
    // read fields.
    TDataSet::RowView view(*ShownDataSet(), record);
    const int dataCol = col - IndicatorOffset();
    // Default text is drawn first, so OnDrawColumnCell can draw over it.
    if (DefaultDrawing()) DefaultDrawColumnCell(rect, dataCol, column, state);
    if (OnDrawColumnCell) OnDrawColumnCell(this, rect, dataCol, column, state);
}

void TDBGrid::DrawTitle(TColumn* column, const TRect& rect)
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(FixedColor());
    if (!column) {
        canvas->FillRect(rect);
        return;
    }
    const TColumnTitle* title = column->Title();
    canvas->SetFont(*title->Font());
    const std::string caption = title->Caption();
    int x = rect.Left + 2;
    // A cell 80 pixels wide with a caption 30 pixels wide starts at Left + 25.
    if (title->Alignment() == taCenter) x = rect.Left + (rect.Width() - canvas->TextWidth(caption)) / 2;
    else if (title->Alignment() == taRightJustify) x = rect.Right - canvas->TextWidth(caption) - 3;
    canvas->TextRect(rect, x, rect.Top + 2, caption);
}

void TDBGrid::DrawIndicator(int row, const TRect& rect)
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(FixedColor());
    canvas->FillRect(rect);
    const TDataSet* dataSet = ShownDataSet();
    const int record = RecordAt(row);
    // A record of 0 or more implies a data set, so dataSet is not null past this check.
    if (record < 0 || record != dataSet->RecNo() - 1) return;
    // The arrow at the current record.
    const int x = rect.Left + (rect.Width() - 4) / 2;
    const int y = rect.Top + rect.Height() / 2;
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(clBlack);
    // The arrow is a triangle 6 pixels high pointing right, 3 pixels wide.
    canvas->Polygon({{x, y - 3}, {x, y + 3}, {x + 3, y}});
}
