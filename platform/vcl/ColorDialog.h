// TColorDialog: choosing a colour, starting from Color.
#pragma once

#include "rtl/StringList.h"
#include "vcl/Colors.h"
#include "vcl/CommonDialog.h"
#include "vcl/Sets.h"

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
DISC_SET_OF(TColorDialogOption)

class TColorDialog : public TCommonDialog {
public:
    explicit TColorDialog(TComponent* owner) : TCommonDialog(owner) {}

    TColor Color() const { return color_; }
    // Only stores the value; no dialog is touched until ExecuteNative runs.
    void SetColor(TColor color) { color_ = color; }
    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions options) { options_ = options; }
    // "ColorA=BBGGRR" lines of the sixteen custom colours.
    TStrings* CustomColors() { return &customColors_; }

    bool ExecuteNative() override;

private:
    // Black until SetColor is called.
    TColor color_ = clBlack;
    TColorDialogOptions options_;
    // Owned by the dialog; the pointer CustomColors returns is valid only while the dialog lives.
    TStringList customColors_;
};
