// TProgressBar: a bar filled from Min to Position of Max.
#pragma once

#include "vcl/Control.h"

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Wraps past Max back from Min: with Min 0, Max 100, Step 10 and position 95 it gives 0 + (105
    // - 100) = 5.
    void StepIt() { SetPosition(position_ + step_ > max_ ? min_ + (position_ + step_ - max_) : position_ + step_); }
    // Clamps to the range without wrapping.
    void StepBy(int delta) { SetPosition(position_ + delta); }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation orientation);

protected:
    // Never takes the focus, so tabbing skips it.
    bool TakesFocus() const override { return false; }

private:
    void Show();
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    // StepIt advances by this many units.
    int step_ = 10;
    bool smooth_ = false;
    TProgressBarOrientation orientation_ = pbHorizontal;
};
