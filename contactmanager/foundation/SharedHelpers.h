// Helpers of the shared services that several modules call: week and weekday arithmetic, the
// Diary window's exclusion test, copying a community's diary access to a new member, the main
// toolbar's module buttons by the user's rights, and two text and list helpers.
#pragma once

#include <string>

#include "rtl/Clock.h"

class TStrings;

// Whole days since 1 January of the date's year, divided by 7, plus 1: 1 to 7 January are week 1,
// 31 December is week 53.
int WeekOfYear(TDateTime date);
// 1 Monday .. 7 Sunday.
int DayOfWeekMon(TDateTime date);
// The Sunday on or before the date (which = "Start"), else the Saturday on or after it; date texts
// in the short date format.
std::string WeekBoundary(const std::string& which, const std::string& dateText);

// Whether the open Diary window's exclusion list (NeighbourWindows.h) holds the occurrence of the
// recurring item on that date (display text); false when no Diary window is open.
bool DiaryIsExcludedDate(int recurrHeadId, const std::string& dateText);

// Run after the user joined the community: gives him, to each diary whose owner granted the
// community access, the access that owner gave the community (never to his own diary).
void CopyCommunityDiaryAccess(int communityId, int userId);

// Shows or hides the main window's module buttons by the rights strings: a right "N" hides its
// button. Does nothing before the main window exists.
void ApplyToolbarRights();

// The text without any occurrence of the character.
std::string StripChar(const std::string& text, char c);

// Appends the text to the items unless one of them equals it without regard to case; the items
// are not sorted again.
void AddItemIfMissing(TStrings& items, const std::string& text);
