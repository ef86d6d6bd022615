// The routines through which every Marnova form reads and writes the shared database; there is no
// central data layer. Each routine makes its own query on a named database (DatabaseName, "Main",
// or "Reports"), runs it and frees it before it returns, also when the statement fails.
//
// Writes go through the field list (Globals.h): clear it, add one entry per column, then call
// InsertRecord or UpdateRecord, which add the audit columns (Created_By, Created_Date,
// Created_Time, Updated_By, LastUpdated_Date, LastUpdated_Time) themselves. The values are handed
// to the database as values, never pasted into the statement, so a text is stored exactly as it
// was typed. A failed write shows the warning "Problem Writing Details, Please Check What You Are
// Trying To Update" and returns false, and the table stays as it was; under the SUPERVISOR login
// the database's own error is raised instead, for the general error display.
//
// Reads take SQL text in the Access dialect; a condition is a Where clause without the word Where.
// They have no error handling of their own: a failure reaches the caller.
#pragma once

#include <string>

#include "rtl/Variant.h"

class TDataSet;
class TDataSource;
class TStrings;

// ---- The field list of the main database ----
void ClearFieldList();
// A text, stored exactly as given.
void AddStrField(const std::string& name, const std::string& value);
// A fixed-point amount with four decimals (whole numbers, ids and counts included).
void AddNumField(const std::string& name, double amount);
void AddBoolField(const std::string& name, bool flag);
// A date as display text in the program's date format.
void AddDateField(const std::string& name, const std::string& text);
void AddNullField(const std::string& name);

// ---- Writes ----
// One new row from the field list. Neither write clears the list.
bool InsertRecord(const std::string& table);
// InsertRecord into a table whose unique index keeps one row per key: a row that would repeat a
// key is not written and gives Duplicate, with nothing shown (so a caller can tell that another
// workstation got there first); every other failure is reported as InsertRecord reports it.
enum class TInsertOutcome { Inserted, Duplicate, Failed };
TInsertOutcome InsertUniqueRecord(const std::string& table);
// The rows matching the condition (every row when it is empty), all or none of them.
bool UpdateRecord(const std::string& table, const std::string& condition);
// "Delete From " + table, with "Where " + condition when the condition is not empty.
void DeleteRecords(const std::string& table, const std::string& condition);
// The key that the last insert on the calling thread gave its row in the main database. A caller
// that needs the key of the row it has just inserted reads it here: unlike GetMaxKey, another
// workstation's insert cannot overtake it.
int GetLastInsertKey();

// ---- Reads of the main database ----
// The first row's value of `field`; no row gives the empty text, 0 or false.
std::string LookupStr(const std::string& field, const std::string& table, const std::string& condition);
int LookupInt(const std::string& field, const std::string& table, const std::string& condition);
bool LookupBool(const std::string& field, const std::string& table, const std::string& condition);
int CountRecords(const std::string& table, const std::string& condition);
// The largest key of the table; 0 for an empty table.
int GetMaxKey(const std::string& table, const std::string& keyField);
// The largest key of the rows matching the condition, never below 0.
int GetMaxKeyWhere(const std::string& table, const std::string& keyField, const std::string& condition);
// The smallest and the largest date of the rows as display text; no row gives the empty text.
std::string GetMinDate(const std::string& table, const std::string& dateField, const std::string& condition);
std::string GetMaxDate(const std::string& table, const std::string& dateField, const std::string& condition);
// Fills the items of a list control from the column `field` in its order, leaving out empty
// values, with an empty first item when addBlank is set. When idList is given it gets the id of
// every item at the same index ("0" for the blank item). User names and full names of User_Detail
// are shown unscrambled.
void FillListFromTable(TStrings& list, TStrings* idList, const std::string& table, bool addBlank,
                       const std::string& condition, const std::string& idField, const std::string& field);

// ---- Positioning the open data set of a grid or list ----
// Both scan the rows with the data source (when given) switched off, so that the controls that
// show it follow only to the row where the scan ends; without a data source the data set's
// controls are held back in the same way. The source is switched back as it was, also when the
// scan fails.
// Moves to the first row whose field equals the value; to the first row when none does.
void LocateValue(TDataSet& dataSet, TDataSource* dataSource, const std::string& field, const Variant& value);
// Incremental search in a data set ordered by the field: moves to the first row whose value, cut
// to the length of the typed text, does not sort before it; to the last row when none is left.
void LocatePrefix(TDataSet& dataSet, TDataSource* dataSource, const std::string& field, const std::string& typed);

// ---- Search conditions ----
// One term of a condition; callers join terms with " And ". kind: "S" a text (upper-cased; "*"
// and "?" are wildcards, everything else matches literally), or "N" number, "D" date or "T" time
// followed by the comparison, where ">" means ">=" and "<" means "<=" ("N<", "D>", "T=").
std::string BuildWhereTerm(const std::string& value, const std::string& field, const std::string& kind);

// ---- The reports database ("Reports") ----
void ClearReportFieldList();
void AddReportStrField(const std::string& name, const std::string& value);
void AddReportBoolField(const std::string& name, bool flag);
void AddReportNumField(const std::string& name, double amount);
bool InsertReportRecord(const std::string& table);
void DeleteReportRecords(const std::string& table, const std::string& condition);

// The text AddNumField stores for an amount: the shortest decimal text with up to 15 significant
// digits and a point as decimal separator, whatever the locale.
std::string NumberText(double amount);
