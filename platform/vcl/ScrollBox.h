// TScrollBox: a box whose controls may reach beyond it; scroll bars show the rest when they are
// visible. The controls keep the places they were given (scrolling moves the view, not them).
#pragma once

#include "vcl/Control.h"

class TScrollBox;

// One scroll bar of a scroll box.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollBox* box, bool vertical) : box_(box), vertical_(vertical) {}
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int Position() const;
    void SetPosition(int position);
    int Range() const;
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }

private:
    TScrollBox* box_;
    bool vertical_;
    bool visible_ = true;
    int increment_ = 8;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    ~TScrollBox() override;

    TControlScrollBar* HorzScrollBar() { return &horz_; }
    TControlScrollBar* VertScrollBar() { return &vert_; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    // Moves the view so that the control shows whole.
    void ScrollInView(TControl* control);
    int ClientWidth() const override;
    int ClientHeight() const override;

    // For the form layer: the scrolled area follows the controls' extent.
    void UpdateRange();

protected:
    void AlignControls() override;
    bool TakesFocus() const override { return false; }

private:
    friend class TControlScrollBar;
    TControlScrollBar horz_;
    TControlScrollBar vert_;
    TBorderStyle borderStyle_ = bsSingle;
};
