// RecurrencePattern: the rule of a recurring diary item as its walk needs it, and the walk itself,
// which days a rule gives between two dates. This is the one definition of recurrence in Marnova:
// the diary views, the Today page, the meeting and slot searches, the clash tests, the reminder list
// and the rule editor's end-date calculation all get their days from here, never from a walk of
// their own. The database-facing routines over it are in RecurringAppointments.h.
//
// The walk is pure and keeps no state. Days are whole TDateTime days (days since 30 December 1899).
// It jumps to the first candidate the range can hold and steps by the rule's interval from there,
// so a series that began decades before the range costs no more than one that begins in it.
//
// How a series ends, for every rule form: candidates before the series' first day are skipped and
// not counted; every other candidate counts, also when it is excluded or outside the range, so
// that deleting an occurrence does not lengthen a series. With a count N above 0 the series ends
// with its N-th counted candidate; otherwise with the last candidate on or before its last day.
#pragma once

#include <string>
#include <vector>

// 31 December 2100: the last day of a series that never ends.
inline constexpr int RecurrenceHorizonDay = 73415;

// The stretch of days a series covers. FirstDay: no occurrence lies before it. Count above 0: the
// series ends with its Count-th occurrence and LastDay plays no part; otherwise it ends on LastDay.
struct RecurrenceSeries {
    int FirstDay = 0;
    int LastDay = RecurrenceHorizonDay;
    int Count = 0;
};

class RecurrencePattern {
public:
    // A rule that gives no day (a weekly rule without weekdays, an unknown month or frequency).
    RecurrencePattern() = default;

    // The six rule forms, with the rule's own inputs as the rule tables hold them. Intervals below
    // 1, which the rule editor never stores, count as 1 so that a damaged row still advances.
    //
    // "W": every Monday to Friday; otherwise the decimal n of every n days (a text that is no
    // number raises EConvertError).
    static RecurrencePattern Daily(const std::string& dayRule);
    // The weekdays ("1" Monday .. "7" Sunday, other characters ignored) of every n-th week, a week
    // running from Monday to Sunday and the first being the week of the series' first day.
    static RecurrencePattern Weekly(int weeks, const std::string& weekdayDigits);
    // Day d of every n-th month from the month of the first day, clipped to the month's length.
    static RecurrencePattern Monthly(int day, int months);
    // The Period ("First" .. "Fourth"; any other text is "Last") Frequency ("Day", "Weekday",
    // "Weekend Day" or a weekday name) of every n-th month.
    static RecurrencePattern MonthlyDay(const std::string& period, const std::string& frequency, int months);
    // Every year on day d of the month ("January" .. "December"), clipped to the month's length.
    static RecurrencePattern Yearly(const std::string& monthName, int day);
    // Every year the Period Frequency of the month.
    static RecurrencePattern YearlyDay(const std::string& period, const std::string& frequency, const std::string& monthName);

    // Appends, in ascending order, the series' occurrences from rangeFirst to rangeLast (both
    // inclusive). Exclusions are the caller's: a day left out still counted.
    void AppendDays(const RecurrenceSeries& series, int rangeFirst, int rangeLast, std::vector<int>& days) const;
    // The day of the n-th occurrence (n from 1) of a series beginning on firstDay; the rule editor
    // stores it as the end date of a series that ends after n occurrences. NoDay when there is none.
    int NthDay(int firstDay, int n) const;

    static constexpr int NoDay = 0x7fffffff;

private:
    enum class Form { None, EveryNDays, EveryWeekday, Weekly, MonthDay, MonthWeekday, YearDate, YearWeekday };

    // The forms with one candidate per step: a step of n days, or of n months (12 for a year).
    bool OneCandidatePerStep() const;
    // The candidate of step k, counted from the step that holds the first day.
    long long StepCandidate(int firstDay, long long k) const;
    // The candidate of a month form in the month year * 12 + month - 1.
    long long CandidateInMonth(long long monthIndex) const;
    long long FirstMonthIndex(int firstDay) const;

    Form form_ = Form::None;
    int interval_ = 1;
    unsigned weekdays_ = 0;  // bit 0 Monday .. bit 6 Sunday: the chosen weekdays, or those Frequency matches
    int day_ = 0;            // day of the month (day forms) or the Period 1 .. 4, 5 for "Last" (weekday forms)
    int month_ = 0;          // 1 .. 12 (yearly forms)
};
