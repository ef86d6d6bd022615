// TMonthCalendar: a month of days to pick one from. Setting Date runs no event; a click on a day
// picks it and runs OnClick. FirstDayOfWeek chooses the first column. OnGetMonthInfo is asked for
// the bold days of every month the calendar shows (bit n-1 for day n).
#pragma once

#include <cstdint>

#include "rtl/DateTime.h"
#include "vcl/Control.h"

enum TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault };
using TOnGetMonthInfoEvent = std::function<void(TObject* Sender, std::uint32_t Month, std::uint32_t& MonthBoldInfo)>;

class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* owner);

    TDateTime Date() const;
    void SetDate(TDateTime date);
    TCalDayOfWeek FirstDayOfWeek() const { return firstDayOfWeek_; }
    void SetFirstDayOfWeek(TCalDayOfWeek day);
    bool ShowToday() const { return showToday_; }
    void SetShowToday(bool show) { showToday_ = show; }
    bool ShowTodayCircle() const { return showTodayCircle_; }
    void SetShowTodayCircle(bool show) { showTodayCircle_ = show; }
    bool WeekNumbers() const { return weekNumbers_; }
    void SetWeekNumbers(bool show);
    // The month shown (1-12) and its year.
    int ShownMonth() const;
    int ShownYear() const;

    TOnGetMonthInfoEvent OnGetMonthInfo;

    // For the form layer.
    void UserPicked(TDateTime date);
    void MonthShown(int year, int month);

protected:
    bool TakesFocus() const override { return true; }

private:
    TCalDayOfWeek firstDayOfWeek_ = dowLocaleDefault;
    bool showToday_ = true;
    bool showTodayCircle_ = true;
    bool weekNumbers_ = false;
};
