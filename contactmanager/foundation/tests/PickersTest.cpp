// The date and time pickers through their calling protocol: PickerTargetEdit set, the picker shown
// modally, the choice written back into the box. The test clock stands at Monday 5 January 2026.
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "foundation/frmCalendar.h"
#include "foundation/frmSelTime.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/MonthCalendar.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"
#include "vcl/testing/FormTesting.h"
#include "win/Registry.h"

namespace {

class PickersTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // SetStartingDay writes beneath this key, so the calendar's starting day is read from the
        // Calendar subkey of this path.
        RegistryKey = "\\Software\\Trevine Software\\Marnova";
        // The colours start-up gives the forms.
        DisplayColour = RGB(255, 255, 240);
        EntryColour = clWhite;
        form_ = new TForm(Application);
        form_->SetName("frmDiaryEdit");
        lblStart = new TLabel(form_);
        lblStart->SetParent(form_);
        // The label starts red so the tests can tell the two endings apart: a choice turns it to
        // clWindowText, while a cancel leaves it red.
        lblStart->Font()->SetColor(clRed);
        txtStart = new TEdit(form_);
        txtStart->SetName("txtStart");
        txtStart->SetParent(form_);
        // The form is shown so it can have an active control, which the date test checks after a
        // choice.
        form_->Show();
        // The pickers take their opening value from PickerTargetEdit and write the choice back
        // into it, and a choice changes PickerTargetLabel's font colour, so both are set before
        // any Pick runs.
        PickerTargetEdit = txtStart;
        PickerTargetLabel = lblStart;
    }

    // Shows a picker of that kind modally; `answer` works it while it shows.
    template <class Picker>
    void Pick(const char* name, std::function<void(Picker&)> answer)
    {
        // The expectation is registered before ShowModal because ShowModal returns only once the
        // form closes; the callback runs while the picker is modal, and each answer in these tests
        // ends by closing it.
        FormTest::ExpectModal(name, [&](TCustomForm& form) { answer(static_cast<Picker&>(form)); });
        (new Picker(Application))->ShowModal();
        // Handles messages left in the queue after the picker closes, before the test checks the
        // box and label.
        Application->ProcessMessages();
    }

    void SetStartingDay(const std::string& day)
    {
        TRegistry registry;
        // OpenKey with true creates the Calendar key when it is absent; a failed assertion here
        // returns from this helper only, not from the calling test.
        ASSERT_TRUE(registry.OpenKey(RegistryKey + "\\Calendar", true));
        registry.WriteString("Starting Day", day);
    }

    TForm* form_ = nullptr;
    TLabel* lblStart = nullptr;
    TEdit* txtStart = nullptr;
};

// Text of the row the list has selected, which the picker sets on opening from the box's time.
std::string Chosen(TListBox* list) { return list->Items()->Strings(list->ItemIndex()); }

TEST_F(PickersTest, TheTimePickerOpensOnTheBoxsTimeInItsFiveMinuteSteps)
{
    // Each case gives the box's text, the time the picker must show, and whether the hour list
    // must be scrolled so hour 08 is its top row.
    struct Case {
        const char* box;
        const char* shown;
        bool eightOnTop;
    };
    // Empty or unreadable text falls back to 08:00 with 08 scrolled to the top; "09:07" becomes
    // 09:00 because 07 is not a five-minute step; "9" reads as hour 9; "99:10" keeps the minutes
    // 10 but the impossible hour falls back to 08.
    const Case cases[] = {
        {"", "08:00", true},     {"ab:cd", "08:00", true}, {"09:07", "09:00", false}, {"14:35", "14:35", false},
        {"9", "09:00", false},   {"99:10", "08:10", true}, {"23:55", "23:55", false},
    };
    for (const Case& c : cases) {
        txtStart->SetText(c.box);
        Pick<TfrmSelTime>("frmSelTime", [&](TfrmSelTime& picker) {
            EXPECT_EQ(picker.Caption(), "Select Time");
            EXPECT_EQ(picker.lstHour->Items()->Count(), 24);
            // Twelve minute rows, one for each five-minute step of the hour.
            EXPECT_EQ(picker.lstMins->Items()->Count(), 12);
            EXPECT_EQ(picker.lblSelected->Caption(), c.shown) << c.box;
            EXPECT_EQ(Chosen(picker.lstHour) + ":" + Chosen(picker.lstMins), c.shown) << c.box;
            if (c.eightOnTop) {
                EXPECT_EQ(picker.lstHour->TopIndex(), 8) << c.box;
            }
            // Cancel must leave both the box's text and the label's red unchanged, which the two
            // checks after the picker closes confirm.
            FormTest::Click(*picker.cmdCancel);
        });
        EXPECT_EQ(txtStart->Text(), c.box);
        EXPECT_EQ(lblStart->Font()->Color(), clRed);
    }
}

