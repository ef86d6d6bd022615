// TPageControl: pages with tabs; the active page shows, the others hide. Setting ActivePage or
// ActivePageIndex runs no event; a click on a tab first asks OnChanging (which may refuse) and then
// runs OnChange, as do Ctrl+Tab and SelectNextPage. With no tab showing, the active page fills the
// control.
#pragma once

#include <vector>

#include "vcl/Control.h"

class TTabSheet;
class TCustomImageList;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TCustomControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition position);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);
    // The next (or previous) page with a tab, after `current`, going round.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    // Moves to the next page as a click on its tab would.
    void SelectNextPage(bool goForward);
    // The inside where the pages lie.
    TRect DisplayRect() const;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    // For the form layer.
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void UpdateTabs();
    // The user chose the tab at `tabIndex` (of the tabs that show).
    void UserChoseTab(int tabIndex);

protected:
    void Paint() override;
    void Resize() override;
    void AlignControls() override;
    bool ContainerDialogKey(WORD key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool TakesFocus() const override { return false; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool ChangePage(TTabSheet* page);
    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    TTabPosition tabPosition_ = tpTop;
    bool multiLine_ = false;
    TCustomImageList* images_ = nullptr;
    bool updating_ = false;
};
