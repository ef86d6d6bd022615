// TCustomListBox and TListBox: a list of text items. Items is a string list (sorted while Sorted,
// Add then answering the place the item took). Assigning ItemIndex or Selected runs no event; a
// click of the user on an item, and moving with the keys, runs OnClick. A right click selects
// nothing. Owner-drawn list boxes (lbOwnerDrawFixed) draw every item in OnDrawItem, ItemHeight
// high, through Canvas; standard ones draw the text 2 pixels in.
#pragma once

#include <memory>

#include "rtl/StringList.h"
#include "vcl/Control.h"
#include "vcl/OwnerDraw.h"

class ItemStrings;  // the items and their model (form layer internals)

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

class TCustomListBox : public TWinControl {
public:
    ~TCustomListBox() override;

    TStrings* Items() const;
    void SetItems(const TStrings& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extended);
    bool Sorted() const;
    void SetSorted(bool sorted);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    int ItemHeight() const;
    void SetItemHeight(int height);
    // The first item shown.
    int TopIndex() const;
    void SetTopIndex(int index);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TCanvas* Canvas() const { return canvas_.get(); }
    // The item at a client point; -1 when none, or the item count when `existing` is false and
    // the point lies below the last item.
    int ItemAtPos(TPoint point, bool existing) const;
    TRect ItemRect(int index) const;
    void Clear();
    int ClientWidth() const override;
    int ClientHeight() const override;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    // For the form layer.
    void PaintItem(void* painter, const TRect& rect, int index, TOwnerDrawState state);
    void UserSelected();
    bool inMousePress = false;

protected:
    explicit TCustomListBox(TComponent* owner, bool checkable = false);
    // Draws one item: OnDrawItem for owner-drawn lists, the text otherwise.
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    bool WantsChars() const override { return true; }
    ItemStrings& ItemData() const { return *items_; }

private:
    std::unique_ptr<ItemStrings> items_;
    std::unique_ptr<TCanvas> canvas_;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    TListBoxStyle style_ = lbStandard;
    int itemHeight_ = 16;
    TBorderStyle borderStyle_ = bsSingle;
    bool settingIndex_ = false;
};

class TListBox : public TCustomListBox {
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};
