// TField: one column of a data set's current row. The contact manager reads every value through
// here (FieldByName("Company_Name").AsString()), writes the fields of a live result before Post, and
// sets the key fields of a table before GotoKey. A field belongs to its data set and lives while it
// is open; calculated fields, filled by OnCalcFields, are defined once and live as long as it.
#pragma once

#include <cstdint>
#include <string>

#include "bde/FieldType.h"
#include "rtl/Object.h"
#include "rtl/Variant.h"

class TDataSet;
namespace bde {
struct ColumnInfo;
}

enum class TFieldKind { fkData, fkCalculated };

class TField : public TObject {
public:
    TField(TDataSet& dataSet, std::string fieldName, TFieldType dataType, TFieldKind kind);
    TField(TField&&) = default;  // the data set keeps its fields in one block
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const std::string& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return kind_; }
    bool Calculated() const { return kind_ == TFieldKind::fkCalculated; }
    TDataSet* DataSet() const { return dataSet_; }
    // The position in the data set's Fields.
    int Index() const { return index_; }

    // Reading. Null reads as an empty text, 0, false and day 0. A date field's text is the short
    // date, a time field's the long time ("hh:nn:ss"), a date-time field's both (the time left out
    // at midnight). Text that the asked kind cannot read raises EConvertError.
    bool IsNull() const;
    Variant Value() const;
    std::string AsString() const;
    int AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;

    // Writing, while the data set is being edited or appended to (or its key is being set). The
    // value is made the field's kind at once: a date field reads display text in the process's date
    // order, year first, or a bare time; empty text clears a field that is not text.
    void SetValue(const Variant& value);
    void SetAsString(const std::string& value) { SetValue(Variant(value)); }
    void SetAsInteger(std::int64_t value) { SetValue(Variant(value)); }
    void SetAsFloat(double value) { SetValue(Variant(value)); }
    void SetAsBoolean(bool value) { SetValue(Variant(value)); }
    void SetAsDateTime(TDateTime value) { SetValue(Variant::FromDateTime(value)); }
    void Clear() { SetValue(Variant()); }

private:
    friend class TDataSet;
    const Variant& Current() const;

    TDataSet* dataSet_;
    std::string fieldName_;
    TFieldType dataType_;
    TFieldKind kind_;
    int index_ = -1;
    int column_ = -1;  // in the data set's row: the data columns, then the calculated ones
    // The result column it comes from (a data field), for writing it back to its table.
    const bde::ColumnInfo* column_info_ = nullptr;
};
