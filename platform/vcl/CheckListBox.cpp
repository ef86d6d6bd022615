// TCheckListBox: the ticks live with the items.
#include "vcl/CheckListBox.h"

#include "vcl/qt/ItemStrings.h"

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner, true)
{
    // The model's tick callback ignores the index and forwards to OnClickCheck. It is skipped
    // while the control is being destroyed.
    ItemData().Model()->OnTicked = [this](int) {
        if (OnClickCheck && !Destroying()) OnClickCheck(this);
    };
}

bool TCheckListBox::Checked(int index) const { return ItemData().Checked(index); }
void TCheckListBox::SetChecked(int index, bool checked) { ItemData().SetChecked(index, checked); }
bool TCheckListBox::ItemEnabled(int index) const { return ItemData().ItemEnabled(index); }
void TCheckListBox::SetItemEnabled(int index, bool enabled) { ItemData().SetItemEnabled(index, enabled); }

void TCheckListBox::KeyPress(char& key)
{
    TCustomListBox::KeyPress(key);
    // The base KeyPress runs first and may change or clear the key. Only a remaining Space with an
    // item chosen toggles that item's tick.
    if (key != ' ' || ItemIndex() < 0) return;
    const int index = ItemIndex();
    SetChecked(index, !Checked(index));
    // The key is cleared so the Space goes no further.
    key = 0;
    // The event is raised here by hand, because SetChecked raises none.
    if (OnClickCheck && !Destroying()) OnClickCheck(this);
}
