// Database pipelines over a data source's data set.
#include "reports/ppDBPipeline.h"

#include "bde/DataSet.h"
#include "bde/DataSource.h"

namespace {

// Integer, float, boolean, date and time types map one to one, blobs print as memos, and every
// other field type prints as a string.
TppDataType DataTypeOf(TFieldType type)
{
    switch (type) {
    case ftInteger: return dtLongint;
    case ftFloat: return dtDouble;
    case ftBoolean: return dtBoolean;
    case ftDate: return dtDate;
    case ftTime: return dtTime;
    case ftDateTime: return dtDateTime;
    case ftBlob: return dtMemo;
    default: return dtString;
    }
}

}  // namespace

TDataSet* TppDBPipeline::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

int TppDBPipeline::FieldCount() const
{
    TDataSet* dataSet = DataSet();
    // With no data source, no data set, or a closed data set, the pipeline reports 0 fields.
    return dataSet && dataSet->Active() ? dataSet->FieldCount() : 0;
}

TppField TppDBPipeline::Fields(int index) const
{
    // There is no guard here, so callers must stay below FieldCount on an open data set.
    const TField& field = DataSet()->Fields(index);
    return TppField{field.FieldName(), DataTypeOf(field.DataType()), 10, 10};
}

void TppDBPipeline::Open()
{
    TDataSet* dataSet = DataSet();
    // Remembers whether this pipeline did the opening, so Close only closes what it opened and a
    // data set already open stays open.
    openedHere_ = dataSet && !dataSet->Active();
    if (openedHere_) dataSet->Open();
}

void TppDBPipeline::Close()
{
    if (openedHere_ && DataSet()) DataSet()->Close();
    openedHere_ = false;
}

void TppDBPipeline::First()
{
    if (TDataSet* dataSet = DataSet(); dataSet && dataSet->Active()) dataSet->First();
}

void TppDBPipeline::Next()
{
    if (TDataSet* dataSet = DataSet(); dataSet && dataSet->Active()) dataSet->Next();
}

bool TppDBPipeline::Eof() const
{
    TDataSet* dataSet = DataSet();
    // A missing or closed data set counts as end of data, so a report loop over it stops at once.
    return !dataSet || !dataSet->Active() || dataSet->Eof();
}

Variant TppDBPipeline::GetFieldValue(const std::string& fieldName)
{
    TDataSet* dataSet = DataSet();
    // With no current record, or for an unknown field name, an empty Variant comes back.
    if (!dataSet || !dataSet->Active() || dataSet->Eof()) return Variant();
    TField* field = dataSet->FindField(fieldName);
    return field ? field->Value() : Variant();
}
