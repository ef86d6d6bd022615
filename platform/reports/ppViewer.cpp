// The viewer: the page on a scrolling grey area at the zoom in force, and printing from it.
#include "reports/ppViewer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "reports/ppReport.h"
#include "reports/ppTypes.h"
#include "reports/qt/PageRenderer.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/PaintBox.h"
#include "vcl/ScrollBox.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"

namespace {

// Gap is added on each side, so the paint box is the page plus 20 pixels. At 100 % an A4 page of
// 794 pixels needs a box 814 wide.
constexpr int Gap = 10;              // pixels of grey around the page
// Subtracted only by the page-width zoom, so that a vertical scroll bar does not cover the right
// edge of the page.
constexpr int ScrollBarRoom = 20;    // kept free beside a page that scrolls down
// Both an asked percentage and a fitted zoom are clamped to MinZoom..MaxZoom.
constexpr int MinZoom = 10;
constexpr int MaxZoom = 999;
// About 3.78 pixels to the millimetre. 210 mm × 96 / 25.4 = 793.7, which lround makes 794.
constexpr double ScreenPixelsPerMm = 96.0 / MillimetresPerInch;
const TColor AreaColour = RGB(128, 128, 128);

}  // namespace

// The paint box stays hidden until LayoutPage has a page to size it for. PaintPage is its only
// painter.
TppViewer::TppViewer(TComponent* owner) : TCustomPanel(owner)
{
    SetBevelOuter(bvNone);
    SetCaption("");
    scrollBox_ = new TScrollBox(this);
    scrollBox_->SetParent(this);
    scrollBox_->SetAlign(alClient);
    scrollBox_->SetColor(AreaColour);
    paintBox_ = new TPaintBox(this);
    paintBox_->SetParent(scrollBox_);
    paintBox_->SetVisible(false);
    paintBox_->OnPaint = Handler(this, &TppViewer::PaintPage);
    SetBounds(0, 0, 300, 400);
}

TppViewer::~TppViewer()
{
    // Marking the viewer as destroying before letting go of the report stops Notification from
    // laying out child controls while they are being freed.
    MarkDestroying();
    // Without this, the report would keep the viewer on its free-notification list and notify it
    // after it is gone.
    if (report_) report_->RemoveFreeNotification(this);
}

// When the report is freed, the viewer forgets it and drops to page 0, which hides the paint box.
void TppViewer::Notification(TComponent* component, TOperation operation)
{
    TCustomPanel::Notification(component, operation);
    if (operation == opRemove && component == report_) {
        report_ = nullptr;
        pageNo_ = 0;
        if (!Destroying()) LayoutPage();
    }
}

// The free notification moves from the old report to the new one. The page starts at 1 only when
// there are pages. ShowPage always runs, so OnPageChange fires even when the same report is set
// again.
void TppViewer::SetReport(TppReport* report)
{
    if (report_) report_->RemoveFreeNotification(this);
    report_ = report;
    if (report_) report_->FreeNotification(this);
    pageNo_ = report_ && report_->PageCount() > 0 ? 1 : 0;
    ShowPage();
}

int TppViewer::AbsolutePageCount() const { return report_ ? report_->PageCount() : 0; }

void TppViewer::FirstPage() { GotoPage(1); }
void TppViewer::PriorPage() { GotoPage(pageNo_ - 1); }
void TppViewer::NextPage() { GotoPage(pageNo_ + 1); }
void TppViewer::LastPage() { GotoPage(AbsolutePageCount()); }

// Targets are clamped: with 3 pages, GotoPage(7) becomes 3 and GotoPage(-2) becomes 1. When the
// result is the current page, the method returns before ShowPage, so OnPageChange does not fire.
void TppViewer::GotoPage(int pageNo)
{
    const int count = AbsolutePageCount();
    if (count == 0) return;
    pageNo = std::clamp(pageNo, 1, count);
    if (pageNo == pageNo_) return;
    pageNo_ = pageNo;
    // A new page opens at its top rather than at the scroll position of the last page.
    scrollBox_->VertScrollBar()->SetPosition(0);
    ShowPage();
}

