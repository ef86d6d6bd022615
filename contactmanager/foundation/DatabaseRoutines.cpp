// The field list, the writes, the lookups and the search terms of DatabaseRoutines.h.
//
// A write opens a live result of the columns it writes - no row for an insert, the matching rows
// for an update - and sets each field to its entry's value, so that the database layer binds the
// values and converts them to the columns' kinds: a text keeps every apostrophe and double quote
// as typed, and display dates become real dates. An update of several rows runs in one
// transaction, so that a failure leaves every row as it was.
#include "foundation/DatabaseRoutines.h"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "foundation/Characters.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "bde/DBTables.h"
#include "bde/TextCollation.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

constexpr char ReportsDatabaseName[] = "Reports";
constexpr char WriteProblemText[] = "Problem Writing Details, Please Check What You Are Trying To Update";

using FieldListArray = std::array<TFieldEntry, FieldListSize + 1>;

void ClearList(FieldListArray& list, int& next)
{
    for (int i = 1; i < next; ++i) list[i] = {};
    next = 1;
}

void AddEntry(FieldListArray& list, int& next, const std::string& name, std::string value, const char* kind)
{
    // More columns than any table has: a fault of the calling form, which must not write half a row.
    if (next > FieldListSize) throw EDatabaseError("The field list is full: " + name + " cannot be added");
    list[next++] = {name, std::move(value), kind};
}

std::span<const TFieldEntry> InUse(const FieldListArray& list, int next)
{
    return {list.data() + 1, static_cast<std::size_t>(next - 1)};
}

// Who writes, and when: the same for the creation and the update columns of an insert.
struct AuditStamp {
    Variant date;
    Variant time;  // to the minute, as "hh:mm" reads
    Variant user;
};

AuditStamp StampNow()
{
    const TDateTime now = Now();
    int hour, minute, second, millisecond;
    DecodeTime(now, hour, minute, second, millisecond);
    return {Variant::FromDateTime(DateOf(now)), Variant::FromDateTime(EncodeTime(hour, minute, 0, 0)),
            Variant(CurrentUserName)};
}

const char* const UpdateAuditColumns[] = {"LastUpdated_Date", "LastUpdated_Time", "Updated_By"};
const char* const CreateAuditColumns[] = {"Created_By", "Created_Date", "Created_Time"};

void StampUpdate(TDataSet& row, const AuditStamp& stamp)
{
    row.FieldByName("LastUpdated_Date").SetValue(stamp.date);
    row.FieldByName("LastUpdated_Time").SetValue(stamp.time);
    row.FieldByName("Updated_By").SetValue(stamp.user);
}

void StampCreation(TDataSet& row, const AuditStamp& stamp)
{
    row.FieldByName("Created_By").SetValue(stamp.user);
    row.FieldByName("Created_Date").SetValue(stamp.date);
    row.FieldByName("Created_Time").SetValue(stamp.time);
}

// "Select A, B, ... From table": the entries' columns, each once, and the audit columns.
void SelectWrittenColumns(TQuery& query, const std::string& table, std::span<const TFieldEntry> entries, bool insert)
{
    std::vector<std::string> columns;
    const auto add = [&](const std::string& name) {
        for (const std::string& column : columns)
            if (SameText(column, name)) return;
        columns.push_back(name);
    };
    for (const TFieldEntry& entry : entries) add(entry.FieldName);
    for (const char* name : UpdateAuditColumns) add(name);
    if (insert)
        for (const char* name : CreateAuditColumns) add(name);
    std::string select = "Select ";
    for (std::size_t i = 0; i < columns.size(); ++i) select += (i ? ", " : "") + columns[i];
    query.SQL.Add(select);
    query.SQL.Add("From " + table);
}

// The stored text of AddNumField as a number: whole when it has no fraction.
Variant NumberValue(const std::string& text)
{
    std::int64_t whole = 0;
    const char* end = text.data() + text.size();
    auto [wholeEnd, wholeError] = std::from_chars(text.data(), end, whole);
    if (wholeError == std::errc() && wholeEnd == end) return Variant(whole);
    double real = 0;
    auto [realEnd, realError] = std::from_chars(text.data(), end, real);
    if (realError != std::errc() || realEnd != end) throw EConvertError("\"" + text + "\" is not a valid number");
    return Variant(real);
}

