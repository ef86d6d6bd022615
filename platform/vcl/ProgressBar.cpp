// TProgressBar over QProgressBar.
#include "vcl/ProgressBar.h"

#include <QProgressBar>

#include "vcl/qt/Peer.h"

namespace {

// The widget is the QProgressBar made in the constructor.
QProgressBar* Bar(const TProgressBar* bar) { return static_cast<QProgressBar*>(bar->Peer()->Widget()); }

}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    peer->Attach(bar);
    peer->SetNativeMouseFirst(true);
    AttachPeer(std::move(peer));
    SetBounds(0, 0, 150, 16);
    // Pushes the starting range 0..100 and value 0 to the widget.
    Show();
}

void TProgressBar::Show()
{
    QProgressBar* bar = Bar(this);
    // When Max is below Min the bar shows an empty range at Min, e.g. Min 50, Max 20 gives 50..50.
    bar->setRange(min_, std::max(min_, max_));
    bar->setValue(std::clamp(position_, min_, std::max(min_, max_)));
}

void TProgressBar::SetMin(int min)
{
    min_ = min;
    // Raising Min pulls the position up with it, e.g. position 10 with Min 30 becomes 30.
    position_ = std::max(position_, min_);
    Show();
}

void TProgressBar::SetMax(int max)
{
    max_ = max;
    // E.g. position 80 with Max set to 60 becomes 60; with Max below Min the limit is Min.
    position_ = std::min(position_, std::max(min_, max_));
    Show();
}

void TProgressBar::SetPosition(int position)
{
    position_ = std::clamp(position, min_, std::max(min_, max_));
    Show();
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation)
{
    orientation_ = orientation;
    Bar(this)->setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
}
