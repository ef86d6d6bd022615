// TLabel: text drawn on the parent. With AutoSize it takes the size of its text (several lines
// where the caption holds line breaks); with WordWrap as well it breaks its lines at its width,
// grows downwards and takes the width of its widest line; a right-aligned label keeps its right
// edge. "&" marks an accelerator that moves
// the focus to FocusControl; "&&" shows one "&". Line breaks are CR LF, CR or LF.
#pragma once

#include "vcl/Control.h"

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    bool DialogChar(char ch) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void AdjustBounds();
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};
