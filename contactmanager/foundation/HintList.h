// THintList: a list box that shows the whole text of the row under the mouse as a hint laid over
// the row itself, for lists too narrow for their rows (the day lists of the diary's weekly view).
// Moving onto another row takes the hint away, so that the next one shows the new row. Hints show
// only while the list's ShowHint is on.
#pragma once

#include "vcl/ListBox.h"

class THintList : public TListBox {
public:
    explicit THintList(TComponent* owner);

    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor colour) { hintColor_ = colour; }

protected:
    void HintShow(THintInfo& info) override;
    void MouseMove(TShiftState shift, int x, int y) override;

private:
    TColor hintColor_ = clWhite;
    int hintRow_ = -1;  // the row whose hint shows, -1 for none
};
