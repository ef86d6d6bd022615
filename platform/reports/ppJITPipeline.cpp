// Just-in-time pipelines: the program's handler answers each value.
#include "reports/ppJITPipeline.h"

void TppJITPipeline::DefineField(const std::string& fieldName, TppDataType dataType, int fieldLength, int displayWidth)
{
    // Fields are appended in call order and never merged. A repeated name is therefore found as
    // its first definition.
    fields_.push_back(TppField{fieldName, dataType, fieldLength, displayWidth});
}

Variant TppJITPipeline::GetFieldValue(const std::string& fieldName)
{
    TppField field;
    if (!OnGetFieldValue || !FindField(fieldName, field)) return Variant();
    // The handler receives the name as it was defined, not as it was asked: "NAME" reaches it as
    // "Name".
    return OnGetFieldValue(field.FieldName);
}
