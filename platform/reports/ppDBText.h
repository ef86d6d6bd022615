// TppDBText: the value of one field of a pipeline's current record. Without a display format a
// value prints as its text (a date in the short date format); with one, dates and times print
// through FormatDateTime and numbers through FormatFloat.
#pragma once

#include <string>

#include "reports/ppComponent.h"
#include "rtl/Variant.h"

class TppDataPipeline;

class TppDBText : public TppCustomText {
public:
    explicit TppDBText(TComponent* owner) : TppCustomText(owner) {}
    ~TppDBText() override;

    TppDataPipeline* DataPipeline() const { return pipeline_; }
    void SetDataPipeline(TppDataPipeline* pipeline);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& field) { dataField_ = field; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

    // The value taken when the band last prepared; Null before.
    const Variant& FieldValue() const { return value_; }
    std::string Text() const override;
    void Prepare() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TppDataPipeline* pipeline_ = nullptr;
    std::string dataField_;
    std::string displayFormat_;
    Variant value_;
};

// A value as a report prints it: its text, or written with the display format.
std::string FormatReportValue(const Variant& value, const std::string& displayFormat);