void Assign(TField& field, const TFieldEntry& entry, bool reorderYearFirstDates)
{
    const std::string& kind = entry.Kind;
    if (kind == "S" || kind == "D") {
        // A year-first desktop reads dates year first. Only a date column gets its display date
        // turned round; a text column keeps what was typed, even when it looks like a date.
        const bool dateColumn = field.DataType() == ftDate || field.DataType() == ftDateTime;
        if (reorderYearFirstDates && DateYearFirst && dateColumn && entry.Value.size() == 10 && IsValidDate(entry.Value))
            field.SetAsString(ToYearFirstDate(entry.Value));
        else
            field.SetAsString(entry.Value);
    } else if (kind == "N") {
        if (field.DataType() == ftString)
            field.SetAsString(entry.Value);
        else
            field.SetValue(NumberValue(entry.Value));
    } else if (kind == "B") {
        field.SetAsBoolean(entry.Value == "T");
    } else if (kind == "NULL") {
        field.Clear();
    } else {
        throw EDatabaseError("Field " + entry.FieldName + " has no kind the field list knows: " + kind);
    }
}

void InsertRow(const std::string& databaseName, const std::string& table, std::span<const TFieldEntry> entries,
               bool reorderYearFirstDates)
{
    if (entries.empty()) throw EDatabaseError("Nothing to insert into " + table);
    TQuery query;
    query.DatabaseName = databaseName;
    query.RequestLive = true;
    SelectWrittenColumns(query, table, entries, true);
    query.SQL.Add("Where False");
    query.Open();
    query.Append();
    for (const TFieldEntry& entry : entries) Assign(query.FieldByName(entry.FieldName), entry, reorderYearFirstDates);
    const AuditStamp stamp = StampNow();
    StampUpdate(query, stamp);
    StampCreation(query, stamp);
    query.Post();
}

TDatabase& DatabaseNamed(const std::string& databaseName)
{
    TDatabase* database = FindDatabase(databaseName);
    if (!database) throw EDatabaseError("There is no database named " + databaseName);
    return *database;
}

void UpdateRows(const std::string& databaseName, const std::string& table, const std::string& condition,
                std::span<const TFieldEntry> entries)
{
    if (entries.empty()) throw EDatabaseError("Nothing to update in " + table);
    TDatabase& database = DatabaseNamed(databaseName);
    // Inside the caller's transaction the caller decides; otherwise the rows change together.
    const bool ownTransaction = !database.InTransaction();
    if (ownTransaction) database.StartTransaction();
    try {
        TQuery query;
        query.DatabaseName = databaseName;
        query.RequestLive = true;
        SelectWrittenColumns(query, table, entries, false);
        if (!condition.empty()) query.SQL.Add("Where " + condition);
        query.Open();
        const AuditStamp stamp = StampNow();
        for (query.First(); !query.Eof(); query.Next()) {
            query.Edit();
            for (const TFieldEntry& entry : entries) Assign(query.FieldByName(entry.FieldName), entry, true);
            StampUpdate(query, stamp);
            query.Post();
        }
        if (ownTransaction) database.Commit();
    } catch (...) {
        if (ownTransaction && database.InTransaction()) database.Rollback();
        throw;
    }
}

// The failure policy of the writes: a warning and false, or the error itself under SUPERVISOR.
template <typename Write>
bool Guarded(Write write)
{
    try {
        write();
        return true;
    } catch (const Exception&) {
        if (SupervisorLogin) throw;
        ShowMessageBox(WriteProblemText, 4, 8);
        return false;
    }
}

void RunStatement(const std::string& databaseName, const std::string& first, const std::string& condition)
{
    TQuery query;
    query.DatabaseName = databaseName;
    query.SQL.Add(first);
    if (!condition.empty()) query.SQL.Add("Where " + condition);
    query.ExecSQL();
}

// Opens "Select ..." / "From table" / "Where condition" on the main database.
void OpenSelect(TQuery& query, const std::string& select, const std::string& table, const std::string& condition)
{
    query.DatabaseName = DatabaseName;
    query.SQL.Add(select);
    query.SQL.Add("From " + table);
    if (!condition.empty()) query.SQL.Add("Where " + condition);
    query.Open();
}

// The first column of the first row; Null when there is no row.
Variant FirstValue(const std::string& field, const std::string& table, const std::string& condition)
{
    TQuery query;
    OpenSelect(query, "Select " + field, table, condition);
    return query.IsEmpty() ? Variant() : query.Fields(0).Value();
}

std::string Comparison(const std::string& kind)
{
    const char c = kind.empty() ? ' ' : kind.back();
    if (c == '>') return ">=";
    if (c == '<') return "<=";
    return std::string(1, c);
}

// While a scan moves a data set row by row: its data source switched off, or without one the data
// set's controls disabled; either way the controls show the data set once, when the scan is done.
class QuietScan {
public:
    QuietScan(TDataSet& dataSet, TDataSource* dataSource)
        : dataSet_(dataSet), dataSource_(dataSource), wasEnabled_(dataSource && dataSource->Enabled())
    {
        if (dataSource_) dataSource_->SetEnabled(false);
        else dataSet_.DisableControls();
    }
    ~QuietScan()
    {
        if (dataSource_) dataSource_->SetEnabled(wasEnabled_);
        else dataSet_.EnableControls();
    }
    QuietScan(const QuietScan&) = delete;
    QuietScan& operator=(const QuietScan&) = delete;

private:
    TDataSet& dataSet_;
    TDataSource* dataSource_;
    bool wasEnabled_;
};

