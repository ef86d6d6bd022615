// TImage: shows a picture (at its size from the top-left corner, centred, or stretched to the
// control, keeping its proportions when asked). Its canvas draws into the picture, which becomes a
// bitmap of the control's size when it is empty.
#pragma once

#include <memory>

#include "vcl/Control.h"
#include "vcl/Picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* Picture() { return &picture_; }
    void SetPicture(const TPicture* picture) { picture_.Assign(picture); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Draws into the picture.
    TCanvas* Canvas();

protected:
    void Paint() override;

private:
    void PictureChanged();
    TPicture picture_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};