TEST_F(PickersTest, ATimeChosenInTheListsIsWrittenBackAndTheLabelIsNoLongerRed)
{
    txtStart->SetText("10:15");
    Pick<TfrmSelTime>("frmSelTime", [](TfrmSelTime& picker) {
        // The row is selected in code and then clicked at its own top-left corner, so the click
        // lands on row 16 and lblSelected shows hour 16 with the minutes 15 kept from the box.
        picker.lstHour->SetItemIndex(16);
        FormTest::Click(*picker.lstHour, picker.lstHour->ItemRect(picker.lstHour->ItemIndex()).TopLeft());
        EXPECT_EQ(picker.lblSelected->Caption(), "16:15");
        // Row 6 of the minutes list is 30 (6 × 5); a double click just inside that row selects it
        // and accepts at once, writing 16:30 without pressing Select.
        const TRect half = picker.lstMins->ItemRect(6);
        FormTest::DoubleClick(*picker.lstMins, Point(half.Left + 5, half.Top + 3));
    });
    EXPECT_EQ(txtStart->Text(), "16:30");
    // A choice turns the target label from red to clWindowText.
    EXPECT_EQ(lblStart->Font()->Color(), clWindowText);

    // Without a box to fill nothing is written; the picker closes all the same.
    PickerTargetEdit = nullptr;
    PickerTargetLabel = nullptr;
    // With both targets cleared, Select still closes the picker, and the box keeps 16:30 because
    // the picker has nothing to write to.
    Pick<TfrmSelTime>("frmSelTime", [](TfrmSelTime& picker) { FormTest::Click(*picker.cmdSelect); });
    EXPECT_EQ(txtStart->Text(), "16:30");
}

TEST_F(PickersTest, TheCalendarsFirstColumnIsTheUsersStartingDay)
{
    struct Case {
        const char* registry;  // nullptr: no value
        TCalDayOfWeek first;
    };
    // With no registry value the calendar starts on Monday, a day's name sets that column, and a
    // name that is no day gives dowLocaleDefault.
    const Case cases[] = {
        {nullptr, dowMonday}, {"Sunday", dowSunday}, {"Wednesday", dowWednesday}, {"Someday", dowLocaleDefault}};
    for (const Case& c : cases) {
        // A value is written only when the case gives one and is never removed, so the nullptr
        // case must stay first, before any other case has stored a day.
        if (c.registry) SetStartingDay(c.registry);
        Pick<TfrmCalendar>("frmCalendar", [&](TfrmCalendar& picker) {
            EXPECT_EQ(picker.mntCalendar->FirstDayOfWeek(), c.first) << (c.registry ? c.registry : "none");
            FormTest::Click(*picker.cmdCancel);
        });
    }
}