bool FieldEquals(const TField& field, const Variant& value)
{
    if (value.IsNull() || field.IsNull()) return value.IsNull() && field.IsNull();
    if (value.Type() == TVarType::varString || field.DataType() == ftString) return field.AsString() == value.AsString();
    return field.AsFloat() == value.AsFloat();
}

}  // namespace

// ---- The field list ----

void ClearFieldList() { ClearList(FieldList, FieldListNext); }

void AddStrField(const std::string& name, const std::string& value) { AddEntry(FieldList, FieldListNext, name, value, "S"); }

void AddNumField(const std::string& name, double amount)
{
    AddEntry(FieldList, FieldListNext, name, NumberText(amount), "N");
}

void AddBoolField(const std::string& name, bool flag) { AddEntry(FieldList, FieldListNext, name, flag ? "T" : "F", "B"); }

void AddDateField(const std::string& name, const std::string& text) { AddEntry(FieldList, FieldListNext, name, text, "D"); }

void AddNullField(const std::string& name) { AddEntry(FieldList, FieldListNext, name, {}, "NULL"); }

std::string NumberText(double amount)
{
    // The amount is a fixed-point number with four decimals.
    double value = std::round(amount * 10000) / 10000;
    if (value == 0) value = 0;  // no "-0"
    std::string text = FloatToStr(value);
    for (char& c : text)
        if (c == FormatSettings.DecimalSeparator) c = '.';
    return text;
}

// ---- Writes ----

bool InsertRecord(const std::string& table)
{
    return Guarded([&] { InsertRow(DatabaseName, table, InUse(FieldList, FieldListNext), true); });
}

TInsertOutcome InsertUniqueRecord(const std::string& table)
{
    bool duplicate = false;
    const bool inserted = Guarded([&] {
        try {
            InsertRow(DatabaseName, table, InUse(FieldList, FieldListNext), true);
        } catch (const EKeyViolation&) {
            duplicate = true;
        }
    });
    if (duplicate) return TInsertOutcome::Duplicate;
    return inserted ? TInsertOutcome::Inserted : TInsertOutcome::Failed;
}

bool UpdateRecord(const std::string& table, const std::string& condition)
{
    return Guarded([&] { UpdateRows(DatabaseName, table, condition, InUse(FieldList, FieldListNext)); });
}

void DeleteRecords(const std::string& table, const std::string& condition)
{
    RunStatement(DatabaseName, "Delete From " + table, condition);
}

int GetLastInsertKey() { return static_cast<int>(DatabaseNamed(DatabaseName).LastInsertKey()); }

// ---- Reads ----

std::string LookupStr(const std::string& field, const std::string& table, const std::string& condition)
{
    return NullToStr(FirstValue(field, table, condition));
}

int LookupInt(const std::string& field, const std::string& table, const std::string& condition)
{
    return NullToInt(FirstValue(field, table, condition));
}

bool LookupBool(const std::string& field, const std::string& table, const std::string& condition)
{
    return NullToBool(FirstValue(field, table, condition));
}

int CountRecords(const std::string& table, const std::string& condition)
{
    TQuery query;
    OpenSelect(query, "Select Count(*) As NoRecs", table, condition);
    return NullToInt(query.FieldByName("NoRecs").Value());
}

int GetMaxKey(const std::string& table, const std::string& keyField)
{
    TQuery query;
    OpenSelect(query, "Select Max(" + keyField + ") As LastKey", table, {});
    return NullToInt(query.FieldByName("LastKey").Value());
}

int GetMaxKeyWhere(const std::string& table, const std::string& keyField, const std::string& condition)
{
    TQuery query;
    OpenSelect(query, "Select Max(" + keyField + ") As LastKey", table, IsBlank(condition) ? std::string() : condition);
    return std::max(0, NullToInt(query.FieldByName("LastKey").Value()));
}

std::string GetMinDate(const std::string& table, const std::string& dateField, const std::string& condition)
{
    TQuery query;
    OpenSelect(query, "Select Min(" + dateField + ") As LastKey", table, condition);
    return NullToDateText(query.FieldByName("LastKey").Value());
}

std::string GetMaxDate(const std::string& table, const std::string& dateField, const std::string& condition)
{
    TQuery query;
    OpenSelect(query, "Select Max(" + dateField + ") As LastKey", table, IsBlank(condition) ? std::string() : condition);
    return NullToDateText(query.FieldByName("LastKey").Value());
}

