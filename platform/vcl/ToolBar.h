// TToolBar: a row of TToolButtons laid out from the left, ButtonWidth by ButtonHeight each
// (separators their own width), with the pictures of Images. Disabling the bar disables its
// buttons.
#pragma once

#include "vcl/Control.h"

class TCustomImageList;
class TToolButton;

class TToolBar : public TCustomControl {
public:
    explicit TToolBar(TComponent* owner);
    ~TToolBar() override;

    int ButtonCount() const;
    TToolButton* Buttons(int index) const;
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int height);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool show);
    bool Wrapable() const { return wrapable_; }
    void SetWrapable(bool wrapable);
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* images);

    // For the form layer: the buttons' places follow their order and sizes.
    void ArrangeButtons();

protected:
    void Paint() override;
    void Resize() override;
    void EnabledChanged() override;
    bool TakesFocus() const override { return false; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool flat_ = false;
    bool showCaptions_ = false;
    bool wrapable_ = true;
    int indent_ = 0;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    bool arranging_ = false;
};
