// The date, time and number formats of the process. Conversions read them from here, never from
// the C locale; the contact manager's start-up replaces them with the formats it works in.
#pragma once

#include <array>
#include <string>

struct TFormatSettings {
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dd mmmm yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January", "February", "March",     "April",
                                               "May",     "June",     "July",      "August",
                                               "September", "October", "November", "December"};
    // Sunday first, as DayOfWeek counts.
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    // Money: the symbol, where it stands (0 "£1", 1 "1£", 2 "£ 1", 3 "1 £"), where it and the
    // sign stand for negative amounts (0 "(£1)" to 15 "(1 £)", as the original numbered them) and
    // the decimals shown.
    std::string CurrencyString = "£";
    int CurrencyFormat = 0;
    int NegCurrFormat = 1;
    int CurrencyDecimals = 2;
    // Two-digit years fall within this many years before now and the rest of the century after.
    int TwoDigitYearCenturyWindow = 50;
};

// The process's settings. Written at start-up, read everywhere.
extern TFormatSettings FormatSettings;
