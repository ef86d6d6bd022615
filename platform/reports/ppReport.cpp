// Reports: laying out the pages and running the report on its device. The drawing itself is the
// renderer's (qt/PageRenderer.h), the print job the printer device's (ppPrinterDevice.cpp).
#include "reports/ppReport.h"

#include "reports/ppBand.h"
#include "reports/ppComponent.h"
#include "reports/ppDataPipeline.h"
#include "reports/ppPreview.h"
#include "reports/ppSystemVariable.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/PrintDialog.h"

// The three bands are made with the report and held by unique_ptr, so they live as long as it
// does.
TppReport::TppReport(TComponent* owner)
    : TComponent(owner),
      header_(std::make_unique<TppBand>(this, bkHeader)),
      detail_(std::make_unique<TppBand>(this, bkDetail)),
      footer_(std::make_unique<TppBand>(this, bkFooter)),
      template_(this)
{
}

TppReport::~TppReport()
{
    // Components the report owns go first, while the bands they sit on are still there.
    MarkDestroying();
    // If the current pipeline is among the components freed here, its free notification clears
    // pipeline_ first, and the next call does nothing.
    DestroyComponents();
    SetDataPipeline(nullptr);
}

// The same early return and re-registration as TppDBText. A different pipeline also drops the
// pages laid out from the old data.
void TppReport::SetDataPipeline(TppDataPipeline* pipeline)
{
    if (pipeline_ == pipeline) return;
    if (pipeline_) pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_) pipeline_->FreeNotification(this);
    Reset();
}

void TppReport::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // A freed pipeline is only forgotten; pages already laid out are kept.
    if (operation == opRemove && component == pipeline_) pipeline_ = nullptr;
}

void TppReport::SetDeviceType(const std::string& device)
{
    // The check ignores case. The stored value is always "Screen" or "Printer", so "printer" is
    // kept as "Printer" and Print can compare with ==.
    if (!SameText(device, "Screen") && !SameText(device, "Printer"))
        throw EReportError("Unknown report device \"" + device + "\"");
    deviceType_ = SameText(device, "Screen") ? "Screen" : "Printer";
}

void TppReport::Clear()
{
    // The pipeline is detached first, since DestroyComponents may free it when a template made it.
    SetDataPipeline(nullptr);
    DestroyComponents();
    // The bands themselves survive; only their height, visibility and handler are reset.
    for (TppBand* band : {header_.get(), detail_.get(), footer_.get()}) {
        band->SetHeight(0);
        band->SetVisible(true);
        band->BeforePrint = nullptr;
    }
    Reset();
}

TppDataPipeline* TppReport::FindPipeline(const std::string& name) const
{
    // The report's own components are searched first, so a template pipeline hides one of the same
    // name on the owning form.
    if (auto* own = dynamic_cast<TppDataPipeline*>(FindComponent(name))) return own;
    return Owner() ? dynamic_cast<TppDataPipeline*>(Owner()->FindComponent(name)) : nullptr;
}

void TppReport::Reset()
{
    pages_.clear();
    generated_ = false;
}

int TppReport::PageCount()
{
    // Layout is lazy; later calls reuse pages_ until Reset.
    if (!generated_) Generate();
    return static_cast<int>(pages_.size());
}

const TppPage& TppReport::Page(int absolutePageNo)
{
    // Pages are numbered from 1. Asking for one lays the report out first, and 0 or a number past
    // the count throws.
    if (absolutePageNo < 1 || absolutePageNo > PageCount())
        throw EReportError("Page " + IntToStr(absolutePageNo) + " is not in the report");
    return pages_[absolutePageNo - 1];
}

void TppReport::StartPage()
{
    TppPage page;
    page.absolutePageNo = static_cast<int>(pages_.size()) + 1;
    // The page takes the paper as it lies, so landscape pages are wider than tall.
    page.width = printerSetup_.PageWidth();
    page.height = printerSetup_.PageHeight();
    pages_.push_back(std::move(page));
    cursor_ = printerSetup_.MarginTop;
    pageHasDetail_ = false;
    // A hidden or zero-height header takes no space, and details start at the top margin.
    if (header_->Visible() && header_->Height() > 0) {
        header_->Generate(pages_.back(), printerSetup_.MarginLeft, cursor_);
        cursor_ += header_->Height();
    }
}

void TppReport::FinishPage()
{
    if (footer_->Visible() && footer_->Height() > 0) {
        // The footer's bottom sits on the bottom margin: A4 portrait with margin 6.35 and a 10 mm
        // footer puts its top at 280.65.
        const double top = printerSetup_.PageHeight() - printerSetup_.MarginBottom - footer_->Height();
        footer_->Generate(pages_.back(), printerSetup_.MarginLeft, top);
    }
}

