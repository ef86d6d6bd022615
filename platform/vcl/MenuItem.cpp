// TMenuItem: the item tree of a menu.
#include "vcl/MenuItem.h"

#include <algorithm>

#include "rtl/SysUtils.h"
#include "vcl/Control.h"
#include "vcl/Menu.h"
#include "win/VirtualKeys.h"

// Keeps the key's low byte and adds one bit per modifier: key 0x53 with Ctrl gives 0x4053.
TShortCut ShortCut(WORD key, TShiftState shift)
{
    TShortCut result = key & 0xFF;
    if (shift.Contains(ssShift)) result |= scShift;
    if (shift.Contains(ssCtrl)) result |= scCtrl;
    if (shift.Contains(ssAlt)) result |= scAlt;
    return result;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    // Marked first, so this item's own Changed does nothing while the item is being torn down.
    MarkDestroying();
    // The item leaves its parent's list before it is freed, so the parent never holds a freed
    // pointer.
    if (parent_) parent_->Remove(this);
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        items_.pop_back();
        // parent_ is cleared before delete, so the sub-item's destructor does not call Remove on
        // this list while the list is being emptied.
        item->parent_ = nullptr;
        delete item;
    }
}

TMenu* TMenuItem::Menu() const
{
    const TMenuItem* item = this;
    while (item->parent_) item = item->parent_;
    return item->menu_;
}

void TMenuItem::Changed()
{
    if (Destroying()) return;
    // No notice goes out while the menu itself is being destroyed.
    if (TMenu* menu = Menu(); menu && !menu->Destroying()) menu->ItemsChanged();
}

void TMenuItem::SetCaption(const std::string& caption)
{
    // An unchanged caption sends no notice.
    if (caption == caption_) return;
    caption_ = caption;
    Changed();
}

void TMenuItem::SetChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    // Radio items of one group: checking one unchecks the others.
    if (checked && radioItem_ && parent_) {
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
    }
    Changed();
}

void TMenuItem::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    Changed();
}

void TMenuItem::SetRadioItem(bool radio)
{
    // Unlike the setters above, these notify even when the value is unchanged.
    radioItem_ = radio;
    Changed();
}

void TMenuItem::SetGroupIndex(int index)
{
    groupIndex_ = index;
    Changed();
}

void TMenuItem::SetDefault(bool isDefault)
{
    default_ = isDefault;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    Changed();
}

void TMenuItem::SetImageIndex(int index)
{
    imageIndex_ = index;
    Changed();
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EComponentError("Menu index out of range");
    return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    // A null item is ignored, and an item already in a tree throws. The index is clamped, so -5
    // inserts first and 99 appends.
    if (!item) return;
    if (item->parent_) throw EComponentError("Menu inserted twice");
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* item)
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    // An item that is not in the list is left alone and sends no notice.
    if (found == items_.end()) return;
    items_.erase(found);
    item->parent_ = nullptr;
    Changed();
}

void TMenuItem::Delete(int index)
{
    // Items throws on a bad index before anything changes.
    TMenuItem* item = Items(index);
    Remove(item);
    delete item;
}

void TMenuItem::Clear()
{
    // Same order as in the destructor. Changed runs once at the end, even when there was nothing
    // to clear.
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        items_.pop_back();
        item->parent_ = nullptr;
        delete item;
    }
    Changed();
}

TMenuItem* TMenuItem::Find(const std::string& caption) const
{
    const std::string wanted = StripHotkey(caption);
    // Only direct sub-items are searched, and the first match wins.
    for (TMenuItem* item : items_)
        if (SameText(StripHotkey(item->caption_), wanted)) return item;
    return nullptr;
}

void TMenuItem::Click()
{
    // A disabled item does nothing; Visible is not checked.
    if (!enabled_) return;
    if (OnClick) OnClick(this);
}
