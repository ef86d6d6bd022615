// The kinds of field the database layer knows, and how a column's declared type maps onto them.
// The contact manager's tables declare their columns with the Access kinds (TEXT, INTEGER, DOUBLE,
// YESNO, DATE, TIME, DATETIME, COUNTER); the layer reads the declarations from the database itself,
// so that the schema file is all it needs to know.
#pragma once

#include <string_view>

enum TFieldType {
    ftUnknown,
    ftString,
    ftInteger,
    ftFloat,
    ftBoolean,
    ftDate,
    ftTime,
    ftDateTime,
    ftBlob,
};

// The field kind of a declared column type, without regard to case and to a size in brackets
// ("TEXT(50)"); ftUnknown for a declaration the layer does not know (the stored values then speak
// for themselves).
TFieldType FieldTypeOfDeclared(std::string_view declaredType);

inline bool IsDateTimeType(TFieldType type) { return type == ftDate || type == ftTime || type == ftDateTime; }
