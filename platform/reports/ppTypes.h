// The report engine's shared vocabulary: the data types of pipeline fields, the error a report
// raises, and the measures every report uses. A report is laid out in millimetres (positions,
// sizes, margins) with font sizes and line weights in points; each output device converts at the
// last moment, so a page looks the same in the preview, on paper and in a PDF file.
#pragma once

#include "rtl/Exceptions.h"

// The kinds of value a pipeline field holds; GetFieldValue answers a value of the field's kind.
enum TppDataType {
    dtString,
    dtInteger,
    dtLongint,
    dtDouble,
    dtBoolean,
    dtDate,
    dtTime,
    dtDateTime,
    dtMemo,
};

// A report that cannot be loaded or run: a template file missing or malformed, a pipeline or a
// database it names that does not exist.
class EReportError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double PointsPerInch = 72.0;
