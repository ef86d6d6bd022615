// TppDataPipeline: where a report's records come from. The report walks its pipeline from the
// first record to the end, printing the detail band once for each; data fields and variables ask
// the pipeline for the values of the current record by field name (without regard to case).
// Two kinds stand behind it: the just-in-time pipeline, whose values the program supplies
// (ppJITPipeline.h, over a string grid), and the database pipeline over a data source
// (ppDBPipeline.h).
#pragma once

#include <string>
#include <vector>

#include "reports/ppTypes.h"
#include "rtl/Variant.h"
#include "vcl/Component.h"

struct TppField {
    std::string FieldName;
    TppDataType DataType = dtString;
    int FieldLength = 10;
    int DisplayWidth = 10;
};

class TppDataPipeline : public TComponent {
public:
    explicit TppDataPipeline(TComponent* owner) : TComponent(owner) {}

    // The fields the pipeline offers.
    virtual int FieldCount() const = 0;
    virtual TppField Fields(int index) const = 0;
    // The field of that name (without regard to case); false when there is none.
    bool FindField(const std::string& fieldName, TppField& field) const;
    // The field's data type; dtString for a name the pipeline does not know.
    TppDataType GetFieldDataType(const std::string& fieldName) const;

    // Walking the records, for the report.
    virtual void Open() {}
    virtual void Close() {}
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // The value of a field of the current record.
    virtual Variant GetFieldValue(const std::string& fieldName) = 0;
};
