// Variables: the program's OnCalc, or a template's expression over pipeline fields.
#include "reports/ppVariable.h"

#include "reports/ppBand.h"
#include "reports/ppDBText.h"
#include "reports/ppDataPipeline.h"
#include "reports/ppReport.h"

void TppVariable::Prepare()
{
    if (OnCalc) OnCalc(this, value_);
    else if (!expression_.empty()) value_ = Evaluate();
}

std::string TppVariable::Text() const { return FormatReportValue(value_, displayFormat_); }

// "{Pipeline.Field}" becomes the field's value as text; "{{" a brace. A reference to a pipeline
// the report does not have prints as it stands, so a fault in a template shows on the page.
std::string TppVariable::Evaluate() const
{
    TppReport* report = Band() ? Band()->Report() : nullptr;
    std::string result;
    std::size_t i = 0;
    while (i < expression_.size()) {
        const char c = expression_[i];
        if (c == '{' && i + 1 < expression_.size() && expression_[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? expression_.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            result += c;
            ++i;
            continue;
        }
        const std::string reference = expression_.substr(i + 1, close - i - 1);
        const std::size_t dot = reference.find('.');
        TppDataPipeline* pipeline =
            report && dot != std::string::npos ? report->FindPipeline(reference.substr(0, dot)) : nullptr;
        if (pipeline) result += FormatReportValue(pipeline->GetFieldValue(reference.substr(dot + 1)), {});
        else result += expression_.substr(i, close - i + 1);
        i = close + 1;
    }
    return result;
}
