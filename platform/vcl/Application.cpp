// The Application object: forms, the message queue, the event loop and exception handling.
#include "vcl/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QMessageBox>
#include <QToolTip>

#include <atomic>
#include <deque>
#include <mutex>

#include "rtl/Clock.h"
#include "rtl/Exceptions.h"
#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "win/Folders.h"

TApplication* Application = new TApplication;

namespace {

struct Posted {
    HWND window;  // null: not bound to a window
    std::function<void()> work;
};

// The queue is filled from any thread (a worker hands its results to the user interface thread
// this way) and emptied on the user interface thread only.
std::mutex queueMutex;

std::deque<Posted>& Queue()
{
    static std::deque<Posted> queue;
    return queue;
}

bool QueueEmpty()
{
    std::lock_guard lock(queueMutex);
    return Queue().empty();
}

std::size_t QueueSize()
{
    std::lock_guard lock(queueMutex);
    return Queue().size();
}

bool TakeFront(Posted& posted)
{
    std::lock_guard lock(queueMutex);
    if (Queue().empty()) return false;
    posted = std::move(Queue().front());
    Queue().pop_front();
    return true;
}

// Wakes the window system's loop when work is posted while a person's loop waits.
class Waker : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        pending = false;
        Posted posted;
        while (TakeFront(posted)) {
            if (posted.window && !TWinControl::FromHandle(posted.window)) continue;
            Application->RunGuarded(posted.work);
        }
        return true;
    }
    std::atomic<bool> pending = false;
};

Waker& TheWaker()
{
    static Waker* waker = [] {
        EnsureQtApplication();
        auto* made = new Waker;
        // Its events are handled where the windows live, whichever thread posted first.
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *waker;
}

void Wake()
{
    if (Clock::IsTestClock()) return;
    Waker& waker = TheWaker();
    if (waker.pending.exchange(true)) return;
    QCoreApplication::postEvent(&waker, new QEvent(QEvent::User));
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() { EnsureQtApplication(); }

void TApplication::FormCreated(TCustomForm* form)
{
    if (!mainForm_) mainForm_ = form;
    form->AfterConstruction();
}

void TApplication::MainFormGone(TCustomForm* form)
{
    if (mainForm_ == form) mainForm_ = nullptr;
}

std::string TApplication::ExeName() const { return ProgramFolder() + ProgramName(); }

void TApplication::Post(HWND window, std::function<void()> work)
{
    {
        std::lock_guard lock(queueMutex);
        Queue().push_back({window, std::move(work)});
    }
    Wake();
}

bool TApplication::MessagesWaiting() const { return !QueueEmpty(); }

bool TApplication::DispatchWaiting()
{
    // What was waiting when this turn began; work posted meanwhile waits for the next turn.
    std::size_t count = QueueSize();
    bool any = false;
    Posted posted;
    while (count-- > 0 && TakeFront(posted)) {
        if (posted.window && !TWinControl::FromHandle(posted.window)) continue;
        any = true;
        RunGuarded(posted.work);
    }
    return any;
}

void TApplication::ProcessMessages()
{
    EnsureQtApplication();
    // Work that keeps posting more work would never let this return; the original's loop would
    // not have returned either, but a bound keeps a test from hanging.
    for (int turn = 0; turn < 10000; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        bool progressed = DispatchWaiting();
        if (QueueEmpty()) progressed = TTimer::DispatchDue() || progressed;
        if (!progressed && QueueEmpty()) break;
    }
}

void TApplication::HandleMessage()
{
    EnsureQtApplication();
    if (Posted posted; TakeFront(posted)) {
        if (!posted.window || TWinControl::FromHandle(posted.window)) RunGuarded(posted.work);
        return;
    }
    if (Clock::IsTestClock()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        TTimer::DispatchDue();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (QueueEmpty()) TTimer::DispatchDue();
}

void TApplication::Run()
{
    EnsureQtApplication();
    if (mainForm_ && showMainForm_ && !mainForm_->Visible()) RunGuarded([this] { mainForm_->Show(); });
    if (Clock::IsTestClock()) {
        // Under a test clock nothing happens unless the test moves time on: run what there is.
        while (!terminated_ && mainForm_) {
            const bool waiting = !QueueEmpty();
            ProcessMessages();
            if (!waiting && QueueEmpty()) break;
        }
        return;
    }
    while (!terminated_ && mainForm_) HandleMessage();
}

void TApplication::Terminate()
{
    terminated_ = true;
    Wake();
}

void TApplication::Reset()
{
    terminated_ = false;
    mainForm_ = nullptr;
    {
        std::lock_guard lock(queueMutex);
        Queue().clear();
    }
    OnException = nullptr;
    title_.clear();
    helpFile_.clear();
    hintColor_ = clInfoBk;
    hintPause_ = 500;
    hintHidePause_ = 2500;
    showHint_ = true;
    showMainForm_ = true;
}

void TApplication::SetHintColor(TColor color)
{
    hintColor_ = color;
    EnsureQtApplication();
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, ToQColor(color));
    QToolTip::setPalette(palette);
}

void TApplication::SetHintHidePause(int milliseconds) { hintHidePause_ = milliseconds; }

void TApplication::CancelHint()
{
    if (QApplication::instance()) QToolTip::hideText();
}

void TApplication::Minimize()
{
    if (mainForm_ && mainForm_->Peer()) mainForm_->Peer()->Widget()->showMinimized();
}

void TApplication::Restore()
{
    if (mainForm_ && mainForm_->Peer()) mainForm_->Peer()->Widget()->showNormal();
}

void TApplication::BringToFront()
{
    if (mainForm_ && mainForm_->Peer()) {
        if (QGuiApplication::platformName() != "offscreen") mainForm_->Peer()->Widget()->raise();
        mainForm_->Peer()->Widget()->activateWindow();
    }
}

void TApplication::RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EAbort&) {
        // The silent exception ends the operation without a word.
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::HandleException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error)) return;
    if (OnException) {
        OnException(this, error);
        return;
    }
    EnsureQtApplication();
    QMessageBox::critical(nullptr, ToQt(title_.empty() ? ProgramName() : title_), QString::fromUtf8(error.what()));
}