void FillListFromTable(TStrings& list, TStrings* idList, const std::string& table, bool addBlank,
                       const std::string& condition, const std::string& idField, const std::string& field)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add(idField.empty() ? "Select " + field : "Select " + idField + ", " + field);
    query.SQL.Add("From " + table);
    if (!IsBlank(condition)) query.SQL.Add("Where " + condition);
    query.SQL.Add("Order By " + field);
    query.Open();

    TField& values = query.FieldByName(field);
    TField* ids = idField.empty() ? nullptr : &query.FieldByName(idField);
    const bool scrambled = SameText(table, "User_Detail") && (SameText(field, "User_Name") || SameText(field, "Full_Name"));
    list.BeginUpdate();
    list.Clear();
    if (idList) idList->Clear();
    if (addBlank) {
        list.Add("");
        if (idList) idList->Add("0");
    }
    for (; !query.Eof(); query.Next()) {
        const std::string value = NullToStr(values.Value());
        if (value.empty()) continue;
        list.Add(scrambled ? UnscrambleText(value) : value);
        if (idList && ids) idList->Add(IntToStr(NullToInt(ids->Value())));
    }
    list.EndUpdate();
}

// ---- Positioning ----

void LocateValue(TDataSet& dataSet, TDataSource* dataSource, const std::string& field, const Variant& value)
{
    QuietScan quiet(dataSet, dataSource);
    dataSet.First();
    TField& column = dataSet.FieldByName(field);
    while (!dataSet.Eof() && !FieldEquals(column, value)) dataSet.Next();
    if (dataSet.Eof()) dataSet.First();
}

void LocatePrefix(TDataSet& dataSet, TDataSource* dataSource, const std::string& field, const std::string& typed)
{
    if (dataSet.IsEmpty()) return;
    dataSet.First();
    if (TrimRight(typed).empty()) return;
    QuietScan quiet(dataSet, dataSource);
    // The data set is ordered by the database's collation, so the search compares the same way.
    const int length = Characters::Count(typed);
    const std::string wanted = AnsiUpperCase(typed);
    TField& column = dataSet.FieldByName(field);
    while (!dataSet.Eof()) {
        const std::string cut = AnsiUpperCase(LeftStr(NullToStr(column.Value()), length));
        if (bde::CollateText(cut, wanted) >= 0) return;
        dataSet.Next();
    }
    dataSet.Last();
}

// ---- Search conditions ----

std::string BuildWhereTerm(const std::string& value, const std::string& field, const std::string& kind)
{
    if (kind == "S") {
        const std::string upper = AnsiUpperCase(value);
        if (upper.find_first_of("*?") == std::string::npos) return field + " = '" + DoubleQuotes(upper) + "'";
        // Only "*" and "?" are wildcards: a "%" or "_" the user typed is matched as itself.
        std::string pattern;
        bool escaped = false;
        for (char c : upper) {
            if (c == '*') {
                pattern += '%';
            } else if (c == '?') {
                pattern += '_';
            } else if (c == '%' || c == '_' || c == '\\') {
                pattern += '\\';
                pattern += c;
                escaped = true;
            } else {
                pattern += c;
            }
        }
        return field + " Like '" + DoubleQuotes(pattern) + "'" + (escaped ? " Escape '\\'" : "");
    }
    if (kind.empty()) return {};
    const std::string comparison = Comparison(kind);
    switch (kind[0]) {
    case 'N': {
        double number = 0;
        if (!TryStrToFloat(value, number)) number = 0;
        return field + " " + comparison + " " + NumberText(number);
    }
    case 'D':
        return field + " " + comparison + " #" + DateToSql(value) + "#";
    case 'T':
        // The statement passes the query's parameter parsing, for which "::" is one colon.
        return field + " " + comparison + " #" + ReplaceText(TimeToText(value), ":", "::") + "#";
    default:
        return {};
    }
}

// ---- The reports database ----

void ClearReportFieldList() { ClearList(ReportFieldList, ReportFieldListNext); }

void AddReportStrField(const std::string& name, const std::string& value)
{
    AddEntry(ReportFieldList, ReportFieldListNext, name, value, "S");
}

void AddReportBoolField(const std::string& name, bool flag)
{
    AddEntry(ReportFieldList, ReportFieldListNext, name, flag ? "T" : "F", "B");
}

void AddReportNumField(const std::string& name, double amount)
{
    AddEntry(ReportFieldList, ReportFieldListNext, name, NumberText(amount), "N");
}

bool InsertReportRecord(const std::string& table)
{
    return Guarded([&] { InsertRow(ReportsDatabaseName, table, InUse(ReportFieldList, ReportFieldListNext), false); });
}

void DeleteReportRecords(const std::string& table, const std::string& condition)
{
    RunStatement(ReportsDatabaseName, "Delete From " + table, condition);
}
