// TppReport: a report of the engine. It has a header, a detail and a footer band (ppBand.h) with
// their components, a pipeline whose records the detail band prints, its paper (ppPrinterSetup.h)
// and a device: Print sends it to the screen (the registered preview form, ppPreview.h, shown
// modally) or to the printer (through the print dialog when ShowPrintDialog is set). Where the
// machine has no printer, a print job becomes a PDF file (vcl/Printers.h).
//
// A report is designed in code by the form that owns it, or loaded from a template file
// (ppTemplate.h); the components and pipelines a template makes belong to the report, and the
// program finds them by name (FindComponent) to set their handlers.
//
// Pages are laid out once, when first needed, and kept until Reset or a template load; the print
// date and time is the clock's at that moment. Laying out: the header at the top margin, detail
// bands below it for the records in order while they fit above the footer, the footer at the
// bottom margin of every page; a detail band that does not fit starts a new page (one taller than
// a whole page prints alone, cut off). Without a pipeline the detail band prints once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/ppPage.h"
#include "reports/ppPrinterSetup.h"
#include "reports/ppTemplate.h"
#include "rtl/Clock.h"
#include "vcl/Component.h"

class TppBand;
class TppDataPipeline;

class TppReport : public TComponent {
public:
    explicit TppReport(TComponent* owner);
    ~TppReport() override;

    TppBand* HeaderBand() const { return header_.get(); }
    TppBand* DetailBand() const { return detail_.get(); }
    TppBand* FooterBand() const { return footer_.get(); }

    TppDataPipeline* DataPipeline() const { return pipeline_; }
    void SetDataPipeline(TppDataPipeline* pipeline);
    TppPrinterSetup& PrinterSetup() { return printerSetup_; }
    const TppPrinterSetup& PrinterSetup() const { return printerSetup_; }
    TppTemplate& Template() { return template_; }

    // "Screen" or "Printer".
    const std::string& DeviceType() const { return deviceType_; }
    void SetDeviceType(const std::string& device);
    bool ShowPrintDialog() const { return showPrintDialog_; }
    void SetShowPrintDialog(bool show) { showPrintDialog_ = show; }

    // Runs the report on its device.
    void Print();
    // Forgets the pages laid out, so that the next run takes the data and the design anew.
    void Reset();

    // The pages, laid out when first asked for.
    int PageCount();
    const TppPage& Page(int absolutePageNo);
    // The moment the pages were laid out (the clock's time then).
    TDateTime PrintDateTime() const { return printDateTime_; }

    // Printing the pages through the print dialog: the range the user chose, false when the user
    // cancelled (without a dialog: every page).
    bool ChoosePages(int& fromPage, int& toPage);
    // Prints pages fromPage to toPage as one job. After each page `pageDone` (when given) hears
    // its number and answers whether to go on; a job stopped so is cancelled, prints nothing and
    // answers false.
    bool PrintPages(int fromPage, int toPage, const std::function<bool(int pageNo)>& pageDone = {});
    // True while PrintPages runs.
    bool Printing() const { return printing_; }

    // A pipeline of that name among the report's components, else among its owner's; or none.
    TppDataPipeline* FindPipeline(const std::string& name) const;

    // For the template loader: frees what the report owns (components and pipelines made by a
    // template) and empties the bands.
    void Clear();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Generate();
    void StartPage();
    void FinishPage();

    std::unique_ptr<TppBand> header_;
    std::unique_ptr<TppBand> detail_;
    std::unique_ptr<TppBand> footer_;
    TppDataPipeline* pipeline_ = nullptr;
    TppPrinterSetup printerSetup_;
    TppTemplate template_;
    std::string deviceType_ = "Screen";
    bool showPrintDialog_ = true;
    bool printing_ = false;
    bool generated_ = false;
    std::vector<TppPage> pages_;
    TDateTime printDateTime_ = 0;
    double cursor_ = 0;  // where the next band goes, mm from the paper's top edge
    bool pageHasDetail_ = false;
};
