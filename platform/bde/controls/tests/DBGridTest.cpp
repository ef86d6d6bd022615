// The data grid over a real query: rows and calculated columns, the current record and the
// highlight following each other, clicks, switching the data source off around a scan, owner-drawn
// row colours as they show, and columns that come and go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bde/DBTables.h"
#include "bde/DataLink.h"
#include "bde/DataSource.h"
#include "bde/controls/DBGrid.h"
#include "rtl/DateTime.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Form.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

const char* const schema = R"(
Create Table Account (Account_ID COUNTER, Account_Name TEXT(50), Default_Account YESNO, Enabled YESNO,
                      Created_Date DATE)
)";

void Exec(const std::string& sql)
{
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add(sql);
    query.ExecSQL();
}

// A link that writes down what it hears, as a second control on the same data source would.
class RecordingLink : public TDataLink {
public:
    std::vector<std::string> heard;

protected:
    void ActiveChanged() override { heard.push_back(Active() ? "active" : "inactive"); }
    void DataEvent(TDataEvent event) override
    {
        heard.push_back(event == TDataEvent::deDataSetScroll ? "scroll" : event == TDataEvent::deDataSetChange ? "change" : "other");
    }
};

class DBGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = TestWorld::Path("Main.db");
        CreateDatabaseFile(file, schema);
        database = std::make_unique<TDatabase>("Main");
        database->Params.Add("DATABASE NAME=" + file);
        database->LoginPrompt = false;
        database->Open();
        // Default_Account and Enabled as the e-mail account list shows them.
        Exec("Insert Into Account (Account_Name, Default_Account, Enabled, Created_Date) Values ('Office', True, True, '03/02/2001')");
        Exec("Insert Into Account (Account_Name, Default_Account, Enabled) Values ('home', False, True)");
        Exec("Insert Into Account (Account_Name, Default_Account, Enabled) Values ('Old', False, False)");
        Exec("Insert Into Account (Account_Name, Default_Account, Enabled) Values ('Club', True, False)");

        query = std::make_unique<TQuery>();
        query->DatabaseName = "Main";
        query->AddCalculatedField("CalcEnabled", ftString);
        query->OnCalcFields = [](TDataSet* dataSet) {
            dataSet->FieldByName("CalcEnabled").SetAsString(dataSet->FieldByName("Enabled").AsBoolean() ? "Yes" : "No");
        };
        query->SQL.Add("Select Account_ID, Account_Name, Default_Account, Enabled, Created_Date");
        query->SQL.Add("From Account");
        query->SQL.Add("Order By Account_Name");
        source = std::make_unique<TDataSource>();
        source->SetDataSet(query.get());

        form = new TForm(Application);
        form->SetBounds(0, 0, 420, 300);
        grid = new TDBGrid(form);
        grid->SetParent(form);
        grid->SetBounds(10, 10, 380, 240);
        grid->SetOptions({dgTitles, dgColLines, dgRowLines, dgRowSelect, dgAlwaysShowSelection});
        grid->SetReadOnly(true);
        TColumn* name = grid->Columns()->Add();
        name->SetFieldName("Account_Name");
        name->Title()->SetCaption("Account Name");
        name->SetWidth(150);
        TColumn* enabled = grid->Columns()->Add();
        enabled->SetFieldName("CalcEnabled");
        enabled->Title()->SetCaption("Enabled");
        enabled->SetWidth(60);
        TColumn* created = grid->Columns()->Add();
        created->SetFieldName("Created_Date");
        created->SetDisplayFormat("dd/mm/yyyy");
        created->SetWidth(90);
        grid->SetDataSource(source.get());
        query->Open();
        form->Show();
    }

    void TearDown() override
    {
        // The form may outlive the source and the query: the grid lets go of them.
        query.reset();
        source.reset();
    }

    // The text every record's cell shows, as the grid draws them: "row:column=text".
    std::vector<std::string> DrawnCells()
    {
        Application->ProcessMessages();  // paints that wait would draw too
        std::vector<std::string> drawn;
        grid->OnDrawColumnCell = [&](TObject*, const TRect& rect, int dataCol, TColumn* column, TGridDrawState) {
            int col = 0, row = 0;
            grid->MouseToCell(rect.Left + 1, rect.Top + 1, col, row);
            drawn.push_back(std::to_string(row) + ":" + std::to_string(dataCol) + "=" + column->DisplayText());
        };
        FormTest::PixelAt(*grid, 1, 1);
        grid->OnDrawColumnCell = nullptr;
        return drawn;
    }

    std::unique_ptr<TDatabase> database;
    std::unique_ptr<TQuery> query;
    std::unique_ptr<TDataSource> source;
    TForm* form = nullptr;
    TDBGrid* grid = nullptr;
};

