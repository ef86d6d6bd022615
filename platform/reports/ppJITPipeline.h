// TppJITPipeline: a pipeline whose records the program supplies just in time: the report asks
// OnGetFieldValue for each value of the current record, and the handler reads RecordIndex (a string
// grid's row, typically) to answer. The records are the indexes InitialIndex, InitialIndex + 1, ...
// below RecordCount: with InitialIndex 1 and RecordCount the row count of a grid whose row 0 holds
// the titles, every data row prints once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/ppDataPipeline.h"

using TppGetFieldValueEvent = std::function<Variant(const std::string& FieldName)>;

class TppJITPipeline : public TppDataPipeline {
public:
    explicit TppJITPipeline(TComponent* owner) : TppDataPipeline(owner) {}

    int InitialIndex() const { return initialIndex_; }
    void SetInitialIndex(int index) { initialIndex_ = index; }
    int RecordCount() const { return recordCount_; }
    void SetRecordCount(int count) { recordCount_ = count; }
    int RecordIndex() const { return recordIndex_; }

    void DefineField(const std::string& fieldName, TppDataType dataType, int fieldLength = 10, int displayWidth = 10);
    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    TppField Fields(int index) const override { return fields_.at(index); }

    void First() override { recordIndex_ = initialIndex_; }
    void Next() override { ++recordIndex_; }
    bool Eof() const override { return recordIndex_ >= recordCount_; }
    // OnGetFieldValue's answer for a field the pipeline defines; Null without a handler.
    Variant GetFieldValue(const std::string& fieldName) override;

    TppGetFieldValueEvent OnGetFieldValue;

private:
    std::vector<TppField> fields_;
    int initialIndex_ = 0;
    int recordCount_ = 99999999;
    int recordIndex_ = 0;
};
