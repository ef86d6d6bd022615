// THintWindow: a small window of text in the hint colour that the program shows itself at a
// screen rectangle (hints of cut-off grid texts, list rows, planner items).
#pragma once

#include <string>

#include "vcl/Control.h"

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* owner);
    ~THintWindow() override;

    // The rectangle (from 0, 0) that the hint needs, wrapped at `maxWidth`.
    TRect CalcHintRect(int maxWidth, const std::string& hint, void* data = nullptr) const;
    // Shows the hint in the screen rectangle.
    void ActivateHint(TRect rect, const std::string& hint);
    void ReleaseHandle();
    bool IsShowing() const;

protected:
    void Paint() override;
};
