// THintList's hints.
#include "foundation/HintList.h"

#include "vcl/Application.h"

// Row under the pointer: ItemHeight 16 and Y 40 give row 2, item TopIndex + 2; past the last item
// the text is empty.
THintList::THintList(TComponent* owner) : TListBox(owner) {}

void THintList::HintShow(THintInfo& info)
{
    TListBox::HintShow(info);
    if (info.HintControl != this) return;
    const int row = info.CursorPos.Y / ItemHeight();
    const int index = TopIndex() + row;
    info.HintStr = index >= 0 && index < Items()->Count() ? Items()->Strings(index) : std::string();
    info.HintColor = hintColor_;
    info.HintPos = ClientToScreen(Point(0, row * ItemHeight() - 2));
    hintRow_ = row;
}

void THintList::MouseMove(TShiftState shift, int x, int y)
{
    // Crossing to another row cancels the hint so that HintShow fills it again.
    if (hintRow_ >= 0 && y / ItemHeight() != hintRow_) {
        Application->CancelHint();
        hintRow_ = -1;
    }
    TListBox::MouseMove(shift, x, y);
}
