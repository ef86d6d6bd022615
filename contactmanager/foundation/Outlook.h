// TOutlook: the navigation bar at the left edge of most module windows and of several
// administration dialogs: a grey column of header buttons, each owning a stack of large item
// pictures with captions. Pressing a header opens its stack (OnTabChange with the header's
// caption); clicking a picture tells the form which item was chosen (OnItemClick with the item's
// caption). When a stack is taller than the room the headers leave, a spin button scrolls it an
// item at a time. The headers, captions and pictures come from Items (OutlookItems.h); the bar
// builds its buttons, panels, pictures and labels from them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/OutlookItems.h"
#include "vcl/ScrollBox.h"

class TFlatImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TSpinButton;

using TEventProc = std::function<void(TObject* Sender, const std::string& Text)>;

class TOutlook : public TScrollBox {
public:
    explicit TOutlook(TComponent* owner);
    ~TOutlook() override;

    // The Items property.
    TOutlookItems* GetItems() { return &items_; }
    // The bar shows the given collection's headers, captions and pictures (shared with it).
    void SetItems(const TOutlookItems* items);
    // 1-based number of the open header, 0 for none. Setting a number beyond the headers changes
    // nothing; any other opens that header from its first item.
    int ActiveTab() const { return activeTab_; }
    void SetActiveTab(int tab);
    // Rebuilds every button, panel, picture and label from Items.
    void RebuildItems();
    void ArrangeBar();
    // The spin button's arrows: up shows the next item while some remain hidden below, down the
    // one before.
    void ScrollForward();
    void ScrollBack();
    void BarClick(TObject* Sender);

    TEventProc OnTabChange;
    TEventProc OnItemClick;

    // What the bar shows now, for its forms and tests.
    int FirstShownItem() const { return firstShownItem_; }
    int ShownCount() const { return shownCount_; }
    int HeaderCount() const { return static_cast<int>(buttons_.size()); }
    TSpeedButton* HeaderButton(int n) const;     // 1-based
    TPanel* ItemPanel(int n, int i) const;        // header n, item i, 1-based
    TFlatImage* ItemPicture(int n, int i) const;
    TLabel* ItemLabel(int n, int i) const;
    TPanel* ScrollPanel() const { return panScroll_; }
    TSpinButton* SpinButton() const { return spnScroll_; }
    TScrollBox* InnerBox() const { return inner_; }

protected:
    void Resize() override;

private:
    struct Item {
        TPanel* panel;
        TFlatImage* picture;
        TLabel* label;
    };
    void FreeItems();
    const Item* FindItem(int n, int i) const;
    TOutlookItems items_;
    TScrollBox* inner_;
    TPanel* panScroll_;
    TSpinButton* spnScroll_;
    std::vector<TSpeedButton*> buttons_;
    std::vector<std::vector<Item>> panels_;  // per header, per item
    int activeTab_ = 0;
    int firstShownItem_ = 1;
    int itemCount_ = 0;
    int shownCount_ = 0;
};
