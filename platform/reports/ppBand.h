// TppBand: a strip of a report page. The header band prints at the top of every page, the footer
// band at the bottom of every page, and the detail band once for each record of the report's
// pipeline, page after page in between. A band's components print in the order they were put on
// it; BeforePrint runs each time the band is about to print, before its components take their
// values, so the program can change them for the record (colours, visibility).
#pragma once

#include <vector>

#include "rtl/Object.h"
#include "vcl/Events.h"

class TppComponent;
struct TppPage;
class TppReport;

enum TppBandKind { bkHeader, bkDetail, bkFooter };

class TppBand : public TObject {
public:
    TppBand(TppReport* report, TppBandKind kind);
    ~TppBand() override;
    TppBand(const TppBand&) = delete;
    TppBand& operator=(const TppBand&) = delete;

    TppReport* Report() const { return report_; }
    TppBandKind Kind() const { return kind_; }
    // mm; a band of height 0 takes no room.
    double Height() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    TppComponent* Objects(int index) const { return objects_.at(index); }

    // Prints the band with its top `top` mm below the paper's top edge and its left edge at the
    // left margin: BeforePrint, the components' values, then their drawing.
    void Generate(TppPage& page, double left, double top);

    TNotifyEvent BeforePrint;

private:
    friend class TppComponent;
    void Add(TppComponent* component);
    void Remove(TppComponent* component);

    TppReport* report_;
    TppBandKind kind_;
    double height_ = 0;
    bool visible_ = true;
    std::vector<TppComponent*> objects_;
};
