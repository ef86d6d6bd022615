// Report printing support: the two ways printouts get their rows. Either the rows are copied into
// the workstation's reports database first (ClearReportTable, then FillReportTable once per row of
// the caller's query) and a report template reads them there, or a report's just-in-time pipeline
// reads a string grid of the screen through GetGridFieldValue. The copy masks private items that
// the current user may not see: their description prints as "Private".
//
// The preview window the engine shows every report of the program in is TfrmPreview
// (frmPreview.h).
#pragma once

#include <string>

#include "reports/ppTypes.h"
#include "rtl/Variant.h"

class TDataSet;
class TStringGrid;

// "Delete From " + table on the database "Reports": every row.
void ClearReportTable(const std::string& table);

// Appends to the reports database's table one row copied from the current row of `source`: every
// field the table has of the same name and that is not Null. A private task of another user, and a
// private diary item the user may not see, get the description "Private". Diary rows get their
// Diary_Type ("E" and "R" stay, anything else becomes "A") and Diary_For (the owner's full name);
// activity rows the names of their company and category (the source's Company_Name and CateDesc).
void FillReportTable(const std::string& table, TDataSet& source);

// The value a grid pipeline answers for `fieldName` of the record `row`: the cell of the column
// whose title (row 0) is the field name, without regard to case ("Error" as the cell's text when no
// title is), converted by the data type: integer and long integer types give a whole number, the
// double type a number read with "." as decimal separator whatever the system's (an empty or
// unreadable cell gives 0 for both), other types the text. A row below 0 or beyond the grid's row
// count gives Null; the row just beyond the last reads as an empty cell.
Variant GetGridFieldValue(TStringGrid* grid, int row, const std::string& fieldName, TppDataType dataType);
// The same, under the name the diary's printouts call it by.
Variant GetGridCellValue(TStringGrid* grid, int row, const std::string& fieldName, TppDataType dataType);