TEST_F(PickersTest, TheCalendarOpensOnTheBoxsDateOrToday)
{
    struct Case {
        const char* box;
        int month, year;
        TDateTime date;
    };
    // "31/02/2001" names no real day, so the calendar falls back to today, the test clock's 5
    // January 2026, exactly as it does for an empty box.
    const Case cases[] = {
        {"15/03/2001", 3, 2001, EncodeDate(2001, 3, 15)},
        {"31/02/2001", 1, 2026, EncodeDate(2026, 1, 5)},  // no such day: today
        {"", 1, 2026, EncodeDate(2026, 1, 5)},
    };
    for (const Case& c : cases) {
        txtStart->SetText(c.box);
        Pick<TfrmCalendar>("frmCalendar", [&](TfrmCalendar& picker) {
            EXPECT_EQ(picker.ShownMonth, c.month) << c.box;
            EXPECT_EQ(picker.panYear->Caption(), std::to_string(c.year)) << c.box;
            EXPECT_EQ(picker.mntCalendar->Date(), c.date) << c.box;
            // panMonths holds the twelve month panels, index 0 for January; only the shown month's
            // panel is aqua and the other eleven are white.
            for (int m = 1; m <= 12; ++m)
                EXPECT_EQ(picker.panMonths[m - 1]->Color(), m == c.month ? clAqua : clWhite) << c.box << " " << m;
            // The calendar's own today marker stays off whatever date is shown.
            EXPECT_FALSE(picker.mntCalendar->ShowToday());
            FormTest::Click(*picker.cmdCancel);
        });
    }
}

TEST_F(PickersTest, TheMonthAndYearButtonsMoveTheCalendar)
{
    txtStart->SetText("20/01/2001");
    Pick<TfrmCalendar>("frmCalendar", [](TfrmCalendar& picker) {
        // From January 2001, Prev wraps to December of the year before and shows the 1st of that
        // month, not the 20th taken from the box.
        FormTest::Click(*picker.cmdPrev);
        EXPECT_EQ(picker.ShownMonth, 12);
        EXPECT_EQ(picker.panYear->Caption(), "2000");
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2000, 12, 1));
        // Next wraps forward again from December 2000 to January 2001.
        FormTest::Click(*picker.cmdNext);
        EXPECT_EQ(picker.ShownMonth, 1);
        EXPECT_EQ(picker.panYear->Caption(), "2001");
        FormTest::Click(*picker.cmdNext);
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2001, 2, 1));
        // NextYear keeps the shown month, February, and moves from 2001 to 2002, still on the 1st.
        FormTest::Click(*picker.cmdNextYear);
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2002, 2, 1));

        // The year stops at 1800 and 3000.
        picker.panYear->SetCaption("1801");
        FormTest::Click(*picker.cmdPrevYear);
        FormTest::Click(*picker.cmdPrevYear);
        EXPECT_EQ(picker.panYear->Caption(), "1800");
        picker.panYear->SetCaption("2999");
        FormTest::Click(*picker.cmdNextYear);
        FormTest::Click(*picker.cmdNextYear);
        EXPECT_EQ(picker.panYear->Caption(), "3000");

        // A month of the current year shows its 1st day; the current month shows today.
        picker.panYear->SetCaption("2026");
        // panMonths[5] is June; in the current year 2026 it shows 1 June and becomes the only aqua
        // panel, while February's stays white.
        FormTest::Click(*picker.panMonths[5]);
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2026, 6, 1));
        EXPECT_EQ(picker.panMonths[5]->Color(), clAqua);
        EXPECT_EQ(picker.panMonths[1]->Color(), clWhite);
        // January 2026 is the current month, so its panel shows today, the 5th, rather than the
        // 1st.
        FormTest::Click(*picker.panMonths[0]);
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2026, 1, 5));

        picker.panYear->SetCaption("1999");
        // From 1999, cmdWeekJump brings back today's year, month and date all together.
        FormTest::Click(*picker.cmdWeekJump);
        EXPECT_EQ(picker.panYear->Caption(), "2026");
        EXPECT_EQ(picker.ShownMonth, 1);
        EXPECT_EQ(picker.mntCalendar->Date(), EncodeDate(2026, 1, 5));
        FormTest::Click(*picker.cmdCancel);
    });
    // Cancel, even after all these moves, leaves the box's original date untouched.
    EXPECT_EQ(txtStart->Text(), "20/01/2001");
}

