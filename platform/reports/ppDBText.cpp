// Data fields, and how a report writes a value.
#include "reports/ppDBText.h"

#include "reports/ppDataPipeline.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

std::string FormatReportValue(const Variant& value, const std::string& displayFormat)
{
    if (value.IsNull()) return {};
    if (displayFormat.empty()) return value.AsString();
    switch (value.Type()) {
    case TVarType::varDate: return FormatDateTime(displayFormat, value.AsDateTime());
    case TVarType::varInteger:
    case TVarType::varDouble: return FormatFloat(displayFormat, value.AsFloat());
    default: return value.AsString();
    }
}

// Detaching on destruction takes this text off the old pipeline's free-notification list, so a
// pipeline that outlives the text does not notify a freed object.
TppDBText::~TppDBText() { SetDataPipeline(nullptr); }

// Setting the same pipeline again returns early, so its free notification is never registered
// twice. The old pipeline's registration is dropped before the new one is taken.
void TppDBText::SetDataPipeline(TppDataPipeline* pipeline)
{
    if (pipeline_ == pipeline) return;
    if (pipeline_) pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_) pipeline_->FreeNotification(this);
}

void TppDBText::Notification(TComponent* component, TOperation operation)
{
    TppCustomText::Notification(component, operation);
    if (operation == opRemove && component == pipeline_) pipeline_ = nullptr;
}

void TppDBText::Prepare()
{
    // The value is fetched once per prepare and kept in value_, so Text shows the record that was
    // current when the band prepared. With no pipeline or no field name it is Null, which prints
    // empty.
    value_ = pipeline_ && !dataField_.empty() ? pipeline_->GetFieldValue(dataField_) : Variant();
}

std::string TppDBText::Text() const { return FormatReportValue(value_, displayFormat_); }
