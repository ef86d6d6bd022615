// TPaintBox: an area its owner draws in OnPaint through the canvas.
#pragma once

#include "vcl/Control.h"

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);

    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};
