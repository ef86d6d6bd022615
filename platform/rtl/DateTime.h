// TDateTime: days since 30 December 1899 in the whole part, the time of day as the fraction, so that
// date arithmetic gives what the original gave. Before day 0 the whole part counts days back and
// the fraction is the time of that day as an absolute value (-1.25 is 29 December 1899, 06:00).
// Encoding, decoding, formatting and parsing in the process's format settings (FormatSettings);
// invalid values and text raise EConvertError.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/Clock.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

// TDateTime itself is declared with the clock, which hands it out.

constexpr double HoursPerDay = 24;
constexpr double MinsPerDay = 24 * 60;
constexpr double SecsPerDay = 24 * 60 * 60;
constexpr double MSecsPerDay = SecsPerDay * 1000;

// Years 1 to 9999.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

// From the process clock (rtl/Clock.h), which tests set.
TDateTime Now();
TDateTime Date();
TDateTime Time();

int DayOfWeek(TDateTime value);  // 1 = Sunday .. 7 = Saturday
// The same day `months` later or earlier (clipped to the month's last day), the time kept.
TDateTime IncMonth(TDateTime value, int months = 1);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
TDateTime DateOf(TDateTime value);  // the date part alone
TDateTime TimeOf(TDateTime value);  // the time part alone

// The original's pattern letters; see DateFormat.cpp. An empty format is "c".
std::string FormatDateTime(const std::string& format, TDateTime value);
std::string DateToStr(TDateTime value);      // ShortDateFormat
std::string TimeToStr(TDateTime value);      // LongTimeFormat
std::string DateTimeToStr(TDateTime value);  // the date, and the time unless it is midnight

// In the order of ShortDateFormat with DateSeparator; see DateParse.cpp. Bad text raises
// EConvertError: "<text>" is not a valid date (time, date and time).
TDateTime StrToDate(const std::string& text);
TDateTime StrToTime(const std::string& text);
TDateTime StrToDateTime(const std::string& text);
bool TryStrToDate(const std::string& text, TDateTime& result);
bool TryStrToTime(const std::string& text, TDateTime& result);
bool TryStrToDateTime(const std::string& text, TDateTime& result);
