// Inside the run-time library: a TDateTime taken apart once, for decoding, formatting and the
// day of the week, so that all of them agree on how the milliseconds round; and putting a date
// and a time back together the way the original did for dates before 1900.
#pragma once

#include <cstdint>

#include "rtl/Clock.h"

namespace DateTimeParts {

struct Parts {
    std::int64_t day = 0;  // whole days from 30 December 1899
    int year = 0, month = 0, dayOfMonth = 0;  // all 0 before year 1 and for values that are no date
    int dayOfWeek = 0;  // 1 = Sunday
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

Parts Split(TDateTime value);
// The day of `date` with the time of day of `time`; before day 0 the time is subtracted.
TDateTime Compose(TDateTime date, TDateTime time);
// The year of the clock's date, for parsing dates without a year or with two digits.
int CurrentYear();

}  // namespace DateTimeParts
