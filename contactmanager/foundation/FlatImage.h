// TFlatImage: an item picture of the navigation bar (Outlook.h): a flat picture that shows a
// raised edge while the mouse is over it and a sunken one while it is pressed. StrValue is the
// caption of the item it stands for.
#pragma once

#include <string>

#include "vcl/PaintBox.h"
#include "vcl/Picture.h"

class TFlatImage : public TPaintBox {
public:
    explicit TFlatImage(TComponent* owner);
    ~TFlatImage() override;

    TPicture* Picture() { return &picture_; }
    void SetPicture(const TPicture* picture) { picture_.Assign(picture); }
    const std::string& StrValue() const { return strValue_; }
    void SetStrValue(const std::string& value) { strValue_ = value; }
    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }

protected:
    void Paint() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TPicture picture_;
    std::string strValue_;
    bool hot_ = false;
    bool pressed_ = false;
};
