// TApplication and the one Application object: the program's forms (it owns them), the main
// form, the message queue and the event loop, hints and the handling of exceptions that leave an
// event handler.
//
// Messages: PostMessage (Messages.h), Release and the form layer's own deferred work wait in one
// queue, in order. They run, with the timers that are due, when messages are handled: in Run, in
// every modal loop and in ProcessMessages. A timer is due once its interval has passed on the
// process clock (rtl/Clock.h), so under a test clock timers tick only as the test moves the clock
// on; ProcessMessages then runs each due timer once.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Messages.h"

class TCustomForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Makes the window system ready (the first form does so too).
    void Initialize();
    // Creates a form owned by the application and stores it in `reference` before the form shows
    // itself; the first form made so becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T(this);
        reference = form;
        FormCreated(form);
    }
    // Shows the main form and handles messages until the program ends. Under a test clock it
    // returns as soon as nothing is left to do.
    void Run();
    // Handles every message waiting and every timer that is due, then returns.
    void ProcessMessages();
    // Handles one message; waits for one when none is waiting (never under a test clock).
    void HandleMessage();
    // Ends the program after the current event: modal loops end and Run returns.
    void Terminate();
    bool Terminated() const { return terminated_; }
    TCustomForm* MainForm() const { return mainForm_; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
    std::string ExeName() const;

    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color);
    // Milliseconds before a hint shows, and for how long it stays.
    int HintPause() const { return hintPause_; }
    void SetHintPause(int milliseconds) { hintPause_ = milliseconds; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int milliseconds);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    // Hides the hint that shows now.
    void CancelHint();

    void Minimize();
    void Restore();
    void BringToFront();

    // Runs `handler`; an exception that leaves it goes to HandleException (EAbort silently).
    void RunGuarded(const std::function<void()>& handler);
    // OnException when set, else a message box with the exception's text.
    void HandleException(const std::exception& error);
    std::function<void(TObject* Sender, const std::exception& E)> OnException;

    // Deferred work in the message queue, from any thread; it runs on the user interface thread.
    // `window` (when given) must still be there when the work's turn comes, else the work is
    // dropped.
    void Post(HWND window, std::function<void()> work);
    // Whether messages are waiting.
    bool MessagesWaiting() const;
    // Forgets the main form, the waiting messages and the end request (between tests).
    void Reset();
    void FormCreated(TCustomForm* form);
    void MainFormGone(TCustomForm* form);

private:
    bool DispatchWaiting();
    bool terminated_ = false;
    bool showMainForm_ = true;
    TCustomForm* mainForm_ = nullptr;
    std::string title_;
    std::string helpFile_;
    TColor hintColor_ = clInfoBk;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    bool showHint_ = true;
};

extern TApplication* Application;
