// TImage.
#include "vcl/Image.h"

#include "vcl/Canvas.h"
#include "vcl/qt/Peer.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    // Every change of the picture goes through PictureChanged. The destructor clears this handler
    // so that a change during teardown does not reach the control.
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { picture_.OnChange = nullptr; }

void TImage::PictureChanged()
{
    if (Destroying()) return;
    // Carries the image's Transparent setting onto a graphic that lacks it, only ever switching it
    // on. A transparent image makes a new opaque graphic transparent, but an opaque image leaves a
    // transparent graphic as it is.
    if (TGraphic* graphic = picture_.Graphic(); graphic && transparent_ != graphic->Transparent() && transparent_)
        graphic->SetTransparent(true);
    // An empty picture leaves the bounds unchanged.
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning AutoSize on resizes the control to the picture at once.
    PictureChanged();
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    Invalidate();
}

void TImage::SetProportional(bool proportional)
{
    proportional_ = proportional;
    Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    if (TGraphic* graphic = picture_.Graphic()) graphic->SetTransparent(transparent);
    Invalidate();
}

TCanvas* TImage::Canvas()
{
    TBitmap* bitmap = dynamic_cast<TBitmap*>(picture_.Graphic());
    if (!bitmap) {
        // Empty is read before Bitmap() is called, so only a picture that held nothing gets a
        // bitmap of the control's size.
        const bool empty = picture_.Empty();
        bitmap = picture_.Bitmap();
        if (empty) bitmap->SetSize(Width(), Height());
    }
    return bitmap->Canvas();
}

void TImage::Paint()
{
    TGraphic* graphic = picture_.Graphic();
    if (!graphic || graphic->Empty()) return;
    // The control's own canvas is used here, not TImage::Canvas, which draws into the picture.
    TCanvas* canvas = TGraphicControl::Canvas();
    const int w = Width();
    const int h = Height();
    int pw = graphic->Width();
    int ph = graphic->Height();
    if (stretch_) {
        if (proportional_ && pw > 0 && ph > 0) {
            // The smaller ratio keeps the whole picture inside the control. Example: a 50x50
            // picture in a 200x100 control gives min(4, 2) = 2, so it is drawn at 100x100.
            const double scale = std::min(double(w) / pw, double(h) / ph);
            pw = static_cast<int>(pw * scale);
            ph = static_cast<int>(ph * scale);
        } else {
            pw = w;
            ph = h;
        }
    } else if (proportional_ && (pw > w || ph > h) && pw > 0 && ph > 0) {
        const double scale = std::min(double(w) / pw, double(h) / ph);
        pw = static_cast<int>(pw * scale);
        ph = static_cast<int>(ph * scale);
    }
    int x = 0;
    int y = 0;
    if (center_) {
        // A picture wider or taller than the control gives negative offsets and is cropped equally
        // on both sides. Example: 300 wide in 200 gives x = -50.
        x = (w - pw) / 2;
        y = (h - ph) / 2;
    }
    // An unscaled picture is drawn directly; any other size is stretched into its box.
    if (pw == graphic->Width() && ph == graphic->Height()) canvas->Draw(x, y, graphic);
    else canvas->StretchDraw(Bounds(x, y, pw, ph), graphic);
}