void TppReport::Generate()
{
    pages_.clear();
    // The time is read once, so every page's date and time variables show the same moment.
    printDateTime_ = Now();
    // Every pipeline a band may read stands on its first record: the detail's, and those a
    // template made for its headings.
    std::vector<TppDataPipeline*> pipelines;
    if (pipeline_) pipelines.push_back(pipeline_);
    // The detail pipeline is skipped here so that it is not opened and moved twice.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* pipeline = dynamic_cast<TppDataPipeline*>(Components(i)); pipeline && pipeline != pipeline_)
            pipelines.push_back(pipeline);
    // Declared before any Open, so every listed pipeline is closed when Generate leaves, by return
    // or by exception.
    struct Closer {
        std::vector<TppDataPipeline*>& pipelines;
        ~Closer()
        {
            for (TppDataPipeline* pipeline : pipelines) pipeline->Close();
        }
    } closer{pipelines};
    for (TppDataPipeline* pipeline : pipelines) {
        pipeline->Open();
        pipeline->First();
    }

    StartPage();
    // The line details must not cross. A hidden footer leaves it at the bottom margin: 297 - 6.35
    // = 290.65 on A4 portrait.
    const double footerTop = printerSetup_.PageHeight() - printerSetup_.MarginBottom -
                             (footer_->Visible() ? footer_->Height() : 0);
    // Without a pipeline the loop runs once, and Eof is never asked.
    bool once = !pipeline_;
    while (once || (pipeline_ && !pipeline_->Eof())) {
        if (detail_->Visible() && detail_->Height() > 0) {
            // The first detail of a page always prints, so a band taller than the page prints
            // alone. The tolerance lets a band ending exactly on footerTop fit despite rounding in
            // the sums. Example: with cursor 260, detail 15 and footerTop 275.65, the band fits;
            // at 275 the next one starts a page.
            if (pageHasDetail_ && cursor_ + detail_->Height() > footerTop + 1e-9) {
                FinishPage();
                StartPage();
            }
            detail_->Generate(pages_.back(), printerSetup_.MarginLeft, cursor_);
            cursor_ += detail_->Height();
            pageHasDetail_ = true;
        }
        if (once) break;
        pipeline_->Next();
    }
    // The last page always gets its footer, even when the pipeline had no records.
    FinishPage();

    const int pageCount = static_cast<int>(pages_.size());
    // Page variables are filled only here, once the page count is known.
    for (TppPage& page : pages_)
        for (TppDrawCommand& command : page.commands)
            if (command.pageVariable)
                command.text = SystemVariableText(command.varType, command.displayFormat, page.absolutePageNo,
                                                  pageCount, printDateTime_);
    // Set last, so a layout that throws is laid out again on the next request.
    generated_ = true;
}

bool TppReport::ChoosePages(int& fromPage, int& toPage)
{
    fromPage = 1;
    // These defaults are the answer when no dialog is shown.
    toPage = PageCount();
    if (!showPrintDialog_) return true;
    TPrintDialog dialog(nullptr);
    dialog.SetOptions(TPrintDialogOptions(poPageNums));
    dialog.SetMinPage(1);
    dialog.SetMaxPage(toPage);
    dialog.SetFromPage(1);
    dialog.SetToPage(toPage);
    dialog.SetCopies(printerSetup_.Copies);
    // A cancelled dialog answers false, and Print prints nothing.
    if (!dialog.Execute()) return false;
    if (dialog.PrintRange() == prPageNums) {
        fromPage = std::max(1, dialog.FromPage());
        // From is at least 1; to lies between from and the page count. A choice of 5 to 2 on ten
        // pages prints page 5 only.
        toPage = std::min(toPage, std::max(fromPage, dialog.ToPage()));
    }
    return true;
}

void TppReport::Print()
{
    if (deviceType_ == "Printer") {
        int fromPage = 1, toPage = 1;
        if (ChoosePages(fromPage, toPage)) PrintPages(fromPage, toPage);
        return;
    }
    TppCustomPreviewer* form = ppCreatePreviewForm(Application);
    // The weak token tells whether the form still exists after ShowModal, since it may release
    // itself on closing.
    const std::weak_ptr<const int> alive = form->LifeToken();
    try {
        form->SetReport(this);
        form->ShowModal();
    } catch (...) {
        // On an exception the form is released only if it is still alive, then the exception goes
        // on.
        if (!alive.expired()) form->Release();
        throw;
    }
    // The form may have released itself on closing; a second release of it is dropped.
    if (!alive.expired()) form->Release();
}