TEST_F(DBGridTest, EveryRecordIsARowWithItsDataAndCalculatedColumns)
{
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->ColWidths(0), 150);
    EXPECT_EQ(grid->Columns()->Items(2)->Title()->Caption(), "Created_Date");  // the field's name until given
    // Each cell reads its own record while it is drawn (the data set stays where it is), the
    // calculated column too; the date column in its own pattern, whatever the short date format.
    const std::vector<std::string> expected = {
        "1:0=Club",   "1:1=No",  "1:2=",
        "2:0=home",   "2:1=Yes", "2:2=",
        "3:0=Office", "3:1=Yes", "3:2=03/02/2001",
        "4:0=Old",    "4:1=No",  "4:2=",
    };
    EXPECT_EQ(DrawnCells(), expected);
    EXPECT_EQ(query->RecNo(), 1);
    EXPECT_TRUE(query->Bof());
    FormTest::SavePicture(*form, TestWorld::Path("accounts.png"));
}

TEST_F(DBGridTest, APersonMovesTheRecordAndCodeMovesTheHighlight)
{
    int clicks = 0;
    std::vector<std::string> cellClicks;
    grid->OnClick = [&](TObject*) { ++clicks; };
    grid->OnCellClick = [&](TColumn* column) {
        cellClicks.push_back(column->FieldName() + "=" + query->FieldByName("Account_Name").AsString());
    };
    const TRect third = grid->CellRect(1, 3);
    FormTest::Click(*grid, {third.Left + 5, third.Top + 5});
    EXPECT_EQ(query->RecNo(), 3);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 3, 2, 3}));
    EXPECT_EQ(cellClicks, std::vector<std::string>{"CalcEnabled=Office"});
    FormTest::PressKey(*grid, VK_DOWN);
    EXPECT_EQ(query->FieldByName("Account_Name").AsString(), "Old");
    EXPECT_EQ(clicks, 2);

    // Code that moves the record moves the highlight, and is no click.
    query->First();
    EXPECT_EQ(grid->Row(), 1);
    query->MoveBy(2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(clicks, 2);

    // A press on a title or below the last record moves nothing and is no cell click.
    const TRect title = grid->CellRect(0, 0);
    FormTest::Click(*grid, {title.Left + 5, title.Top + 5});
    FormTest::Click(*grid, {20, grid->CellRect(0, 4).Bottom + 20});
    EXPECT_EQ(query->RecNo(), 3);
    EXPECT_EQ(cellClicks.size(), 1u);
}

TEST_F(DBGridTest, ADoubleClickRunsOnDblClickOnTheRecordClicked)
{
    std::string opened;
    grid->OnDblClick = [&](TObject*) { opened = query->FieldByName("Account_Name").AsString(); };
    const TRect second = grid->CellRect(0, 2);
    FormTest::DoubleClick(*grid, {second.Left + 5, second.Top + 5});
    EXPECT_EQ(opened, "home");
}

