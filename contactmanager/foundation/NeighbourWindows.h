// The windows of other modules that the foundation's routines use. The modules are built on the
// foundation, so the foundation cannot name their classes; each hook is set by the side that can:
// the main window sets ShowWebPage when it is created, and the Diary window keeps
// DiaryExcludedOccurrences pointing at its exclusion list while it exists. A hook left empty (in
// tests, or before the main window exists) opens nothing and answers "no window".
#pragma once

#include <functional>
#include <string>

class TStrings;

struct TNeighbourWindows {
    // TfrmConWebsite of the contacts module: made, its browser sent to the address, shown
    // modally until the user closes it.
    std::function<void(const std::string& address)> ShowWebPage;
    // TfrmDiary.ExcludedOccurrences of the live Diary window, or nullptr: one entry per excluded
    // occurrence, the date as 10 characters of display text followed by the decimal Recurr_Head_ID.
    const TStrings* DiaryExcludedOccurrences = nullptr;
};

inline TNeighbourWindows NeighbourWindows;
