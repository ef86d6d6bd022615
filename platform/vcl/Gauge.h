// TGauge: a progress gauge that shows its percentage as text in the middle.
#pragma once

#include "vcl/Control.h"

// Paint draws a bar only for kinds other than gkText, and it treats gkVerticalBar alone as
// vertical.
enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

// Setting any property calls Invalidate, and Paint redraws the whole gauge from these fields.
class TGauge : public TGraphicControl {
public:
    explicit TGauge(TComponent* owner);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Progress() const { return progress_; }
    void SetProgress(int value);
    // Goes through SetProgress, so the sum is clamped like any other value.
    void AddProgress(int value) { SetProgress(progress_ + value); }
    // The percentage done, as the text shows it.
    int PercentDone() const;
    bool ShowText() const { return showText_; }
    void SetShowText(bool show);
    TGaugeKind Kind() const { return kind_; }
    void SetKind(TGaugeKind kind);
    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor color);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);

protected:
    void Paint() override;

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    // SetProgress keeps this between minValue_ and the larger of minValue_ and maxValue_.
    int progress_ = 0;
    bool showText_ = true;
    TGaugeKind kind_ = gkHorizontalBar;
    TColor foreColor_ = clBlack;
    // The fore colour fills the done part and the back colour the rest; the text swaps the two
    // over the bar.
    TColor backColor_ = clWhite;
};
