// TTabSheet: one page of a TPageControl, holding the page's controls. A sheet whose TabVisible is
// off has no tab but can still be the active page. Setting PageControl (or Parent to the page
// control) puts the sheet into it.
#pragma once

#include "vcl/Control.h"

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pageControl);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    // The place among the page control's sheets.
    int PageIndex() const;
    void SetPageIndex(int index);
    // The place among the tabs that show; -1 without a tab.
    int TabIndex() const;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }
    void SetParent(TWinControl* parent) override;

protected:
    void Paint() override {}
    void TextChanged() override;
    bool TakesFocus() const override { return false; }

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    int imageIndex_ = -1;
};
