// How values pass between the program and the columns of a database. Dates and times are stored as
// day counts with the time as fraction (the program's TDateTime), so that they sort and compare as
// dates; Booleans as 1 and 0. What the program writes into a date column is often display text; it
// is read here in the process's date order (FormatSettings), year first ("2001/02/03"), with an
// optional time, or as a bare time ("09:30").
#pragma once

#include <string_view>

#include "bde/FieldType.h"
#include "rtl/Variant.h"

namespace bde {

// Reads display text for a date, time or date-time column: blank text is false with `isNull` set.
// Separators "/", "-" and "." are all taken as date separators.
bool ParseDisplayDate(std::string_view text, TDateTime& value, bool& isNull);
// Reads the text between the # signs of a date literal: month first ("02/03/2001", also with "-"),
// or year first ("2001-02-03"), with an optional time ("09:30", "09:30:15"); or a time alone.
bool ParseDateLiteral(std::string_view text, TDateTime& value);

// The value a field of `type` holds after the program assigned `value`: text is read as a number, a
// Boolean or a date as the field's kind asks, empty text clears a field that is not text. Raises
// EConvertError for text that the kind cannot read.
Variant ToFieldValue(TFieldType type, const Variant& value);

}  // namespace bde
