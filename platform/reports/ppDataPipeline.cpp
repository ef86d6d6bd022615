// What every pipeline answers about its fields.
#include "reports/ppDataPipeline.h"

#include "rtl/SysUtils.h"

bool TppDataPipeline::FindField(const std::string& fieldName, TppField& field) const
{
    // FieldCount and Fields are asked on each pass, in field order. When two fields share a name,
    // the first case-insensitive match wins.
    for (int i = 0; i < FieldCount(); ++i) {
        TppField candidate = Fields(i);
        if (SameText(candidate.FieldName, fieldName)) {
            field = std::move(candidate);
            return true;
        }
    }
    // On no match, `field` is left as the caller passed it.
    return false;
}

TppDataType TppDataPipeline::GetFieldDataType(const std::string& fieldName) const
{
    TppField field;
    return FindField(fieldName, field) ? field.DataType : dtString;
}
