// TAnimate: the frames are drawn, not read from a film.
#include "vcl/Animate.h"

#include <cmath>
#include <numbers>

#include "vcl/Canvas.h"
#include "vcl/Timer.h"
#include "vcl/qt/Peer.h"

namespace {

// Draws TAnimate's frames and steps through them. A TTimer set up in the constructor calls
// NextFrame every 100 ms while the control is active. NextFrame moves frame_ between FirstFrame
// and LastFrame and counts the passes, and Paint draws frame_ with one of two drawing functions
// chosen by CommonAVI. SetActive is the one place that starts or stops the timer, resets played_
// and frame_ and raises OnStart or OnStop; Play, Seek, SetCommonAVI and NextFrame all go through
// it. Callers count frames from 1, while frame_ counts from 0.
constexpr int FindFrames = 12;
constexpr int CopyFrames = 16;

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

    // Each frame turns the glass by a twelfth of a circle of radius 7 around (left + 26, top +
    // 20). Frame 3 gives 90 degrees and puts it at top + 27, below the centre, since y grows
    // downward.
    const double angle = 2 * std::numbers::pi * frame / FindFrames;
    const int x = left + 26 + static_cast<int>(std::lround(7 * std::cos(angle)));
    const int y = top + 20 + static_cast<int>(std::lround(7 * std::sin(angle)));
    pen->SetWidth(3);
    pen->SetColor(clMaroon);
    // The handle is drawn before the lens, so the lens's ellipse covers the handle's inner end.
    canvas.MoveTo(x + 5, y + 5);
    canvas.LineTo(x + 12, y + 12);
    pen->SetWidth(2);
    pen->SetColor(clBlack);
    brush->SetColor(clAqua);
    canvas.Ellipse(x - 7, y - 7, x + 7, y + 7);
}

// Two folders and a sheet on its way from the one to the other.
void DrawCopy(TCanvas& canvas, int width, int height, int frame, bool toBin)
{
    const int left = (width - 80) / 2;
    const int top = (height - 40) / 2;
    TPen* pen = canvas.Pen();
    TBrush* brush = canvas.Brush();
    pen->SetWidth(1);
    pen->SetColor(clBlack);
    brush->SetStyle(bsSolid);
    brush->SetColor(clYellow);
    canvas.Rectangle(left, top + 20, left + 22, top + 36);
    brush->SetColor(toBin ? clSilver : clYellow);
    canvas.Rectangle(left + 58, top + 20, left + 80, top + 36);
    // step runs from 0 to 1 over frames 0 to 15, so frame 15 puts the sheet at left + 64, over the
    // right folder. The sine lifts it along an arc: frame 7 (step 0.467) gives y = top - 2, and
    // the first and last frames give top + 8.
    const double step = double(frame) / (CopyFrames - 1);
    const int x = left + 6 + static_cast<int>(std::lround(58 * step));
    const int y = top + 8 + static_cast<int>(std::lround(-10 * std::sin(step * std::numbers::pi)));
    brush->SetColor(clWhite);
    canvas.Rectangle(x, y, x + 10, y + 13);
}

}  // namespace

TAnimate::TAnimate(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetParentColor(true);
    timer_ = new TTimer(this);
    timer_->SetEnabled(false);
    timer_->SetInterval(100);
    // The timer stays disabled until SetActive(true) enables it.
    timer_->OnTimer = [this](TObject*) { NextFrame(); };
    SetBounds(0, 0, 100, 80);
}

TAnimate::~TAnimate() = default;

int TAnimate::FrameCount() const
{
    // The three search kinds share 12 frames, every other kind has 16, and aviNone has none.
    switch (commonAVI_) {
    case aviNone: return 0;
    case aviFindFolder:
    case aviFindFile:
    case aviFindComputer: return FindFrames;
    default: return CopyFrames;
    }
}

// Turns the 1-based start into a 0-based index inside the frame count: a start of 20 on 12 frames
// gives 11, and with no frames the result is 0.
int TAnimate::FirstFrame() const { return std::clamp(startFrame_, 1, std::max(1, FrameCount())) - 1; }

int TAnimate::LastFrame() const
{
    // A stop of 0 means the last frame. The result is never below FirstFrame: start 10 and stop 5
    // on 16 frames give 9 for both ends, so that one frame repeats.
    const int last = stopFrame_ > 0 ? std::min(stopFrame_, FrameCount()) : FrameCount();
    return std::max(FirstFrame(), last - 1);
}

void TAnimate::SetCommonAVI(TCommonAVI animation)
{
    commonAVI_ = animation;
    frame_ = 0;
    if (animation == aviNone) SetActive(false);
    Invalidate();
}

void TAnimate::SetStartFrame(int frame) { startFrame_ = std::max(1, frame); }

void TAnimate::SetStopFrame(int frame) { stopFrame_ = std::max(0, frame); }

void TAnimate::SetActive(bool active)
{
    // aviNone can never be made active. Asking for the state already held does nothing, so a
    // second SetActive(true) does not restart the animation.
    active = active && commonAVI_ != aviNone;
    if (active == active_) return;
    active_ = active;
    timer_->SetEnabled(active_);
    played_ = 0;
    // frame_ is reset on both start and stop, which is why a stopped animation rests on its first
    // frame.
    frame_ = FirstFrame();
    Invalidate();
    if (active_ && OnStart) OnStart(this);
    if (!active_ && OnStop && !Destroying()) OnStop(this);
}

void TAnimate::Play(int from, int to, int count)
{
    // Stopping first makes the following SetActive(true) a full restart even when the animation
    // was already running. The stop frame is raised to at least the start frame.
    SetActive(false);
    startFrame_ = std::max(1, from);
    stopFrame_ = std::max(startFrame_, to);
    repetitions_ = count;
    SetActive(true);
}

void TAnimate::Seek(int frame)
{
    SetActive(false);
    // SetActive(false) has already reset frame_ to FirstFrame; this overrides it with the 0-based,
    // clamped target, so Seek(0) and Seek(1) both show frame 0.
    frame_ = std::clamp(frame, 1, std::max(1, FrameCount())) - 1;
    Invalidate();
}

void TAnimate::NextFrame()
{
    if (FrameCount() == 0) return;
    // With 16 frames and two repetitions, the first wrap after frame 15 sets played_ to 1 and the
    // second to 2, which stops the animation. A repetition count of 0 or less never stops it.
    if (++frame_ > LastFrame()) {
        frame_ = FirstFrame();
        if (repetitions_ > 0 && ++played_ >= repetitions_) {
            SetActive(false);
            return;
        }
    }
    Invalidate();
}

void TAnimate::Paint()
{
    TCanvas* canvas = Canvas();
    switch (commonAVI_) {
    case aviNone: break;
    case aviFindFolder:
    case aviFindFile:
    // All three search kinds draw the same picture.
    case aviFindComputer: DrawFindComputer(*canvas, Width(), Height(), frame_); break;
    default:
        // The recycle, empty-recycle and delete kinds draw the target folder grey; the copy kinds
        // draw it yellow.
        DrawCopy(*canvas, Width(), Height(), frame_,
                 commonAVI_ == aviRecycleFile || commonAVI_ == aviEmptyRecycle || commonAVI_ == aviDeleteFile);
        break;
    }
}
