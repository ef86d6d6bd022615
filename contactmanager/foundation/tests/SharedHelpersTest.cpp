// The shared helpers: week arithmetic, the Diary window's exclusion test, community diary access
// for a new member, the toolbar by the rights, and the text and list helpers.
#include <gmock/gmock.h>

#include "FoundationTest.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/NeighbourWindows.h"
#include "foundation/SharedHelpers.h"
#include "rtl/DateTime.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Form.h"

namespace {

using MarnovaTest::Rows;

// WeekOfYear counts 7-day blocks from 1 January. 1 to 7 January, up to the last moment of the 7th,
// is week 1, and the 8th is week 2. The 365th day of 2026 gives 364/7 + 1 = 53, and the 366th day
// of leap year 2024 gives 365/7 + 1 = 53 as well. DayOfWeekMon runs from Monday as 1 to Sunday as
// 7.
TEST(SharedHelpersDateTest, WeeksCountFromTheFirstOfJanuaryAndWeekdaysFromMonday)
{
    EXPECT_EQ(WeekOfYear(EncodeDate(2026, 1, 1)), 1);
    EXPECT_EQ(WeekOfYear(EncodeDate(2026, 1, 7) + 0.99), 1);
    EXPECT_EQ(WeekOfYear(EncodeDate(2026, 1, 8)), 2);
    EXPECT_EQ(WeekOfYear(EncodeDate(2026, 12, 31)), 53);
    EXPECT_EQ(WeekOfYear(EncodeDate(2024, 12, 31)), 53);
    EXPECT_EQ(DayOfWeekMon(EncodeDate(2026, 1, 5)), 1);  // a Monday
    EXPECT_EQ(DayOfWeekMon(EncodeDate(2026, 1, 10)), 6);
    EXPECT_EQ(DayOfWeekMon(EncodeDate(2026, 1, 11)), 7);
}

class SharedHelpersTest : public FoundationDatabaseTest {};

TEST_F(SharedHelpersTest, AWeekRunsFromSundayToSaturday)
{
    // Dates are dd/mm/yyyy strings. 07/01/2026 is a Wednesday, two days after the Monday above, so
    // its week is Sunday 04/01 to Saturday 10/01.
    EXPECT_EQ(WeekBoundary("Start", "07/01/2026"), "04/01/2026");
    EXPECT_EQ(WeekBoundary("End", "07/01/2026"), "10/01/2026");
    EXPECT_EQ(WeekBoundary("Start", "04/01/2026"), "04/01/2026") << "a Sunday starts its own week";
    EXPECT_EQ(WeekBoundary("End", "04/01/2026"), "10/01/2026");
    EXPECT_EQ(WeekBoundary("End", "10/01/2026"), "10/01/2026");
    // Thursday 01/01/2026 starts its week in the previous year.
    EXPECT_EQ(WeekBoundary("Start", "01/01/2026"), "28/12/2025");
}

TEST_F(SharedHelpersTest, TheDiarysExclusionListIsMatchedByDateAndHead)
{
    EXPECT_FALSE(DiaryIsExcludedDate(12, "05/01/2026")) << "no Diary window";
    TStringList exclusions;
    // Each entry is the date string followed at once by the head number, with no separator between
    // them.
    exclusions.Add("05/01/2026" + std::string("12"));
    exclusions.Add("06/01/2026" + std::string("7"));
    NeighbourWindows.DiaryExcludedOccurrences = &exclusions;
    EXPECT_TRUE(DiaryIsExcludedDate(12, "05/01/2026"));
    EXPECT_TRUE(DiaryIsExcludedDate(7, "06/01/2026"));
    EXPECT_FALSE(DiaryIsExcludedDate(1, "05/01/2026")) << "the date matches, the head does not";
    EXPECT_FALSE(DiaryIsExcludedDate(12, "06/01/2026"));
    // This resets the shared windows record so that it no longer points at the local list once the
    // test ends.
    NeighbourWindows = {};
}

TEST_F(SharedHelpersTest, ANewMemberGetsTheAccessThatOwnersGaveTheCommunity)
{
    const auto grant = [](int owner, int forId, int community, const char* letter, int number) {
        ClearFieldList();
        AddNumField("User_Detail_ID", owner);
        AddNumField("Diary_For_ID", forId);
        AddNumField("Community_ID", community);
        AddStrField("Diary_Access", letter);
        AddNumField("Diary_Access_Number", number);
        AddStrField("Record_Type", "U");
        ASSERT_TRUE(InsertRecord("Diary_Access"));
    };
    // Owners 5 and 6 granted community 2 access, each row once per member it reached.
    grant(5, 10, 2, "E", 4);
    grant(5, 11, 2, "E", 4);
    grant(6, 10, 2, "V", 2);
    grant(9, 10, 3, "D", 5);
    // Community 4 has no grants, so the copy adds nothing and the table keeps its four rows.
    CopyCommunityDiaryAccess(4, 12);
    EXPECT_EQ(CountRecords("Diary_Access", ""), 4) << "a community without grants gives nothing";
    CopyCommunityDiaryAccess(2, 12);
    // Owner 5 has two community-2 rows, for members 10 and 11, yet member 12 gets one row per
    // owner. Each row keeps the owner's letter, number and record type, and owner 9's grant to
    // community 3 is not copied.
    EXPECT_EQ(Rows("Select User_Detail_ID, Diary_Access, Diary_Access_Number, Record_Type From Diary_Access "
                   "Where Diary_For_ID = 12 And Community_ID = 2 Order By User_Detail_ID"),
              "5|E|4|U;6|V|2|U");
    // A member who granted the community access himself gets no row to his own diary.
    CopyCommunityDiaryAccess(2, 6);
    // Member 6 is himself an owner of community 2, so only owner 5's grant is copied to his diary.
    EXPECT_EQ(Rows("Select User_Detail_ID From Diary_Access Where Diary_For_ID = 6"), "5");
}

TEST_F(SharedHelpersTest, TheModuleButtonsFollowTheRights)
{
    // Called before any main window exists, the function must do nothing rather than fail.
    ApplyToolbarRights();  // no main window yet: nothing to do
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetName("frmMain");
    const char* names[] = {"spdToday", "spdDiary", "spdTasks", "spdContacts", "spdPlanner", "spdMeeting",
                           "spdAlerts", "spdMail", "spdWeb", "spdBulletins", "spdConfig"};
    for (const char* name : names) {
        auto* button = new TButton(main);
        button->SetName(name);
        button->SetParent(main);
        // spdBulletins starts hidden and is expected visible afterwards, so the function sets
        // visibility both ways instead of only hiding buttons.
        button->SetVisible(std::string(name) != "spdBulletins");
    }
    RightDiary = "N";
    RightContacts = "";  // the module without letters is still offered
    RightPlanner = "PEAV";
    RightMeetings = "Y";
    RightAlerts = "N";
    RightEmail = "YS";
    RightWeb = "N";
    ApplyToolbarRights();
    std::string shown;
    for (const char* name : names)
        if (static_cast<TControl*>(main->FindComponent(name))->Visible()) shown += std::string(name) + " ";
    // Diary, Alerts and Web are "N" and their buttons hide. Contacts, with an empty string, still
    // shows, and so does Mail with "YS".
    EXPECT_EQ(shown, "spdToday spdContacts spdPlanner spdMeeting spdMail spdBulletins spdConfig ");
}

TEST(SharedHelpersTextTest, StripCharAndAddItemIfMissing)
{
    // Every "&" goes, both of "&&" included, which leaves the two spaces.
    EXPECT_EQ(StripChar("&File && &Edit", '&'), "File  Edit");
    EXPECT_EQ(StripChar("", '&'), "");
    TStringList items;
    AddItemIfMissing(items, "Board Room");
    AddItemIfMissing(items, "BOARD ROOM");
    AddItemIfMissing(items, "Café");
    AddItemIfMissing(items, "CAFÉ");
    AddItemIfMissing(items, "Annex");
    // The upper-case repeats, "É" against "é" among them, count as already present, so only three
    // items are kept.
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items[0], "Board Room");
    EXPECT_EQ(items[2], "Annex") << "appended, not sorted";
}

}  // namespace