TEST_F(DBGridTest, ManyRecordsScrollAndTheCurrentOneStaysInView)
{
    query->Close();
    for (int i = 0; i < 60; ++i) Exec("Insert Into Account (Account_Name) Values ('Z" + std::to_string(100 + i) + "')");
    query->Open();
    EXPECT_EQ(grid->RowCount(), 65);
    query->Last();
    EXPECT_EQ(grid->Row(), 64);
    EXPECT_FALSE(grid->CellRect(0, 64).IsEmpty());
    EXPECT_GT(grid->TopRow(), 1);
    query->First();
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(DBGridTest, AScanWithControlsDisabledNeitherNotifiesNorRepaints)
{
    RecordingLink other;
    other.SetDataSource(source.get());
    int draws = 0;
    grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) { ++draws; };
    FormTest::PixelAt(*grid, 1, 1);
    other.heard.clear();

    // Without it every step would show: the method sees repaints.
    query->Next();
    draws = 0;
    Application->ProcessMessages();
    EXPECT_GT(draws, 0);
    EXPECT_EQ(other.heard, std::vector<std::string>{"scroll"});

    other.heard.clear();
    query->DisableControls();
    draws = 0;
    for (query->First(); !query->Eof() && query->FieldByName("Account_Name").AsString() != "Old"; query->Next())
        Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(other.heard.empty());
    EXPECT_EQ(grid->Row(), 2);  // still where it was shown last
    query->EnableControls();
    EXPECT_EQ(other.heard, std::vector<std::string>{"change"});
    EXPECT_EQ(grid->Row(), 4);
    Application->ProcessMessages();
    EXPECT_GT(draws, 0);
}

TEST_F(DBGridTest, ASourceSwitchedOffShowsNoRecordsAndOnAgainShowsWhereTheDataSetIs)
{
    RecordingLink other;
    other.SetDataSource(source.get());
    EXPECT_EQ(other.heard, std::vector<std::string>{"active"});
    other.heard.clear();
    source->SetEnabled(false);
    EXPECT_FALSE(other.Active());
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Columns()->Items(0)->Field(), nullptr);
    std::vector<std::string> none;
    EXPECT_EQ(DrawnCells(), none);
    query->Last();  // nobody hears it
    source->SetEnabled(true);
    EXPECT_EQ(other.heard, (std::vector<std::string>{"inactive", "active"}));
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Row(), 4);
    // A closed data set shows nothing either; an empty result one blank row, drawn by no handler.
    query->Close();
    EXPECT_EQ(grid->RowCount(), 2);
    query->SQL.Clear();
    query->SQL.Add("Select * From Account Where Account_ID = -1");
    query->Open();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(DrawnCells(), none);
    bool cellClicked = false;
    grid->OnCellClick = [&](TColumn*) { cellClicked = true; };
    const TRect blank = grid->CellRect(0, 1);
    FormTest::Click(*grid, {blank.Left + 5, blank.Top + 5});
    EXPECT_FALSE(cellClicked);
}

