// The preview form the engine shows its reports in, and its registration.
#include "reports/ppPreview.h"

#include "reports/ppTypes.h"

namespace {

TppPreviewFormFactory& Registered()
{
    // A function-local static exists on its first use, whatever order files are initialized in.
    static TppPreviewFormFactory factory;
    return factory;
}

}  // namespace

void TppCustomPreviewer::SetReport(TppReport* report)
{
    report_ = report;
    // ReportAssigned comes first, so a form can set itself up for the report before
    // LanguageChanged sets its texts.
    ReportAssigned();
    LanguageChanged();
}

void ppRegisterPreviewForm(TppPreviewFormFactory factory) { Registered() = std::move(factory); }

void ppUnRegisterPreviewForm() { Registered() = nullptr; }

TppCustomPreviewer* ppCreatePreviewForm(TComponent* owner)
{
    // An empty std::function tests false, so after ppUnRegisterPreviewForm the next screen run
    // raises here.
    if (!Registered()) throw EReportError("No preview form is registered with the report engine");
    return Registered()(owner);
}