// ShowPage runs even when the setting is unchanged, so OnPageChange fires each time.
void TppViewer::SetZoomSetting(TppZoomSetting setting)
{
    zoomSetting_ = setting;
    ShowPage();
}

void TppViewer::SetZoomPercentage(int percentage)
{
    // For example, 5000 becomes 999 and 3 becomes 10. Asking for a percentage also switches the
    // setting.
    zoomPercentage_ = std::clamp(percentage, MinZoom, MaxZoom);
    zoomSetting_ = zsPercentage;
    ShowPage();
}

int TppViewer::CalculatedZoom() const
{
    if (zoomSetting_ == zs100Percent) return 100;
    if (zoomSetting_ == zsPercentage) return zoomPercentage_;
    // The fitted zooms need a page to measure, so with no page they answer 100.
    if (!report_ || pageNo_ == 0) return 100;
    const TppPage& page = report_->Page(pageNo_);
    const double width = page.width * ScreenPixelsPerMm;
    const double height = page.height * ScreenPixelsPerMm;
    const double freeWidth = scrollBox_->ClientWidth() - 2 * Gap;
    const double freeHeight = scrollBox_->ClientHeight() - 2 * Gap;
    // Worked example: a client area of 600 × 500 leaves 580 × 480 free. An A4 page is 793.7 ×
    // 1122.5 pixels, so the whole page is min(0.73, 0.43), giving 42 %. The page width is (580 −
    // 20) / 793.7, giving 70 %. floor makes the page never exceed the space.
    const double scale = zoomSetting_ == zsPageWidth ? (freeWidth - ScrollBarRoom) / width
                                                     : std::min(freeWidth / width, freeHeight / height);
    return std::clamp(static_cast<int>(std::floor(scale * 100)), MinZoom, MaxZoom);
}

void TppViewer::Resize()
{
    TCustomPanel::Resize();
    // The zoom is read before and after LayoutPage. Only a fitted zoom can differ, for example
    // when the layout changes the scroll box's client area. A fixed percentage never raises
    // OnPageChange here.
    const int zoom = CalculatedZoom();
    LayoutPage();
    if (zoom != CalculatedZoom() && OnPageChange) OnPageChange(this);
}

// The paint box holds the page and the grey around it, at least as large as the area, so that a
// small page sits in the middle of the area's width.
void TppViewer::LayoutPage()
{
    if (!report_ || pageNo_ == 0) {
        paintBox_->SetVisible(false);
        return;
    }
    const TppPage& page = report_->Page(pageNo_);
    const double pixelsPerMm = ScreenPixelsPerMm * CalculatedZoom() / 100.0;
    const int pageWidth = static_cast<int>(std::lround(page.width * pixelsPerMm));
    const int pageHeight = static_cast<int>(std::lround(page.height * pixelsPerMm));
    // The box is at least the client size, so it can be centred in. It grows past the client size
    // only when the page plus its grey needs more, and that is when the scroll bars appear.
    const int width = std::max(pageWidth + 2 * Gap, scrollBox_->ClientWidth());
    const int height = std::max(pageHeight + 2 * Gap, scrollBox_->ClientHeight());
    paintBox_->SetBounds(0, 0, width, height);
    paintBox_->SetVisible(true);
    // The scroll range has to follow the paint box's new size, or the old range would stay.
    scrollBox_->UpdateRange();
    paintBox_->Invalidate();
}

// The order matters: layout first, then the status, then the event. Handlers of OnPageChange then
// see the new zoom and status.
void TppViewer::ShowPage()
{
    LayoutPage();
    SetStatus(PageStatus());
    if (OnPageChange) OnPageChange(this);
}

