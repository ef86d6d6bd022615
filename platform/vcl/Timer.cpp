// TTimer: window timers on the process clock. The running timers are kept in one list; ticks are
// handed out when messages are handled. For a person one Qt timer wakes the loop when the next one
// is due; under a test clock nothing wakes it, time moves only when the test says.
#include "vcl/Timer.h"

#include <QTimer>

#include <algorithm>
#include <vector>

#include "rtl/Clock.h"
#include "vcl/Application.h"
#include "vcl/qt/Peer.h"

namespace {

std::vector<TTimer*>& Running()
{
    static std::vector<TTimer*> running;
    return running;
}

bool IsDue(std::uint32_t due, std::uint32_t now) { return static_cast<std::int32_t>(now - due) >= 0; }

QTimer& Wakeup()
{
    static QTimer* timer = [] {
        EnsureQtApplication();
        auto* result = new QTimer;
        result->setSingleShot(true);
        result->setTimerType(Qt::PreciseTimer);
        QObject::connect(result, &QTimer::timeout, [] { TTimer::DispatchDue(); });
        return result;
    }();
    return *timer;
}

void Rearm()
{
    if (Clock::IsTestClock()) return;
    const long long wait = TTimer::MillisecondsToNext();
    if (wait < 0) {
        Wakeup().stop();
        return;
    }
    Wakeup().start(static_cast<int>(std::min<long long>(wait, 1 << 30)));
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Restart(); }

TTimer::~TTimer()
{
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(unsigned milliseconds)
{
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::Restart()
{
    auto& running = Running();
    const bool listed = std::find(running.begin(), running.end(), this) != running.end();
    running_ = enabled_ && interval_ > 0;
    if (running_) {
        due_ = Clock::TickCount() + interval_;
        if (!listed) running.push_back(this);
    } else if (listed) {
        running.erase(std::remove(running.begin(), running.end(), this), running.end());
    }
    Rearm();
}

bool TTimer::DispatchDue()
{
    const std::uint32_t now = Clock::TickCount();
    // The timers due now, in the order they started; each ticks once. A handler may stop or free
    // any timer, and may open a modal loop in which timers tick again.
    std::vector<TTimer*> due;
    for (TTimer* timer : Running())
        if (IsDue(timer->due_, now)) due.push_back(timer);
    bool ticked = false;
    for (TTimer* timer : due) {
        auto& running = Running();
        if (std::find(running.begin(), running.end(), timer) == running.end()) continue;
        if (!timer->running_ || !IsDue(timer->due_, now) || timer->Destroying()) continue;
        // The next interval counts from this tick; a late tick does not repeat.
        timer->due_ = now + timer->interval_;
        if (!timer->OnTimer) continue;
        ticked = true;
        Application->RunGuarded([timer] { timer->OnTimer(timer); });
    }
    Rearm();
    return ticked;
}

long long TTimer::MillisecondsToNext()
{
    const std::uint32_t now = Clock::TickCount();
    long long best = -1;
    for (TTimer* timer : Running()) {
        const long long wait = IsDue(timer->due_, now) ? 0 : static_cast<std::int32_t>(timer->due_ - now);
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}