TEST_F(PickersTest, TheChosenDateIsWrittenInTheProgramsFormat)
{
    // Runs day-first and then month-first; the box is read and written in whichever format
    // SetDateFormat sets, so "15/03/2001" and "03/15/2001" both open on March.
    for (bool monthFirst : {false, true}) {
        SetDateFormat(monthFirst ? "MM/dd/yyyy" : "dd/MM/yyyy");
        txtStart->SetText(monthFirst ? "03/15/2001" : "15/03/2001");
        // Set red again for each round so that each round's reset to clWindowText is seen on its
        // own.
        lblStart->Font()->SetColor(clRed);
        Pick<TfrmCalendar>("frmCalendar", [&](TfrmCalendar& picker) {
            EXPECT_EQ(picker.ShownMonth, 3) << monthFirst;
            picker.mntCalendar->SetDate(EncodeDate(2001, 3, 9));
            FormTest::Click(*picker.cmdSelect);
        });
        // 9 March 2001 is written in the current format: 09/03/2001 day-first, 03/09/2001
        // month-first.
        EXPECT_EQ(txtStart->Text(), monthFirst ? "03/09/2001" : "09/03/2001");
        EXPECT_EQ(lblStart->Font()->Color(), clWindowText);
        // After a choice the focus moves to the target box.
        EXPECT_EQ(form_->ActiveControl(), txtStart);
    }
    // A hidden placeholder box ("Dummy" in its name) is filled but does not take the focus.
    auto* other = new TEdit(form_);
    other->SetParent(form_);
    // Only the name changes; the box stays visible, yet the picker still writes to it and leaves
    // the focus on the other box.
    txtStart->SetName("txtDummyStart");
    // The focus is put on the other box first so that it can be seen to stay there.
    other->SetFocus();
    Pick<TfrmCalendar>("frmCalendar", [](TfrmCalendar& picker) { FormTest::Click(*picker.cmdSelect); });
    // Select without any change writes back the opening date, the box's own 9 March in the
    // month-first format still in force.
    EXPECT_EQ(txtStart->Text(), "03/09/2001");
    EXPECT_EQ(form_->ActiveControl(), other);
}

TEST_F(PickersTest, TheCalendarAsItShows)
{
    // Sunday as the starting day, so the saved picture shows a Sunday first column.
    SetStartingDay("Sunday");
    txtStart->SetText("15/03/2001");
    Pick<TfrmCalendar>("frmCalendar", [](TfrmCalendar& picker) {
        // The shadow shape sits 8 pixels right of the calendar and is 4 narrower, and the month
        // buttons stand at 5 and 164 from the calendar's left edge.
        EXPECT_EQ(picker.shpShadow->Left(), picker.mntCalendar->Left() + 8);
        EXPECT_EQ(picker.shpShadow->Width(), picker.mntCalendar->Width() - 4);
        EXPECT_EQ(picker.cmdPrev->Left(), picker.mntCalendar->Left() + 5);
        EXPECT_EQ(picker.cmdNext->Left(), picker.mntCalendar->Left() + 164);
        // The picture is written to the test folder; nothing here compares it against anything.
        FormTest::SavePicture(picker, TestWorld::Path("Calendar.png"));
        FormTest::Click(*picker.cmdCancel);
    });
    txtStart->SetText("09:07");
    Pick<TfrmSelTime>("frmSelTime", [](TfrmSelTime& picker) {
        FormTest::SavePicture(picker, TestWorld::Path("SelectTime.png"));
        FormTest::Click(*picker.cmdCancel);
    });
}

}  // namespace
