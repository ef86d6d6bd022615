// TppViewer: the control that shows a report's pages in a preview window: one page at a time on a
// grey page area that scrolls when the page is larger than the area, at a zoom of the whole page,
// the page's width, 100 % (the paper's real size at 96 pixels to the inch) or a percentage from 10
// to 999. It also prints the report (Print): the print dialog first, then the pages one by one,
// letting the window's messages run after each, so that Cancel can stop the job.
//
// Events: OnPageChange after another page or zoom shows, OnPrintStateChange when printing begins
// and ends (Busy), OnStatusChange when the status text changes ("Page 2 of 5", "Printing Page 2
// of 5", "Printing Cancelled").
#pragma once

#include <string>

#include "vcl/Panel.h"

class TPaintBox;
class TScrollBox;
class TppReport;

enum TppZoomSetting { zsWholePage, zsPageWidth, zs100Percent, zsPercentage };

class TppViewer : public TCustomPanel {
public:
    explicit TppViewer(TComponent* owner);
    ~TppViewer() override;

    TppReport* Report() const { return report_; }
    // Shows the report's first page (laying it out when needed); none shows an empty area.
    void SetReport(TppReport* report);

    TppZoomSetting ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TppZoomSetting setting);
    // The percentage asked for; setting it makes the zoom zsPercentage.
    int ZoomPercentage() const { return zoomPercentage_; }
    void SetZoomPercentage(int percentage);
    // The percentage in force, whatever the setting.
    int CalculatedZoom() const;

    int AbsolutePageNo() const { return pageNo_; }
    int AbsolutePageCount() const;
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    // Pages outside the report go to its first or last page.
    void GotoPage(int pageNo);

    void Print();
    // Stops the printing in progress after the page being printed.
    void Cancel();
    bool Busy() const { return busy_; }
    const std::string& Status() const { return status_; }

    // The scrolling page area and the page drawn on it.
    TScrollBox* ScrollBox() const { return scrollBox_; }
    TPaintBox* PaintBox() const { return paintBox_; }

    TNotifyEvent OnPageChange;
    TNotifyEvent OnPrintStateChange;
    TNotifyEvent OnStatusChange;

protected:
    void Resize() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ShowPage();
    void LayoutPage();
    void PaintPage(TObject* Sender);
    void SetStatus(const std::string& status);
    void SetBusy(bool busy);
    std::string PageStatus() const;

    TppReport* report_ = nullptr;
    TScrollBox* scrollBox_ = nullptr;
    TPaintBox* paintBox_ = nullptr;
    TppZoomSetting zoomSetting_ = zs100Percent;
    int zoomPercentage_ = 100;
    int pageNo_ = 0;
    bool busy_ = false;
    bool cancelRequested_ = false;
    std::string status_;
};
