// TCustomComboBox and TComboBox: a drop-down list, with an edit box above it (csDropDown) or
// without (csDropDownList, where Text is the chosen item's). Assigning ItemIndex or Text runs no
// event; typing into the edit box runs OnChange; choosing an item from the list sets the text and
// runs OnClick and then OnChange. OnDropDown runs before the list opens, so it may fill the items.
// Owner-drawn combo boxes (csOwnerDrawFixed) draw each item ItemHeight high in OnDrawItem through
// Canvas, the chosen one in the box too (its state then holds odComboBoxEdit).
#pragma once

#include <memory>

#include "rtl/StringList.h"
#include "vcl/Control.h"
#include "vcl/OwnerDraw.h"

class ItemStrings;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
public:
    ~TCustomComboBox() override;

    TStrings* Items() const;
    void SetItems(const TStrings& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    bool Sorted() const;
    void SetSorted(bool sorted);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count);
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height; }
    TCanvas* Canvas() const { return canvas_.get(); }

    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    void SelectAll();
    void Clear();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TDrawItemEvent OnDrawItem;

    // For the form layer.
    bool OwnerDrawn() const;
    void PaintItem(void* painter, const TRect& rect, int index, TOwnerDrawState state);
    void UserChose(int index);
    void UserTyped();
    void DroppingDown();

protected:
    explicit TCustomComboBox(TComponent* owner);
    virtual void Change();
    virtual void DropDown();
    // Draws one item: OnDrawItem for owner-drawn boxes, the text otherwise.
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    std::string GetText() const override;
    void SetTextValue(const std::string& text) override;
    bool WantsChars() const override { return true; }
    bool WantsKey(WORD key) const override;
    ItemStrings& ItemData() const { return *items_; }
    bool Editable() const { return style_ == csDropDown || style_ == csSimple; }

private:
    void ItemsChanged();
    std::unique_ptr<ItemStrings> items_;
    std::unique_ptr<TCanvas> canvas_;
    TComboBoxStyle style_ = csDropDown;
    int maxLength_ = 0;
    int dropDownCount_ = 8;
    int itemHeight_ = 16;
    int itemIndex_ = -1;
};

class TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};
