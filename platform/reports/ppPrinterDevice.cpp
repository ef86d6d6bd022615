// The printer device: a report's pages as one print job of the form layer's printer, on the
// report's paper. The printer is shared with every other printout of the program, so the paper
// and margins set here are put back when the job ends.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include "reports/ppReport.h"
#include "reports/ppTypes.h"
#include "reports/qt/PageRenderer.h"
#include "rtl/SysUtils.h"
#include "vcl/Printers.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/PrinterData.h"

namespace {

QPageSize PageSizeOf(const TppPrinterSetup& setup)
{
    // A4 and Letter map to the standard sizes in any case. Any other name uses the stored measures
    // with ExactMatch, so a custom sheet is not rounded to a nearby standard paper.
    if (SameText(setup.PaperName(), "A4")) return QPageSize(QPageSize::A4);
    if (SameText(setup.PaperName(), "Letter")) return QPageSize(QPageSize::Letter);
    return QPageSize(QSizeF(setup.PaperWidth(), setup.PaperHeight()), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// The shared printer on the report's paper, with its title, orientation and copies, for the time
// of one job.
class PaperForJob {
public:
    // The printer's current layout, title, orientation and copies are captured in the initializer
    // list, before the body overwrites them, so the destructor can put them back.
    PaperForJob(TPrinter& printer, const TppPrinterSetup& setup)
        : printer_(printer),
          device_(SharedQPrinter()),
          saved_(device_.pageLayout()),
          savedTitle_(printer.Title()),
          savedOrientation_(printer.Orientation()),
          savedCopies_(printer.Copies())
    {
        printer.SetTitle(setup.DocumentName);
        printer.SetOrientation(setup.Orientation());
        printer.SetCopies(setup.Copies);
        savedFullPage_ = device_.fullPage();
        // Full-page mode with zero margins puts the painter's origin at the paper's corner, which
        // is where TppPage measures from. The report's own margins are already in its drawing
        // commands. Orientation goes through TPrinter; the layout itself is given as Portrait.
        device_.setFullPage(true);
        device_.setPageLayout(QPageLayout(PageSizeOf(setup), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    }
    // Runs when PrintPages leaves, whether it returns or throws.
    ~PaperForJob()
    {
        device_.setPageLayout(saved_);
        device_.setFullPage(savedFullPage_);
        printer_.SetTitle(savedTitle_);
        printer_.SetOrientation(savedOrientation_);
        printer_.SetCopies(savedCopies_);
    }
    PaperForJob(const PaperForJob&) = delete;
    PaperForJob& operator=(const PaperForJob&) = delete;
    // Resolution is in dots per inch, so 600 dpi gives 600 / 25.4, about 23.6 pixels per
    // millimetre.
    double PixelsPerMm() const { return device_.resolution() / MillimetresPerInch; }

private:
    TPrinter& printer_;
    QPrinter& device_;
    QPageLayout saved_;
    bool savedFullPage_ = false;
    std::string savedTitle_;
    TPrinterOrientation savedOrientation_;
    int savedCopies_;
};

void SelectPrinter(TPrinter& printer, const std::string& name)
{
    // An empty name or "Default" keeps the printer already selected. A name not in the list is
    // ignored, and the job goes to the current printer.
    if (name.empty() || SameText(name, "Default")) return;
    const int index = printer.Printers()->IndexOf(name);
    if (index >= 0) printer.SetPrinterIndex(index);
}

}  // namespace

bool TppReport::PrintPages(int fromPage, int toPage, const std::function<bool(int pageNo)>& pageDone)
{
    // PageCount lays out the pages when needed, so pages_ is filled before it is indexed below.
    // The range is clamped: 0 to 99 on a three-page report prints pages 1 to 3. An empty range
    // prints nothing and answers true.
    const int pageCount = PageCount();
    fromPage = std::max(1, fromPage);
    toPage = std::min(pageCount, toPage);
    if (fromPage > toPage) return true;
    TPrinter& printer = *Printer();
    // The check comes before SelectPrinter and PaperForJob, so a running job's printer and paper
    // are left alone.
    if (printer.Printing()) throw EReportError("The printer is busy with another document");

    SelectPrinter(printer, printerSetup_.PrinterName);
    PaperForJob paper(printer, printerSetup_);
    // The destructor clears the flag on both return and exception. Because flag and paper are
    // declared before BeginDoc, both are undone only after EndDoc or Abort.
    struct PrintingFlag {
        bool& flag;
        explicit PrintingFlag(bool& f) : flag(f) { flag = true; }
        ~PrintingFlag() { flag = false; }
    } flag(printing_);

    printer.BeginDoc();
    bool goOn = true;
    try {
        CanvasTarget* target = printer.Canvas()->Target();
        for (int pageNo = fromPage; pageNo <= toPage && goOn; ++pageNo) {
            // The first page uses the page BeginDoc opened; NewPage is called only between pages.
            if (pageNo > fromPage) printer.NewPage();
            RenderPage(pages_[pageNo - 1], *target->painter, paper.PixelsPerMm(), target->texts);
            if (pageDone) goOn = pageDone(pageNo);
        }
    } catch (...) {
        // A failure on any page aborts the job before the exception goes on.
        printer.Abort();
        throw;
    }
    // When pageDone answers false, the loop stops after that page and the whole job is cancelled,
    // pages already drawn included.
    if (!goOn) {
        printer.Abort();
        return false;
    }
    printer.EndDoc();
    return true;
}
