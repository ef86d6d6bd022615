// TfrmCalendar: the date picker beside every date box. Set PickerTargetEdit (and PickerTargetLabel,
// or leave it unset) and show the picker modally; it opens on the box's date (today when the box
// holds no valid date), with the week starting on the user's day (registry "Calendar", "Starting
// Day"), and writes the chosen date back into the box in the program's date format. Twelve month
// panels and the year between its arrows choose the month shown.
#pragma once

#include <array>

#include "vcl/Form.h"

class TButton;
class TMonthCalendar;
class TPanel;
class TShape;

class TfrmCalendar : public TForm {
public:
    explicit TfrmCalendar(TComponent* owner);

    std::array<TPanel*, 12> panMonths;  // pan1 .. pan12
    TButton* cmdPrevYear;
    TPanel* panYear;
    TButton* cmdNextYear;
    TPanel* panCalendar;
    TShape* shpShadow;
    TMonthCalendar* mntCalendar;
    TButton* cmdPrev;
    TButton* cmdNext;
    TButton* cmdSelect;
    TButton* cmdWeekJump;
    TButton* cmdCancel;
    // The month highlighted, 1 to 12; the year shown is panYear's caption.
    int ShownMonth = 1;

    void FormShow(TObject* Sender);
    void MonthClick(TObject* Sender);
    void UpdateCalendar();
    void cmdPrevClick(TObject* Sender);
    void cmdNextClick(TObject* Sender);
    void cmdPrevYearClick(TObject* Sender);
    void cmdNextYearClick(TObject* Sender);
    void cmdWeekJumpClick(TObject* Sender);
    void cmdSelectClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
    void mntCalendarDblClick(TObject* Sender);

private:
    int ShownYear() const;
    void SetShownYear(int year);
};
