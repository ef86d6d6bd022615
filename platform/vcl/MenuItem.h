// TMenuItem: one item of a main menu or a pop-up menu, or a sub-menu holding others. A caption of
// "-" makes a separator; "&" marks the accelerator. Items made at run time get a name and a click
// handler like those of the form. Click runs OnClick while the item is enabled. A parent item
// frees its sub-items with it.
#pragma once

#include <string>
#include <vector>

#include "vcl/Component.h"
#include "vcl/Events.h"

class TMenu;

// A key with Ctrl, Shift or Alt, as the original packed it: the virtual key plus these bits.
using TShortCut = WORD;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(WORD key, TShiftState shift);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Checked items of one group in a radio set exclude each other.
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radio);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    // The item a double click on its parent chooses; shown in bold.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* operator[](int index) const { return Items(index); }
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* item);
    // Frees the sub-item.
    void Delete(int index);
    void Clear();
    // The sub-item whose caption, without "&", equals `caption` without case.
    TMenuItem* Find(const std::string& caption) const;

    void Click();

    TNotifyEvent OnClick;

    // For the form layer: the menu the item belongs to (through its parents).
    TMenu* Menu() const;
    void SetMenu(TMenu* menu) { menu_ = menu; }

private:
    void Changed();
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool default_ = false;
    TShortCut shortCut_ = 0;
    int imageIndex_ = -1;
    std::string hint_;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;
};
