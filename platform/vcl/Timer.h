// TTimer: runs OnTimer every Interval milliseconds while Enabled, as a window timer did: the tick
// comes when messages are handled (the main loop, a modal loop, ProcessMessages), never in the
// middle of other code, and a tick that is late comes once, not once for every interval missed.
// A handler that opens a modal form lets the timers go on ticking inside it. Setting Enabled or
// Interval starts the interval anew; an interval of 0 stops the timer. Time is the process clock
// (rtl/Clock.h), so under a test clock a 30 s timer ticks once the test has moved the clock on by
// 30 s and messages are handled.
#pragma once

#include <cstdint>

#include "vcl/Component.h"
#include "vcl/Events.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

    // For the form layer: runs every timer that is due, each once; true when any ran.
    static bool DispatchDue();
    // The milliseconds until the next timer is due, or -1 when none runs.
    static long long MillisecondsToNext();

private:
    void Restart();
    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::uint32_t due_ = 0;
    bool running_ = false;
};
