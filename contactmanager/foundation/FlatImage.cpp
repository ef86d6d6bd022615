// TFlatImage's faces.
#include "foundation/FlatImage.h"

#include "vcl/Canvas.h"
#include "vcl/Panel.h"

TFlatImage::TFlatImage(TComponent* owner) : TPaintBox(owner)
{
    // Any change to the picture repaints the control. The destructor clears this handler so a
    // change cannot reach a destroyed control.
    picture_.OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 105, 105);
}

TFlatImage::~TFlatImage() { picture_.OnChange = nullptr; }

void TFlatImage::MouseEnter()
{
    hot_ = true;
    Repaint();
}

void TFlatImage::MouseLeave()
{
    hot_ = false;
    // Leaving the control also ends the pressed look, so a button released outside it does not
    // stay sunken.
    pressed_ = false;
    Repaint();
}

void TFlatImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = true;
        Repaint();
    }
    TPaintBox::MouseDown(button, shift, x, y);
}

void TFlatImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        pressed_ = false;
        Repaint();
    }
    TPaintBox::MouseUp(button, shift, x, y);
}

void TFlatImage::Paint()
{
    TPaintBox::Paint();
    TCanvas* canvas = Canvas();
    // The picture is centred; for example, a 32-pixel picture in the 105-pixel box starts at (105
    // - 32) / 2 = 36.
    if (!picture_.Empty())
        canvas->Draw((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2, picture_.Graphic());
    // The edge of the rectangle (0, 0, width - 1, height - 1), as the system drew a sunken inner and
    // a raised outer edge.
    TRect edge = Rect(0, 0, Width() - 1, Height() - 1);
    // Pressed wins over hot. A dark top-left edge gives the sunken look, and a light top-left edge
    // gives the raised one.
    if (pressed_) Frame3D(canvas, edge, cl3DDkShadow, cl3DLight, 1);
    else if (hot_) Frame3D(canvas, edge, cl3DLight, cl3DDkShadow, 1);
}
