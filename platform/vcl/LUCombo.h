// TLUCombo: a sorted look-up combo box whose typing completes to the first item that begins with
// what was typed; when the box is left, the item equal to its text (without regard to case)
// becomes the chosen one.
#pragma once

#include "vcl/ComboBox.h"

class TLUCombo : public TCustomComboBox {
public:
    explicit TLUCombo(TComponent* owner);

protected:
    void DoExit() override;
    void KeyPress(char& key) override;
};
