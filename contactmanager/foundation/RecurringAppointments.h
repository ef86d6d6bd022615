// The recurring items of the diary as the database holds them: a head row in Recurr_Head with one
// rule row in Recurr_Day, Recurr_Week, Recurr_Month or Recurr_Year, and a Not_Recurring_On row for
// every occurrence the user deleted. Nothing stores the occurrences; these routines read the rows,
// walk them with RecurrencePattern (RecurrencePattern.h) and leave out the deleted dates.
//
// The meeting slot finder calls ExpandRecurringAppointments once per person and day and reads the
// busy times from RecurringOccurrences; the diary slot search loads its rows itself and calls the
// six rule walks; the reminder list asks ListRecurringOccurrences for today's occurrences; the diary
// printout writes rules out with RecurrenceRuleText. Errors of the database, and a day rule that is
// no number, reach the caller with the lists partly filled; none of the routines shows a message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/RecurrencePattern.h"
#include "rtl/Variant.h"

class TDataSet;

// One rule row, with its columns as stored (Null numbers 0, Null texts empty, Null flags false).
struct RecurrenceRuleRow {
    char Table = 'D';  // 'D' Recurr_Day, 'W' Recurr_Week, 'M' Recurr_Month, 'Y' Recurr_Year
    // Recurr_Day
    bool EveryWeekday = false;
    int RecurrDays = 0;
    // Recurr_Week
    int RecurrWeeks = 0;
    std::array<bool, 7> Weekdays{};  // Monday .. Sunday
    // Recurr_Month: day RecurrDay of every RecurrMonth months, or when RecurrDay is 0 the Period
    // Frequency of every NoMonths months
    int RecurrDay = 0;
    int RecurrMonth = 0;
    int NoMonths = 0;
    // Recurr_Month and Recurr_Year
    std::string Period;
    std::string Frequency;
    // Recurr_Year: day EveryMonthDay of EveryMonth, or when EveryMonth is empty the Period
    // Frequency of Month
    std::string EveryMonth;
    int EveryMonthDay = 0;
    std::string Month;
};

// The rule columns of the current row of a query over the given rule table.
RecurrenceRuleRow ReadRecurrenceRuleRow(TDataSet& row, char table);
// The walk of a rule row, with the inputs the expansion gives each rule form.
RecurrencePattern PatternOf(const RecurrenceRuleRow& rule);

// The pattern text of a rule for the diary printout ("Every 2 Week(s) On Monday, Thursday",
// " Day 31 Of Every 1 Month(s)"), followed by its end: ", No End Date" when neverEnd, ", End After
// N Occurence(s)" when endAfterOccurrences is not 0, ", End On " and the date when endDateText (a
// display date) is not empty.
std::string RecurrenceRuleText(const RecurrenceRuleRow& rule, bool neverEnd, int endAfterOccurrences,
                               const std::string& endDateText);

// One occurrence of a recurring appointment.
struct RecurringOccurrence {
    int RecurrHeadId = 0;
    int Day = 0;            // a whole TDateTime day
    std::string StartTime;  // "hh:mm", empty when the head has none
    std::string EndTime;
};

// The occurrences between two display dates (inclusive) of the recurring appointments of a diary
// ("U" + User_Detail_ID or "R" + Resource_ID), with the deleted ones left out: the heads that are
// not events and not in the recycle bin, pencilled-in ones only when asked for. In the order of
// ExpandRecurringAppointments. NotRecurringList is left alone.
std::vector<RecurringOccurrence> ListRecurringOccurrences(const std::string& ownerKey, const std::string& fromDate,
                                                          const std::string& toDate, bool includePencilledIn);

// Refills NotRecurringList with the exclusions of the range (of every owner) and RecurringOccurrences
// with the busy times of the diary's recurring appointments in the range, one "hh:mmhh:mm" entry
// (start, end) per occurrence: the daily rules' first, then the weekly, monthly and yearly ones;
// within a table by start time, end time and description; each rule's in date order.
// includePencilledIn is the slot finder's "Include Pencilled-In" box.
void ExpandRecurringAppointments(const std::string& ownerKey, const std::string& fromDate, const std::string& toDate,
                                 bool includePencilledIn);

// What every rule walk is given besides the rule's own inputs. Dates are display texts; an empty
// SeriesEnd is a series without end (31 December 2100).
struct RuleWalk {
    std::string SeriesStart;
    std::string SeriesEnd;
    int EndAfterOccurrences = 0;  // N > 0: the series ends with its N-th occurrence
    std::string RangeStart;
    std::string RangeEnd;
    Variant StartTime;  // a time value or "hh:mm" text
    Variant EndTime;
    int RecurrHeadId = 0;
};

// The six rule walks: each appends one "hh:mmhh:mm" entry to RecurringOccurrences per occurrence
// in the range, in date order, leaving out the dates that NotRecurringList excludes for the head.
// dayRule: "W" or the decimal n; weekdayDigits: "1" Monday .. "7" Sunday, ascending.
void ExpandDailyRule(const RuleWalk& walk, const std::string& dayRule);
void ExpandWeeklyRule(const RuleWalk& walk, int weeks, const std::string& weekdayDigits);
void ExpandMonthlyRule(const RuleWalk& walk, int day, int months);
void ExpandMonthlyDayRule(const RuleWalk& walk, const std::string& period, const std::string& frequency, int months);
void ExpandYearlyRule(const RuleWalk& walk, const std::string& everyMonth, int day);
void ExpandYearlyDayRule(const RuleWalk& walk, const std::string& period, const std::string& frequency,
                         const std::string& month);

// Whether NotRecurringList holds the date (10 characters of display text) for the head: an entry
// whose first 10 characters are the date and whose rest, read as a number, is the head's id.
bool IsExcludedDate(int recurrHeadId, const std::string& dateText);
