// TppCustomPreviewer: the window in which a report run on the screen shows. The engine makes one
// of the registered preview form (ppRegisterPreviewForm) for each run, gives it the report
// (ReportAssigned, then LanguageChanged so that it takes the engine's texts), shows it modally and
// frees it afterwards. A program registers its own preview form when it starts and unregisters it
// when it ends; without one, a report on the screen raises EReportError.
#pragma once

#include <functional>

#include "vcl/Form.h"

class TppReport;
class TppViewer;

class TppCustomPreviewer : public TForm {
public:
    explicit TppCustomPreviewer(TComponent* owner) : TForm(owner) {}

    TppReport* Report() const { return report_; }
    void SetReport(TppReport* report);

    virtual TppViewer* Viewer() = 0;
    // The engine's language changed (and when the form gets its report): take its texts.
    virtual void LanguageChanged() {}
    // The form got its report.
    virtual void ReportAssigned() {}

private:
    TppReport* report_ = nullptr;
};

using TppPreviewFormFactory = std::function<TppCustomPreviewer*(TComponent* owner)>;

void ppRegisterPreviewForm(TppPreviewFormFactory factory);
void ppUnRegisterPreviewForm();
// A new preview form of the registered kind, owned by `owner`; EReportError without one.
TppCustomPreviewer* ppCreatePreviewForm(TComponent* owner);
