// Timers under the test clock: they tick when time has passed and messages are handled.
#include <gtest/gtest.h>

#include "rtl/Clock.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Timer.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Each test gets a new 30-second timer, owned by a new form, whose handler only counts ticks.
class Timers : public testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        timer = new TTimer(form);
        timer->SetInterval(30000);
        timer->OnTimer = [this](TObject*) { ++ticks; };
    }
    TForm* form = nullptr;
    TTimer* timer = nullptr;
    int ticks = 0;
};

// Clock::Advance only moves the test clock. A tick is delivered by ProcessMessages once the full
// 30000 ms have passed, and 29999 ms falls 1 short.
TEST_F(Timers, AThirtySecondTimerTicksOnceThirtySecondsOn)
{
    Clock::Advance(29999);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    Clock::Advance(1);
    EXPECT_EQ(ticks, 0);  // only when messages are handled
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 1);
    Application->ProcessMessages();
    // Without more time passing, a second ProcessMessages brings no second tick.
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, ALateTickComesOnceAndSteppingTimeTicksEachInterval)
{
    // The 90000 ms arrive in one jump, so ProcessMessages delivers a single tick for them, not
    // three.
    Clock::Advance(90000);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 1);
    ticks = 0;
    // AdvanceTime steps through the time, so each 30000 ms boundary ticks: 3 ticks.
    FormTest::AdvanceTime(90000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timers, EnablingOrChangingTheIntervalStartsItAnew)
{
    FormTest::AdvanceTime(20000);
    // Disabling and enabling restarts the count. The first 20000 ms no longer count.
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    FormTest::AdvanceTime(20000);
    EXPECT_EQ(ticks, 0);
    // 30000 ms have now passed since the timer was enabled again, so this is the first tick.
    FormTest::AdvanceTime(10000);
    EXPECT_EQ(ticks, 1);
    // An interval changed inside its own tick counts from that tick.
    timer->OnTimer = [this](TObject*) {
        ++ticks;
        timer->SetInterval(5000);
    };
    // Worked trace: 30000 ms gives tick 2, whose handler sets 5000, counted from that tick. The
    // next 5000 ms gives tick 3.
    FormTest::AdvanceTime(30000);
    FormTest::AdvanceTime(5000);
    EXPECT_EQ(ticks, 3);
    // An interval of 0 stops the timer: 60000 ms more bring no tick.
    timer->SetInterval(0);
    FormTest::AdvanceTime(60000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timers, AFreedTimerNeverTicksAgain)
{
    // Deleting the timer stops its ticks. The fixture, which the handler captures, still exists to
    // be checked.
    delete timer;
    FormTest::AdvanceTime(60000);
    EXPECT_EQ(ticks, 0);
}

TEST(RealTimers, OnTheSystemClockATimerTicksInsideAPersonsModalLoop)
{
    // A person's program: real time, the window system's loop. The timer closes the dialog.
    Clock::UseSystemClock();
    auto* form = new TForm(Application);
    auto* timer = new TTimer(form);
    timer->SetInterval(30);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // The second tick closes the form, which ends ShowModal. Closing without a modal result
        // answers mrCancel, as the expectation checks.
        if (++ticks == 2) form->Close();
    };
    int result = 0;
    {
        // While `loops` is in scope, modal loops run on real time and the window system's own
        // loop, so the timer ticks during ShowModal.
        FormTest::RealModalLoops loops;
        result = form->ShowModal();
    }
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, DelayLikeSleepsMoveTheClockWithoutTicking)
{
    // Sleep moves the clock past the interval without delivering the tick. The next
    // ProcessMessages delivers exactly one.
    Clock::Sleep(31000);
    EXPECT_EQ(ticks, 0);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 1);
}

}  // namespace
