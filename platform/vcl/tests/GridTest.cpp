// Grids: cells, the current cell and its events, selection, scrolling and owner drawing.
#include <gtest/gtest.h>

#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

class Grids : public testing::Test {
protected:
    // Every test gets a fresh shown form holding a 3 by 2 grid. The counter behind clicks is
    // attached to OnClick before any test code runs.
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetBounds(0, 0, 400, 300);
        grid = new TStringGrid(form);
        grid->SetParent(form);
        grid->SetBounds(10, 10, 300, 200);
        grid->SetDefaultRowHeight(18);
        grid->SetColCount(3);
        grid->SetRowCount(2);
        // goRowSelect makes selection cover whole rows. The Selection and highlight tests below
        // depend on it.
        grid->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect});
        grid->OnClick = [this](TObject*) { ++clicks; };
        form->Show();
    }
    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
    // Counts OnClick calls; the current-cell tests read it to see when a move really happened.
    int clicks = 0;
};

TEST_F(Grids, CellsKeepTheirTextWhenTheGridShrinksAndGrowsAgain)
{
    grid->SetRowCount(4);
    grid->SetCells(1, 3, "Smith");
    grid->SetRowCount(2);
    // Shrinking RowCount hides rows without losing their text, so row 3 returns intact once the
    // grid grows again.
    EXPECT_EQ(grid->Cells(1, 3), "Smith");
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Cells(1, 3), "Smith");
    EXPECT_EQ(grid->Cells(2, 4), "");
    // Cols(1) holds one string per row, so its count follows RowCount, here 5.
    EXPECT_EQ(grid->Cols(1)->Count(), 5);
    EXPECT_EQ(grid->Cols(1)->Strings(3), "Smith");
    grid->Rows(0)->SetCommaText("Name,Town,Id");
    EXPECT_EQ(grid->Cells(2, 0), "Id");
}

