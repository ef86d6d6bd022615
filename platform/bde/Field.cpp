// Reading and writing a field of the current row; see Field.h.
#include "bde/Field.h"

#include <cmath>

#include "bde/ColumnValues.h"
#include "bde/DataSet.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

// Every read goes through Current, which asks the owning data set for this field's value in its
// current row. The typed readers turn null into empty text, 0, false or day 0. Only AsString and
// AsDateTime look at the kind of the stored value: AsString formats a date value as a date, a time
// or both according to the field's kind, and AsDateTime parses text as a display date before
// falling back on the Variant's own conversion. SetValue converts the value to the field's kind
// before handing it to the data set.
TField::TField(TDataSet& dataSet, std::string fieldName, TFieldType dataType, TFieldKind kind)
    : dataSet_(&dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), kind_(kind)
{
}

const Variant& TField::Current() const { return dataSet_->FieldValue(*this); }

bool TField::IsNull() const { return Current().IsNull(); }

Variant TField::Value() const { return Current(); }

std::string TField::AsString() const
{
    const Variant& value = Current();
    if (value.Type() == TVarType::varDate) {
        switch (dataType_) {
        case ftDate:
            return DateToStr(value.RealValue());
        case ftTime:
            return FormatDateTime("tt", value.RealValue());
        default:
            return DateTimeToStr(value.RealValue());
        }
    }
    return value.AsString();
}

// The 64-bit value is narrowed with static_cast.
int TField::AsInteger() const { return static_cast<int>(AsLargeInt()); }

std::int64_t TField::AsLargeInt() const
{
    const Variant& value = Current();
    return value.IsNull() ? 0 : value.AsInteger();
}

double TField::AsFloat() const
{
    const Variant& value = Current();
    return value.IsNull() ? 0 : value.AsFloat();
}

bool TField::AsBoolean() const
{
    const Variant& value = Current();
    return !value.IsNull() && value.AsBoolean();
}

TDateTime TField::AsDateTime() const
{
    const Variant& value = Current();
    if (value.IsNull()) return 0;
    if (value.Type() == TVarType::varString) {
        TDateTime date;
        bool isNull;
        // When the display text does not parse, the code falls through to the Variant's own
        // conversion.
        if (bde::ParseDisplayDate(value.TextValue(), date, isNull)) return date;
    }
    return value.AsDateTime();
}

void TField::SetValue(const Variant& value) { dataSet_->SetFieldValue(*this, bde::ToFieldValue(dataType_, value)); }
