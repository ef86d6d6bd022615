// TppDBPipeline: a pipeline over the data set of a data source: its fields are the data set's, its
// records the data set's rows in their order. The report moves the data set, so a grid showing the
// same data set follows; a data set that is not open is opened for the report and closed after.
#pragma once

#include "reports/ppDataPipeline.h"

class TDataSet;
class TDataSource;

class TppDBPipeline : public TppDataPipeline {
public:
    explicit TppDBPipeline(TComponent* owner) : TppDataPipeline(owner) {}

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source) { dataSource_ = source; }

    int FieldCount() const override;
    TppField Fields(int index) const override;
    void Open() override;
    void Close() override;
    void First() override;
    void Next() override;
    bool Eof() const override;
    // The field's value; Null for a name the data set does not have, or without a data set.
    Variant GetFieldValue(const std::string& fieldName) override;

private:
    TDataSet* DataSet() const;
    TDataSource* dataSource_ = nullptr;
    bool openedHere_ = false;
};