// These sizes must match those in LayoutPage, which sized the paint box with the same formula.
void TppViewer::PaintPage(TObject*)
{
    CanvasTarget* target = paintBox_->Canvas()->Target();
    if (!target || !target->painter || !report_ || pageNo_ == 0) return;
    QPainter& painter = *target->painter;
    const TppPage& page = report_->Page(pageNo_);
    const double pixelsPerMm = ScreenPixelsPerMm * CalculatedZoom() / 100.0;
    const int pageWidth = static_cast<int>(std::lround(page.width * pixelsPerMm));
    const int pageHeight = static_cast<int>(std::lround(page.height * pixelsPerMm));
    // This centres the page in a wider box but never leaves less than Gap. In a box 814 wide with
    // a page 794 wide, left is 10.
    const int left = std::max(Gap, (paintBox_->Width() - pageWidth) / 2);
    painter.fillRect(QRect(0, 0, paintBox_->Width(), paintBox_->Height()), ToQColor(AreaColour));
    // The shadow is offset by 4 pixels and drawn first. The white page then covers all of it
    // except a strip on the right and bottom.
    painter.fillRect(QRect(left + 4, Gap + 4, pageWidth, pageHeight), QColor(64, 64, 64));
    painter.fillRect(QRect(left, Gap, pageWidth, pageHeight), Qt::white);
    painter.setPen(Qt::black);
    // Width − 1 and height − 1 keep the one-pixel border inside the page's own pixels.
    painter.drawRect(QRect(left, Gap, pageWidth - 1, pageHeight - 1));
    painter.save();
    // RenderPage draws with the paper's top-left corner at the origin. The clip keeps any text
    // that runs past the paper off the grey area. save and restore undo both.
    painter.translate(left, Gap);
    painter.setClipRect(QRect(0, 0, pageWidth, pageHeight));
    RenderPage(page, painter, pixelsPerMm);
    painter.restore();
}

std::string TppViewer::PageStatus() const
{
    if (!report_ || pageNo_ == 0) return {};
    return "Page " + IntToStr(pageNo_) + " of " + IntToStr(AbsolutePageCount());
}

// Listeners hear only real changes, so repeated statuses raise no event.
void TppViewer::SetStatus(const std::string& status)
{
    if (status == status_) return;
    status_ = status;
    if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::SetBusy(bool busy)
{
    busy_ = busy;
    if (OnPrintStateChange) OnPrintStateChange(this);
}

void TppViewer::Print()
{
    // busy_ blocks a second Print started from messages that run during printing.
    if (!report_ || busy_ || AbsolutePageCount() == 0) return;
    int fromPage = 1, toPage = 1;
    // ChoosePages may narrow fromPage and toPage. Returning false, as from a cancelled dialog,
    // prints nothing.
    if (!report_->ChoosePages(fromPage, toPage)) return;
    const int count = AbsolutePageCount();
    cancelRequested_ = false;
    SetBusy(true);
    SetStatus("Printing Page " + IntToStr(fromPage) + " of " + IntToStr(count));
    // The token expires when the viewer is destroyed. After that, no member may be touched.
    const std::weak_ptr<const int> alive = LifeToken();
    bool printed = false;
    try {
        // The window's messages run after each page, so that Cancel (or anything else) is heard;
        // the viewer may be gone by the time they have run.
        printed = report_->PrintPages(fromPage, toPage, [this, alive, toPage, count](int pageNo) {
            // This runs after each page is printed and announces the next one before messages run.
            // With 3 pages, after page 1 the status shows "Printing Page 2 of 3", even if a Cancel
            // then stops the job.
            if (pageNo < toPage) SetStatus("Printing Page " + IntToStr(pageNo + 1) + " of " + IntToStr(count));
            Application->ProcessMessages();
            // && checks the token first, so cancelRequested_ is read only while the viewer exists.
            // Returning false stops PrintPages.
            return !alive.expired() && !cancelRequested_;
        });
    } catch (...) {
        // Busy is cleared for a failed print when the viewer still exists, then the exception goes
        // on to the caller.
        if (!alive.expired()) SetBusy(false);
        throw;
    }
    // The viewer was destroyed during printing, so nothing of it may be touched.
    if (alive.expired()) return;
    SetBusy(false);
    SetStatus(printed ? PageStatus() : std::string("Printing Cancelled"));
}

// Cancel only raises a flag. The print callback reads it after the current page, and Print clears
// it at the start of each job.
void TppViewer::Cancel()
{
    if (busy_) cancelRequested_ = true;
}