// The e-mail account list's colours: the default account green, an inactive one red (that rule
// wins); the selected row with its text in the window colour on them.
TEST_F(DBGridTest, RowColoursDrawnByTheHandlerShowInThePicture)
{
    grid->OnDrawColumnCell = [&](TObject*, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
        TCanvas* canvas = grid->Canvas();
        const bool selected = state.Contains(gdSelected);
        if (!query->FieldByName("Enabled").AsBoolean()) {
            canvas->Brush()->SetColor(selected ? clRed : clWindow);
            canvas->Font()->SetColor(selected ? clWindow : clRed);
        } else if (query->FieldByName("Default_Account").AsBoolean()) {
            canvas->Brush()->SetColor(selected ? clGreen : clWindow);
            canvas->Font()->SetColor(selected ? clWindow : clGreen);
        }
        grid->DefaultDrawColumnCell(rect, dataCol, column, state);
    };
    query->Next();  // "home": enabled, not the default
    FormTest::SavePicture(*grid, TestWorld::Path("colours.png"));
    // A point of each row right of its text: the background the row was given.
    auto background = [&](int row) {
        const TRect cell = grid->CellRect(0, row);
        return FormTest::PixelAt(*grid, cell.Right - 3, cell.Top + 3);
    };
    EXPECT_EQ(background(1), ColorToRGB(clWindow));     // Club: inactive, not selected
    EXPECT_EQ(background(2), ColorToRGB(clHighlight));  // home: selected, standard colours
    query->Next();                                      // Office: the default, selected
    EXPECT_EQ(background(3), ColorToRGB(clGreen));
    query->Prior();
    query->Prior();  // Club: selected and inactive, red wins over green
    EXPECT_EQ(background(1), ColorToRGB(clRed));
    EXPECT_EQ(background(3), ColorToRGB(clWindow));

    // Text colours: Club's name is written in red once it is no longer selected (its letters'
    // edges are smoothed, so the test looks for reddish pixels).
    query->Last();
    FormTest::SavePicture(*grid, TestWorld::Path("colours-text.png"));
    const TRect club = grid->CellRect(0, 1);
    int red = 0;
    for (int x = club.Left + 2; x < club.Left + 26; ++x) {
        for (int y = club.Top + club.Height() / 2 - 1; y <= club.Top + club.Height() / 2 + 1; ++y) {
            const TColor pixel = FormTest::PixelAt(*grid, x, y);
            const int r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
            if (r > 0xC0 && g < 0x60 && b < 0x60) ++red;
        }
    }
    EXPECT_GT(red, 5);
}

TEST_F(DBGridTest, ColumnsComeAndGoWithTheirWidthsAndTitles)
{
    // Widths a person gave by dragging stay with their columns when an earlier one goes.
    grid->SetColWidths(1, 75);
    grid->Columns()->Delete(0);
    ASSERT_EQ(grid->Columns()->Count(), 2);
    EXPECT_EQ(grid->Columns()->Items(0)->Width(), 75);
    EXPECT_EQ(grid->ColWidths(0), 75);
    EXPECT_EQ(grid->ColWidths(1), 90);
    EXPECT_EQ(grid->Columns()->Items(1)->Index(), 1);
    EXPECT_THROW(grid->Columns()->Items(2), EComponentError);

    // An owner column with a centred title in its own font; the indicator column before them all.
    const int rowHeight = grid->RowHeights(0);
    TColumn* owner = grid->Columns()->Add();
    owner->SetFieldName("Account_ID");
    owner->Title()->SetCaption("Owner");
    owner->Title()->Font()->SetName("Comic Sans MS");
    owner->Title()->Font()->SetSize(14);
    owner->Title()->SetAlignment(taCenter);
    owner->SetWidth(131);
    EXPECT_GT(grid->RowHeights(0), rowHeight);
    grid->SetOptions(grid->Options() | dgIndicator);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->ColWidths(3), 131);
    EXPECT_EQ(owner->Width(), 131);
    // The grid's title font reaches the titles that have none of their own.
    grid->TitleFont()->SetStyle(fsBold);
    EXPECT_TRUE(grid->Columns()->Items(0)->Title()->Font()->Style().Contains(fsBold));
    EXPECT_FALSE(owner->Title()->Font()->Style().Contains(fsBold));
    EXPECT_EQ(owner->Title()->Font()->Name(), "Comic Sans MS");
    FormTest::SavePicture(*form, TestWorld::Path("owner.png"));

    grid->Columns()->Delete(2);
    EXPECT_EQ(grid->ColCount(), 3);
    grid->Columns()->Clear();
    EXPECT_EQ(grid->ColCount(), 2);  // the indicator and one empty column
}

TEST_F(DBGridTest, TheGridOutlivesItsSourceAndDataSet)
{
    TDataSource second;
    second.SetDataSet(query.get());
    grid->SetDataSource(&second);
    EXPECT_EQ(grid->RowCount(), 5);
    query.reset();  // the data set goes first
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(second.DataSet(), nullptr);
    grid->SetDataSource(source.get());
    source.reset();  // then the source
    EXPECT_EQ(grid->DataSource(), nullptr);
    FormTest::PixelAt(*grid, 1, 1);
}

}  // namespace
