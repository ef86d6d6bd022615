// TSplitter: a bar between two aligned controls; dragging it resizes the control on its side of
// the bar (the one aligned to the same edge just before it). OnCanResize may change or refuse each
// new size; OnMoved runs when the drag ends.
#pragma once

#include "vcl/Control.h"

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* owner);

    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = size; }
    bool Beveled() const { return beveled_; }
    void SetBeveled(bool beveled);
    TResizeStyle ResizeStyle() const { return resizeStyle_; }
    void SetResizeStyle(TResizeStyle style) { resizeStyle_ = style; }
    // The control the splitter resizes.
    TControl* Neighbour() const;

    TCanResizeEvent OnCanResize;
    TNotifyEvent OnMoved;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool Horizontal() const { return Align() == alTop || Align() == alBottom; }
    int minSize_ = 30;
    bool beveled_ = false;
    TResizeStyle resizeStyle_ = rsPattern;
    TControl* dragging_ = nullptr;
    int startPos_ = 0;
    int startSize_ = 0;
};
