// TTrackBar over QSlider.
#include "vcl/TrackBar.h"

#include <QSlider>

#include "vcl/qt/Peer.h"

namespace {

// Each TTrackBar attaches a QSlider as its peer's widget in the constructor, so this cast holds
// for every bar.
QSlider* Slider(const TTrackBar* bar) { return static_cast<QSlider*>(bar->Peer()->Widget()); }

}  // namespace

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(slider);
    peer->SetColorRole(QPalette::Window, true);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    // Each slider move is dispatched to UserMoved, which goes through SetPosition, so the value is
    // clamped and OnChange runs only when it changes.
    QObject::connect(slider, &QSlider::valueChanged, raw, [this, raw](int value) {
        raw->Dispatch([this, value] { UserMoved(value); });
    });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
    Show();
}

void TTrackBar::Show()
{
    QSlider* slider = Slider(this);
    // Blocking signals keeps these pushes from firing valueChanged. Without it, Show called from
    // SetPosition would come back into UserMoved.
    const QSignalBlocker blocker(slider);
    // The top never falls below the bottom: with Min 5 and Max 3 the range is 5..5.
    slider->setRange(min_, std::max(min_, max_));
    slider->setValue(position_);
    slider->setTickInterval(frequency_);
    slider->setTickPosition(tickStyle_ == tsNone ? QSlider::NoTicks : QSlider::TicksBelow);
}

void TTrackBar::SetMin(int min)
{
    min_ = min;
    position_ = std::max(position_, min);
    Show();
}

void TTrackBar::SetMax(int max)
{
    max_ = max;
    // Position stays inside Min..max(Min, Max): with Min 0 and Position 8, SetMax(5) moves it to 5
    // with no OnChange.
    position_ = std::min(position_, std::max(min_, max));
    Show();
}

void TTrackBar::SetPosition(int position)
{
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position == position_) return;
    position_ = position;
    Show();
    if (OnChange) OnChange(this);
}

void TTrackBar::UserMoved(int position) { SetPosition(position); }

void TTrackBar::SetFrequency(int frequency)
{
    // Zero or negative frequencies become 1.
    frequency_ = std::max(1, frequency);
    Show();
}

void TTrackBar::SetTickStyle(TTickStyle style)
{
    tickStyle_ = style;
    Show();
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    orientation_ = orientation;
    Slider(this)->setOrientation(orientation == trVertical ? Qt::Vertical : Qt::Horizontal);
}
