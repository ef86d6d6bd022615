// TPrinter over QPrinter: the desktop's printer, or PDF files in the print folder.
#include "vcl/Printers.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

#include <mutex>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PrinterData.h"
#include "win/Files.h"
#include "win/Folders.h"

namespace {

// Empty means the desktop's printer is used when one exists; set by SetPrintFolder.
std::string printFolder;
// Numbers the PDF files. It is reset to 0 by SetPrintFolder and incremented before use, so the
// first file after a reset is numbered 1.
int jobNumber = 0;
// Finished jobs waiting for TakePrintedJobs; created on first use.
std::vector<PrintedJob>& Jobs()
{
    static std::vector<PrintedJob> jobs;
    return jobs;
}

// The state of the document between BeginDoc and EndDoc. target points at painter and at
// job.texts, so both must stay in place while the canvas is bound.
struct JobInProgress {
    std::unique_ptr<QPainter> painter;
    CanvasTarget target;
    PrintedJob job;
};

// One instance is shared by every TPrinter, so only one canvas document can be open at a time.
JobInProgress& Current()
{
    static JobInProgress printing;
    return printing;
}

// Readable file names: the title's letters, digits, blanks and a few marks.
std::string FileTitle(const std::string& title)
{
    std::string result;
    // Any other character becomes an underscore, e.g. "Q3: Sales/Report" gives "Q3_ Sales_Report".
    for (char c : title) result += (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_') ? c : '_';
    return result.empty() ? "Document" : result;
}

// Points the printer at a PDF file when the job goes to a file; answers its name or "".
std::string PrepareOutput(QPrinter& printer, const std::string& title)
{
    // Output goes to a file when a folder was set, or when the system lists no printer.
    const bool files = !printFolder.empty() || QPrinterInfo::availablePrinters().isEmpty();
    if (!files) {
        // The shared QPrinter keeps the previous job's PDF settings, so they are undone here.
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setOutputFileName(QString());
        return {};
    }
    std::string folder = !printFolder.empty() ? printFolder : UserFolder() + "Printed/";
    ForceDirectories(folder);
    // The slash is added after ForceDirectories, so a folder given with or without one gives the
    // same path.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // E.g. the third file job titled "Report" becomes "<folder>3 Report.pdf".
    const std::string file = folder + IntToStr(++jobNumber) + " " + FileTitle(title) + ".pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQt(file));
    return file;
}

}  // namespace

// Created on first call and never deleted. Name, copies and orientation set for one job remain on
// it for the next.
QPrinter& SharedQPrinter()
{
    EnsureQtApplication();
    static QPrinter* printer = [] {
        auto* result = new QPrinter(QPrinter::HighResolution);
        result->setResolution(300);
        return result;
    }();
    return *printer;
}

// Prints a whole text document in one call, without BeginDoc, EndDoc or the canvas. The job is
// recorded at once, with the document's page count and the plain text as its only text.
void PrintDocument(TPrinter& printer, QTextDocument& document, const std::string& plainText)
{
    QPrinter& device = SharedQPrinter();
    device.setDocName(ToQt(printer.Title()));
    device.setPageOrientation(printer.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    PrintedJob job;
    job.title = printer.Title();
    job.fileName = PrepareOutput(device, printer.Title());
    document.print(&device);
    job.pages = document.pageCount();
    job.texts.push_back(plainText);
    Jobs().push_back(job);
}

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

// One TPrinter, created on first use and kept for the run.
TPrinter* Printer()
{
    static TPrinter* printer = new TPrinter;
    return printer;
}

void SetPrintFolder(const std::string& folder)
{
    printFolder = folder;
    jobNumber = 0;
}

// The swap returns the list and leaves it empty, so each job is reported once.
std::vector<PrintedJob> TakePrintedJobs()
{
    std::vector<PrintedJob> jobs;
    jobs.swap(Jobs());
    return jobs;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    // BeginDoc has already applied the orientation to the device, so a change mid-document is
    // refused.
    if (printing_) throw EInvalidOperation("Cannot change the orientation while printing");
    orientation_ = orientation;
}

TStrings* TPrinter::Printers()
{
    EnsureQtApplication();
    // The list is rebuilt from the system on every call.
    printers_.Clear();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) printers_.Add(FromQt(info.printerName()));
    return &printers_;
}

void TPrinter::SetPrinterIndex(int index)
{
    TStrings* names = Printers();
    // -1 is accepted as "none" and leaves the device's printer name as it was.
    if (index < -1 || index >= names->Count()) throw EInvalidOperation("Printer index out of range");
    printerIndex_ = index;
    if (index >= 0) SharedQPrinter().setPrinterName(ToQt(names->Strings(index)));
}

void TPrinter::BeginDoc()
{
    if (printing_) throw EInvalidOperation("Printing in progress");
    QPrinter& device = SharedQPrinter();
    device.setDocName(ToQt(title_));
    device.setCopyCount(copies_);
    device.setPageOrientation(orientation_ == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    JobInProgress& current = Current();
    current.job = PrintedJob{};
    current.job.title = title_;
    current.job.fileName = PrepareOutput(device, title_);
    current.painter = std::make_unique<QPainter>();
    // On failure the painter is dropped and printing_ stays false, so EndDoc or NewPage would then
    // throw.
    if (!current.painter->begin(&device)) {
        current.painter.reset();
        throw EInvalidOperation("Printer selected is not valid");
    }
    current.target = CanvasTarget{};
    current.target.painter = current.painter.get();
    // The canvas covers the printable page in device pixels.
    current.target.area = QRect(0, 0, PageWidth(), PageHeight());
    current.target.texts = &current.job.texts;
    canvas_.Bind(&current.target);
    // Set only after everything above succeeded.
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
}

void TPrinter::NewPage()
{
    if (!printing_) throw EInvalidOperation("Printer is not currently printing");
    // The page count is recorded into the job by EndDoc.
    SharedQPrinter().newPage();
    ++pageNumber_;
}

void TPrinter::EndDoc()
{
    if (!printing_) throw EInvalidOperation("Printer is not currently printing");
    JobInProgress& current = Current();
    // The canvas is unbound before the painter ends, so it never draws through a finished painter.
    canvas_.Bind(nullptr);
    current.painter->end();
    current.painter.reset();
    current.job.pages = pageNumber_;
    printing_ = false;
    // An aborted job is not recorded.
    if (!aborted_) Jobs().push_back(current.job);
}

void TPrinter::Abort()
{
    if (!printing_) return;
    // aborted_ is set before EndDoc so that EndDoc skips the record; it stays true until the next
    // BeginDoc.
    aborted_ = true;
    SharedQPrinter().abort();
    EndDoc();
}

int TPrinter::PageWidth() const
{
    // The paint rectangle of the current layout, at the device's 300 dots per inch, so it follows
    // the orientation last applied.
    return SharedQPrinter().pageLayout().paintRectPixels(SharedQPrinter().resolution()).width();
}

int TPrinter::PageHeight() const
{
    return SharedQPrinter().pageLayout().paintRectPixels(SharedQPrinter().resolution()).height();
}