TEST_F(Grids, SettingRowMovesTheCurrentCellAndRunsOnClickAsTheOriginalDid)
{
    grid->SetRowCount(6);
    grid->SetRow(3);
    EXPECT_EQ(grid->Row(), 3);
    // Moving to a new row runs OnClick once. Setting the same row again is not a move, so the
    // count stays at 1.
    EXPECT_EQ(clicks, 1);
    grid->SetRow(3);
    EXPECT_EQ(clicks, 1);
    // A row select grid selects the whole row.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, 2, 3}));
    // SelectCell may refuse.
    grid->OnSelectCell = [](TObject*, int, int row, bool& canSelect) { canSelect = row != 4; };
    grid->SetRow(4);
    // A refusal by OnSelectCell leaves the current row at 3 and runs no OnClick.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Grids, ALeftPressOnACellMakesItCurrentAndARightPressDoesNot)
{
    grid->SetRowCount(6);
    const TRect cell = grid->CellRect(1, 4);
    ASSERT_FALSE(cell.IsEmpty());
    int col = 0;
    int row = 0;
    // MouseToCell maps client coordinates back to a column and row. A point 3 pixels inside
    // CellRect(1, 4) returns that cell.
    grid->MouseToCell(cell.Left + 3, cell.Top + 3, col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 4);
    std::vector<std::string> order;
    grid->OnClick = [&](TObject*) { order.push_back("click"); };
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { order.push_back("down"); };
    FormTest::RightClick(*grid, {cell.Left + 3, cell.Top + 3});
    EXPECT_EQ(grid->Row(), 1);
    FormTest::Click(*grid, {cell.Left + 3, cell.Top + 3});
    EXPECT_EQ(grid->Row(), 4);
    // The right press logs only "down" and leaves Row at 1. The left press moves the current cell,
    // and its OnClick runs before OnMouseDown, which gives "click" then "down".
    EXPECT_EQ(order, (std::vector<std::string>{"down", "click", "down"}));
    // The keys move it too.
    FormTest::PressKey(*grid, VK_UP);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(Grids, ManyRowsScrollAndShowTheVerticalBarInTheClientWidth)
{
    EXPECT_EQ(grid->ClientWidth(), grid->Width() - 4);
    grid->SetRowCount(40);
    // The grid's 2-pixel border takes 4 pixels from the client width. Forty rows no longer fit, so
    // the vertical bar takes 16 more.
    EXPECT_EQ(grid->ClientWidth(), grid->Width() - 4 - 16);
    const int visible = grid->VisibleRowCount();
    // Each row takes its 18-pixel height plus a 1-pixel grid line, so 19. One fixed row's 19
    // pixels are taken off first, and then whole rows are counted.
    EXPECT_EQ(visible, (grid->ClientHeight() - 19) / 19);
    int topChanges = 0;
    grid->OnTopLeftChanged = [&](TObject*) { ++topChanges; };
    grid->SetRow(30);
    // To bring row 30 into view, the top row must be at least 30 - visible + 1. Row 2 is then
    // scrolled out, and a row out of view has an empty CellRect.
    EXPECT_GE(grid->TopRow(), 30 - visible + 1);
    EXPECT_FALSE(grid->CellRect(1, 30).IsEmpty());
    EXPECT_TRUE(grid->CellRect(1, 2).IsEmpty());
    EXPECT_EQ(topChanges, 1);
    grid->SetTopRow(8);
    EXPECT_EQ(grid->TopRow(), 8);
    // Both the scroll caused by SetRow and the explicit SetTopRow run OnTopLeftChanged, once each.
    EXPECT_EQ(topChanges, 2);
}

TEST_F(Grids, AnOwnerDrawnGridShowsTheColoursItDrew)
{
    grid->SetRowCount(4);
    grid->SetDefaultDrawing(false);
    grid->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState state) {
        TCanvas* canvas = grid->Canvas();
        if (state.Contains(gdFixed)) canvas->Brush()->SetColor(clNavy);
        else canvas->Brush()->SetColor(row == 2 ? clRed : (col == 2 ? clLime : clYellow));
        canvas->FillRect(rect);
        canvas->Font()->SetColor(clBlack);
        canvas->TextOut(rect.Left + 2, rect.Top + 2, "x");
    };
    FormTest::SavePicture(*form, TestWorld::Path("grid.png"));
    const TRect red = grid->CellRect(1, 2);
    const TRect lime = grid->CellRect(2, 1);
    const TRect head = grid->CellRect(1, 0);
    // Each pixel is read 3 pixels in from the bottom-right corner, away from the "x" drawn at the
    // cell's top-left.
    EXPECT_EQ(FormTest::PixelAt(*grid, red.Right - 3, red.Bottom - 3), clRed);
    EXPECT_EQ(FormTest::PixelAt(*grid, lime.Right - 3, lime.Bottom - 3), clLime);
    EXPECT_EQ(FormTest::PixelAt(*grid, head.Right - 3, head.Bottom - 3), clNavy);
    // The silver line between two drawn cells.
    EXPECT_EQ(FormTest::PixelAt(*grid, red.Right, red.Top + 3), clSilver);
}

TEST_F(Grids, DefaultDrawingHighlightsTheSelectedRow)
{
    grid->SetRowCount(4);
    grid->SetCells(1, 2, "Jones");
    grid->SetRow(2);
    const TRect cell = grid->CellRect(2, 2);
    // With goRowSelect the whole current row is highlighted, including column 2 with no text.
    // PixelAt gives RGB, so the system colour is resolved first.
    EXPECT_EQ(FormTest::PixelAt(*grid, cell.Right - 2, cell.Bottom - 2), ColorToRGB(clHighlight));
    const TRect other = grid->CellRect(2, 3);
    EXPECT_EQ(FormTest::PixelAt(*grid, other.Right - 2, other.Bottom - 2), ColorToRGB(clWindow));
}

TEST_F(Grids, ZeroWidthColumnsHideTheirCells)
{
    grid->SetColWidths(2, 0);
    grid->SetCells(2, 1, "42");
    const TRect hidden = grid->CellRect(2, 1);
    EXPECT_EQ(hidden.Width(), 0);
    // A zero-width column has an empty rectangle but keeps its cell text.
    EXPECT_EQ(grid->Cells(2, 1), "42");
}

}  // namespace
