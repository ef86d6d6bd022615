// TAnimate: the frames are drawn, not read from a film.
#include "vcl/Animate.h"

#include <cmath>
#include <numbers>

#include "vcl/Canvas.h"
#include "vcl/Timer.h"
#include "vcl/qt/Peer.h"

namespace {

constexpr int FindComputerFrames = 12;

// A computer (screen and base) with a magnifying glass at the frame's place on a small circle.
void DrawFindComputer(TCanvas& canvas, int width, int height, int frame)
{
    const int left = (width - 48) / 2;
    const int top = (height - 48) / 2;
    TPen* pen = canvas.Pen();
    TBrush* brush = canvas.Brush();
    pen->SetWidth(1);
    pen->SetColor(clBlack);
    brush->SetStyle(bsSolid);
    brush->SetColor(clSilver);
    canvas.Rectangle(left + 6, top + 8, left + 38, top + 32);
    brush->SetColor(clTeal);
    canvas.Rectangle(left + 9, top + 11, left + 35, top + 28);
    brush->SetColor(clSilver);
    canvas.Rectangle(left + 16, top + 32, left + 28, top + 35);
    canvas.Rectangle(left + 8, top + 35, left + 36, top + 40);

    const double angle = 2 * std::numbers::pi * frame / FindComputerFrames;
    const int x = left + 26 + static_cast<int>(std::lround(7 * std::cos(angle)));
    const int y = top + 20 + static_cast<int>(std::lround(7 * std::sin(angle)));
    pen->SetWidth(3);
    pen->SetColor(clMaroon);
    canvas.MoveTo(x + 5, y + 5);
    canvas.LineTo(x + 12, y + 12);
    pen->SetWidth(2);
    pen->SetColor(clBlack);
    brush->SetColor(clAqua);
    canvas.Ellipse(x - 7, y - 7, x + 7, y + 7);
}

}  // namespace

TAnimate::TAnimate(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetParentColor(true);
    timer_ = new TTimer(this);
    timer_->SetEnabled(false);
    timer_->SetInterval(100);
    timer_->OnTimer = [this](TObject*) { NextFrame(); };
    SetBounds(0, 0, 100, 80);
}

TAnimate::~TAnimate() = default;

void TAnimate::SetCommonAVI(TCommonAVI animation)
{
    commonAVI_ = animation;
    frame_ = 0;
    if (animation == aviNone) SetActive(false);
    Invalidate();
}

void TAnimate::SetActive(bool active)
{
    active_ = active && commonAVI_ != aviNone;
    timer_->SetEnabled(active_);
    if (!active_) frame_ = 0;
    Invalidate();
}

int TAnimate::FrameCount() const { return commonAVI_ == aviFindComputer ? FindComputerFrames : 0; }

void TAnimate::NextFrame()
{
    if (FrameCount() == 0) return;
    frame_ = (frame_ + 1) % FrameCount();
    Invalidate();
}

void TAnimate::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
    if (commonAVI_ == aviFindComputer) DrawFindComputer(*canvas, Width(), Height(), frame_);
}
