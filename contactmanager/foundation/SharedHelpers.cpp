// The shared helpers of SharedHelpers.h.
#include "foundation/SharedHelpers.h"

#include <cmath>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/NeighbourWindows.h"
#include "rtl/DateTime.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/Form.h"

// For example, 8 January is 7 whole days in, so week 2. 31 December is day 364 or 365, and either
// gives week 53.
int WeekOfYear(TDateTime date)
{
    int year, month, day;
    DecodeDate(date, year, month, day);
    // DateOf drops the time of day, so an evening time does not add a fraction that could push the
    // count into the next day.
    const int days = static_cast<int>(std::floor(DateOf(date) - EncodeDate(year, 1, 1)));
    return days / 7 + 1;
}

// DayOfWeek counts 1 Sunday to 7 Saturday. Sunday gives (1+5)%7+1 = 7, and Monday gives (2+5)%7+1
// = 1.
int DayOfWeekMon(TDateTime date) { return (DayOfWeek(date) + 5) % 7 + 1; }

// Moves one day at a time, so at most six steps. Only the exact text "Start" goes back; any other
// value goes forward to Saturday.
std::string WeekBoundary(const std::string& which, const std::string& dateText)
{
    TDateTime date = StrToDate(dateText);
    if (which == "Start")
        while (DayOfWeek(date) != 1) date -= 1;
    else
        while (DayOfWeek(date) != 7) date += 1;
    return DateToStr(date);
}

// An entry matches when its first ten characters equal the date text and the number taken from
// position 11 on equals the recurring item's id. A tail that is not a number reads as 0 and so
// never matches a real id.
bool DiaryIsExcludedDate(int recurrHeadId, const std::string& dateText)
{
    const TStrings* exclusions = NeighbourWindows.DiaryExcludedOccurrences;
    if (!exclusions) return false;
    for (int i = 0; i < exclusions->Count(); ++i) {
        const std::string& entry = (*exclusions)[i];
        if (LeftStr(entry, 10) == dateText && StrToIntDef(MidStr(entry, 11, -1), 0) == recurrHeadId) return true;
    }
    return false;
}

// Each row read gives one Diary_Access row for the new member, with the same access values and
// Record_Type "U". Rows already present are not checked for.
void CopyCommunityDiaryAccess(int communityId, int userId)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Distinct(User_Detail_ID),  Diary_Access, Diary_Access_Number");
    query.SQL.Add("From Diary_Access");
    query.SQL.Add("Where Community_ID = " + IntToStr(communityId));
    query.Open();
    for (; !query.Eof(); query.Next()) {
        const int owner = NullToInt(query.FieldByName("User_Detail_ID").Value());
        if (owner == userId) continue;
        // The field list is shared state used by InsertRecord, so it is cleared before each row to
        // stop the previous row's fields from carrying over.
        ClearFieldList();
        AddNumField("User_Detail_ID", owner);
        AddNumField("Diary_For_ID", userId);
        AddNumField("Community_ID", communityId);
        AddStrField("Diary_Access", NullToStr(query.FieldByName("Diary_Access").Value()));
        AddNumField("Diary_Access_Number", NullToInt(query.FieldByName("Diary_Access_Number").Value()));
        AddStrField("Record_Type", "U");
        InsertRecord("Diary_Access");
    }
}

// The Tasks button follows the diary right. Bulletins are shown whatever the rights. A name that
// finds no control is skipped.
void ApplyToolbarRights()
{
    TCustomForm* main = Application->MainForm();
    if (!main) return;
    const std::pair<const char*, const std::string*> buttons[] = {
        {"spdDiary", &RightDiary},       {"spdTasks", &RightDiary},    {"spdContacts", &RightContacts},
        {"spdPlanner", &RightPlanner},   {"spdMeeting", &RightMeetings}, {"spdAlerts", &RightAlerts},
        {"spdMail", &RightEmail},        {"spdWeb", &RightWeb},
    };
    for (const auto& [name, right] : buttons)
        if (auto* button = dynamic_cast<TControl*>(main->FindComponent(name))) button->SetVisible(*right != "N");
    if (auto* bulletins = dynamic_cast<TControl*>(main->FindComponent("spdBulletins"))) bulletins->SetVisible(true);
}

std::string StripChar(const std::string& text, char c)
{
    std::string rest = text;
    // std::erase removes every occurrence, not only the first.
    std::erase(rest, c);
    return rest;
}

// Compares upper-cased copies one by one, so the cost grows with the number of items.
void AddItemIfMissing(TStrings& items, const std::string& text)
{
    const std::string wanted = AnsiUpperCase(text);
    for (int i = 0; i < items.Count(); ++i)
        if (AnsiUpperCase(items[i]) == wanted) return;
    items.Add(text);
}
