// The push button widget behind TButton and the buttons made of it (TBitBtn, TFlatButton), which
// may paint it their own way. Form layer internals.
#pragma once

#include <QPushButton>

class PushButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
};
