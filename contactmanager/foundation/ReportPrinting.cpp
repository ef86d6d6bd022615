// The copies into the reports database and the values of grid pipelines (ReportPrinting.h).
#include "foundation/ReportPrinting.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/PrivateItems.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "vcl/StringGrid.h"

namespace {

constexpr char ReportsDatabaseName[] = "Reports";

// A field of the source, Null when the source's query did not select it.
Variant SourceValue(TDataSet& source, const std::string& fieldName)
{
    const TField* field = source.FindField(fieldName);
    return field ? field->Value() : Variant();
}

// The description a printout may show of a private task or diary item.
std::string PrintedDescription(const std::string& table, TDataSet& source)
{
    const std::string description = NullToStr(SourceValue(source, "Description"));
    if (!NullToBool(SourceValue(source, "Private"))) return description;
    const int ownerId = NullToInt(SourceValue(source, "User_Detail_ID"));
    const bool hidden = table == "TASK" ? ownerId != CurrentUserId
                                        : IsPrivateHidden(ownerId, NullToStr(SourceValue(source, "Private_Access_User_IDs")),
                                                          NullToStr(SourceValue(source, "Private_Access_Community_IDs")));
    return hidden ? "Private" : description;
}

}  // namespace

void ClearReportTable(const std::string& table) { DeleteReportRecords(table, ""); }

void FillReportTable(const std::string& table, TDataSet& source)
{
    const std::string kind = UpperCase(table);
    TQuery copy;
    copy.DatabaseName = ReportsDatabaseName;
    copy.RequestLive = true;
    copy.SQL.Add("Select *");
    copy.SQL.Add("From " + table);
    copy.SQL.Add("Where " + table + "_ID =-1");
    copy.Open();
    copy.Append();
    for (int i = 0; i < source.FieldCount(); ++i) {
        const TField& field = source.Fields(i);
        if ((kind == "TASK" || kind == "DIARY") && UpperCase(field.FieldName()) == "DESCRIPTION") {
            copy.FieldByName("Description").SetAsString(PrintedDescription(kind, source));
            continue;
        }
        TField* target = copy.FindField(field.FieldName());
        if (target && !field.IsNull()) target->SetValue(field.Value());
    }
    if (kind == "DIARY") {
        TField& type = copy.FieldByName("Diary_Type");
        if (type.AsString() != "E" && type.AsString() != "R") type.SetAsString("A");
        // A row without an owner (a resource's) has no one to name; an empty id would break the look-up.
        const int ownerId = NullToInt(SourceValue(source, "User_Detail_ID"));
        copy.FieldByName("Diary_For")
            .SetAsString(UnscrambleText(LookupStr("Full_Name", "User_Detail", "User_Detail_ID =" + IntToStr(ownerId))));
    }
    if (kind == "CONTACT_ACTIVITY") {
        copy.FieldByName("Company_Name").SetAsString(NullToStr(SourceValue(source, "Company_Name")));
        copy.FieldByName("Category_Name").SetAsString(NullToStr(SourceValue(source, "CateDesc")));
    }
    copy.Post();
    copy.Close();
}

Variant GetGridFieldValue(TStringGrid* grid, int row, const std::string& fieldName, TppDataType dataType)
{
    if (row < 0 || row > grid->RowCount()) return Variant();
    int column = -1;
    for (int col = 0; col < grid->ColCount() && column < 0; ++col)
        if (SameText(grid->Cells(col, 0), fieldName)) column = col;
    // The row just beyond the grid is empty, whatever a grid that shrank may still keep there.
    const std::string text = column < 0 ? std::string("Error") : row < grid->RowCount() ? grid->Cells(column, row) : "";
    switch (dataType) {
    case dtInteger:
    case dtLongint: {
        std::int64_t value = 0;
        return TryStrToInt64(Trim(text), value) ? Variant(value) : Variant(0);
    }
    case dtDouble: {
        // Grids hold numbers with a point; the system's separator comes back however the reading ends.
        struct PointSeparator {
            char saved = FormatSettings.DecimalSeparator;
            PointSeparator() { FormatSettings.DecimalSeparator = '.'; }
            ~PointSeparator() { FormatSettings.DecimalSeparator = saved; }
        } point;
        double value = 0;
        return TryStrToFloat(Trim(text), value) ? Variant(value) : Variant(0.0);
    }
    default: return Variant(text);
    }
}

Variant GetGridCellValue(TStringGrid* grid, int row, const std::string& fieldName, TppDataType dataType)
{
    return GetGridFieldValue(grid, row, fieldName, dataType);
}
