// TFieldEntry: one column of a pending write. The forms fill the field list (Globals.h) with these
// through the Add routines of DatabaseRoutines.h, and InsertRecord or UpdateRecord write them.
#pragma once

#include <string>

struct TFieldEntry {
    // The column's name in the table.
    std::string FieldName;
    // The value as text: a string or date exactly as the user typed it, a number in the form
    // AddNumField writes ("3.5", "10000"), "T" or "F" for a Boolean, empty for Null.
    std::string Value;
    // "S" string, "D" date, "N" number, "B" Boolean, "NULL" set to Null.
    std::string Kind;
};
