// Reading a table in index order and seeking keys; see Table.h.
#include "bde/Table.h"

#include <algorithm>

#include "bde/Engine.h"
#include "bde/TextCollation.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace {

// The order SQLite sorts in: Null, then numbers (Booleans and dates too), then text without case.
int Rank(const Variant& v)
{
    // Only Null and string types are named here, so every other Variant type, including any added
    // later to TVarType, ranks with the numbers at 1.
    switch (v.Type()) {
    case TVarType::varNull:
        return 0;
    case TVarType::varString:
        return 2;
    default:
        return 1;
    }
}

// Values of different rank order by rank alone, without looking at either value: comparing 5 with
// "a" gives -1, and a Null against anything else gives -1. Two Nulls are equal, two texts use
// CollateText, and everything else compares as doubles.
int CompareValues(const Variant& a, const Variant& b)
{
    const int ra = Rank(a), rb = Rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 0) return 0;
    if (ra == 2) return bde::CollateText(a.TextValue(), b.TextValue());
    const double x = a.AsFloat(), y = b.AsFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

TTable::~TTable() { Close(); }

void TTable::ReadRows(bde::Connection& connection, bde::RowSet& rows, bool& canModify)
{
    // This throws before indexColumns_ is cleared, so a failed read leaves the columns of the
    // previous read in place.
    if (TableName.empty()) throw EDatabaseError("No table name given");
    indexColumns_.clear();
    if (!IndexFieldNames.empty()) {
        std::string rest = IndexFieldNames;
        // Each pass takes the piece before the next ';' and erases it with its separator. Blank
        // pieces are skipped, so "Name; ;City;" gives {"Name", "City"}.
        for (std::size_t at; (at = rest.find(';')) != std::string::npos; rest.erase(0, at + 1))
            if (!Trim(rest.substr(0, at)).empty()) indexColumns_.push_back(Trim(rest.substr(0, at)));
        // The piece after the last ';' has no separator after it, so the loop never takes it.
        if (!Trim(rest).empty()) indexColumns_.push_back(Trim(rest));
    } else {
        indexColumns_ = connection.IndexColumns(TableName, IndexName);
    }
    // The rows come back in the order of these same columns, and GotoKey's binary search depends
    // on that order.
    connection.ReadTable(TableName, indexColumns_, rows);
    // Rows read by this class are always reported as not modifiable.
    canModify = false;
}

void TTable::SetKey()
{
    CheckBrowseMode();
    SetState(TDataSetState::dsSetKey);
}

bool TTable::GotoKey()
{
    if (State() != TDataSetState::dsSetKey) throw EDatabaseError("Dataset not in SetKey mode");
    // The key is the index's columns up to the last one given.
    std::vector<int> columns;
    std::vector<Variant> key;
    // given ends one past the last index column whose key value is not Null. With index (Last,
    // First) and only Last assigned, given is 1 and only Last is compared. A Null in an earlier
    // column stays in the key and matches only Null rows.
    std::size_t given = 0;
    for (std::size_t i = 0; i < indexColumns_.size(); ++i) {
        TField& field = FieldByName(indexColumns_[i]);
        columns.push_back(field.Index());
        // The values assigned to the fields in dsSetKey are read back from KeyBuffer by field
        // index.
        key.push_back(KeyBuffer()[static_cast<std::size_t>(field.Index())]);
        if (!key.back().IsNull()) given = i + 1;
    }
    columns.resize(given);
    key.resize(given);
    // The state returns to browse before the search, so the data set leaves SetKey mode even when
    // no row matches.
    SetState(TDataSetState::dsBrowse);
    auto compare = [&](int row) {
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (const int c = CompareValues(RowValue(row, columns[k]), key[k])) return c;
        return 0;
    };
    // This is a lower-bound search for the first row not less than the key. With rows keyed
    // 1,3,3,5 and key 3, the steps are middle 2 then high 2, middle 1 then high 1, middle 0 then
    // low 1, giving row 1, the first 3.
    int low = 0, high = RecordCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (compare(middle) < 0) low = middle + 1;
        else high = middle;
    }
    // low reaches RecordCount when every row is less than the key. With no key value given,
    // compare is always 0 and the first row is found unless the table is empty.
    if (low >= RecordCount() || compare(low) != 0) return false;
    GoToRow(low);
    return true;
}

bool TTable::FindKey(std::initializer_list<Variant> values)
{
    SetKey();
    std::size_t i = 0;
    for (const Variant& value : values) {
        // Values beyond the index's columns are dropped.
        if (i >= indexColumns_.size()) break;
        FieldByName(indexColumns_[i++]).SetValue(value);
    }
    return GotoKey();
}
