// Owner drawing of list items: the state of the item being drawn and the event that draws it. The
// canvas of the control is ready when the event runs: its font is the control's, its brush the
// highlight colour for a selected item (the font then in the highlight text colour) or the
// control's colour otherwise; the handler fills the rectangle itself.
#pragma once

#include "vcl/Events.h"
#include "vcl/Sets.h"
#include "vcl/Types.h"

class TWinControl;

enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;
