// The life of forms: showing, modal loops answered by the test driver, deferred freeing, the
// open forms, posted messages and the MDI frame.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Message number posted from OnShow and picked out by the module form's WndProc, which passes
// every other message on to TForm.
constexpr UINT WM_AFTERSHOW = 2025;

// A dialog as the program's are: its buttons set a result, close and release the form.
class TfrmQuestion : public TForm {
public:
    // Builds the dialog in code: a label and two buttons that the form owns and parents. Their
    // names are what ClickButton and the failure text look for.
    explicit TfrmQuestion(TComponent* owner) : TForm(owner)
    {
        SetName("frmQuestion");
        SetCaption("Question");
        SetBorderStyle(bsDialog);
        SetBounds(0, 0, 250, 120);
        lblMessage = new TLabel(this);
        lblMessage->SetName("lblMessage");
        lblMessage->SetParent(this);
        lblMessage->SetCaption("Delete The Contact?");
        cmdYes = new TButton(this);
        cmdYes->SetName("cmdYes");
        cmdYes->SetParent(this);
        cmdYes->SetCaption("&Yes");
        cmdYes->SetBounds(20, 50, 75, 25);
        // Yes passes 5 and No passes 6 to Finish, which keeps the value in the static Answer. No
        // modal result is set, so the tests expect ShowModal to return mrCancel.
        cmdYes->OnClick = [this](TObject*) { Finish(5); };
        cmdNo = new TButton(this);
        cmdNo->SetName("cmdNo");
        cmdNo->SetParent(this);
        cmdNo->SetCaption("&No");
        cmdNo->SetBounds(100, 50, 75, 25);
        cmdNo->OnClick = [this](TObject*) { Finish(6); };
    }
    // Release only defers the freeing, so the label can still be used afterwards; the first test
    // checks the caption it gets here.
    void Finish(int result)
    {
        Answer = result;
        Close();
        Release();
        // Code after the release may still use the form.
        lblMessage->SetCaption("Answered");
    }
    // Static, so tests can read the answer after the form is gone. Tests that check it reset it
    // first.
    static inline int Answer = 0;
    TLabel* lblMessage;
    TButton* cmdYes;
    TButton* cmdNo;
};

// The expectation is found by name without case, so "FRMQUESTION" matches "frmQuestion". It sees
// the form visible and modal, then clicks No. The form survives ShowModal and is freed by the next
// ProcessMessages.
TEST(Forms, AModalFormIsAnsweredByItsExpectationAndFreedAfterwards)
{
    TfrmQuestion::Answer = 0;
    FormTest::ExpectModal("FRMQUESTION", [](TCustomForm& form) {
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.Modal());
        FormTest::ClickButton(form, "cmdNo");
    });
    auto* form = new TfrmQuestion(Application);
    const auto life = form->LifeToken();
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(TfrmQuestion::Answer, 6);
    // Released, not yet freed: code after ShowModal may read the form's fields.
    ASSERT_FALSE(life.expired());
    EXPECT_EQ(form->lblMessage->Caption(), "Answered");
    EXPECT_FALSE(form->Visible());
    Application->ProcessMessages();
    EXPECT_TRUE(life.expired());
}

// With no expectation registered, ShowModal records a non-fatal failure naming the form, its
// class, its caption and the label's text.
TEST(Forms, AnUnexpectedModalFormFailsTheTestWithItsNameAndText)
{
    auto* form = new TfrmQuestion(Application);
    EXPECT_NONFATAL_FAILURE(form->ShowModal(), "frmQuestion (TfrmQuestion) \"Question\": Delete The Contact?");
}

// An expectation that returns without closing the form makes ShowModal record a "was left open"
// failure.
TEST(Forms, AModalFormLeftOpenByItsAnswerFailsTheTest)
{
    FormTest::ExpectModal("frmQuestion", [](TCustomForm&) {});
    auto* form = new TfrmQuestion(Application);
    EXPECT_NONFATAL_FAILURE(form->ShowModal(), "was left open");
}

// Each Close asks OnCloseQuery. The refused first close leaves the loop running, which ModalStep
// reports as true, and the allowed second close ends it, so the handler is asked twice.
TEST(Forms, CloseQueryCanRefuseAModalCloseUntilItAgrees)
{
    auto* form = new TfrmQuestion(Application);
    bool allow = false;
    int asked = 0;
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        ++asked;
        canClose = allow;
    };
    FormTest::ExpectModal("frmQuestion", [&](TCustomForm& shown) {
        shown.Close();
        EXPECT_TRUE(shown.ModalStep());
        allow = true;
        shown.Close();
    });
    form->ShowModal();
    EXPECT_EQ(asked, 2);
}

// A message posted from OnShow waits until messages are processed, so it runs after Show has
// returned and the caller has gone on.
TEST(Forms, ShowRunsOnShowAndAMessagePostedThereRunsAfterIt)
{
    class TfrmModule : public TForm {
    public:
        explicit TfrmModule(TComponent* owner) : TForm(owner)
        {
            OnShow = [this](TObject*) {
                order.push_back("show begins");
                PostMessage(Handle(), WM_AFTERSHOW, 0, 0);
                order.push_back("show ends");
            };
        }
        // Catches only the posted message and hands every other one to TForm, so the form's normal
        // handling stays in place.
        void WndProc(TMessage& message) override
        {
            if (message.Msg == WM_AFTERSHOW) order.push_back("after show");
            else TForm::WndProc(message);
        }
        std::vector<std::string> order;
    };
    auto* form = new TfrmModule(Application);
    form->Show();
    form->order.push_back("caller goes on");
    Application->ProcessMessages();
    EXPECT_EQ(form->order, (std::vector<std::string>{"show begins", "show ends", "caller goes on", "after show"}));
}

// Posts made on a worker thread run on the thread that calls ProcessMessages. The worker is joined
// first, so all 50 are queued by then, and handled is only changed on the main thread.
TEST(Forms, MessagesPostedFromAnotherThreadRunOnTheWindowsThread)
{
    auto* form = new TForm(Application);
    const HWND handle = form->Handle();
    const std::thread::id windows = std::this_thread::get_id();
    int handled = 0;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            Application->Post(handle, [&] {
                EXPECT_EQ(std::this_thread::get_id(), windows);
                ++handled;
            });
    });
    worker.join();
    Application->ProcessMessages();
    EXPECT_EQ(handled, 50);
}

// Posting succeeds while the form lives. A message still queued when the form is deleted is
// dropped, and afterwards PostMessage to the old handle returns false.
TEST(Forms, AMessageToAFreedFormIsDropped)
{
    auto* form = new TForm(Application);
    const HWND handle = form->Handle();
    EXPECT_TRUE(PostMessage(handle, WM_AFTERSHOW, 0, 0));
    delete form;
    Application->ProcessMessages();
    EXPECT_FALSE(PostMessage(handle, WM_AFTERSHOW, 0, 0));
}

TEST(Forms, OpenFormsAreFoundByNameWithoutCaseAndMayShareIt)
{
    // Two forms get the same name, which forms owned by Application may share; SameText compares
    // without case.
    for (int i = 0; i < 2; ++i) (new TForm(Application))->SetName("frmNEmail");
    (new TForm(Application))->SetName("frmDiary");
    int compose = 0;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (SameText(Screen->Forms(i)->Name(), "FRMNEMAIL")) ++compose;
    EXPECT_EQ(compose, 2);
    // Exactly the three forms made here are expected among the open forms.
    EXPECT_EQ(Screen->FormCount(), 3);
}

// A timer in one modal dialog opens a second modal dialog. The inner expectation is registered
// inside the outer one, before time is advanced, so it is ready when the tick opens the inner
// form.
TEST(Forms, AModalDialogOpenedFromATimerTickInsideAnotherModalDialog)
{
    auto* outer = new TfrmQuestion(Application);
    outer->SetName("frmOuter");
    auto* timer = new TTimer(outer);
    timer->SetInterval(30000);
    std::vector<std::string> order;
    timer->OnTimer = [&](TObject*) {
        // Disabled first so the tick runs only once and the inner dialog is not opened again.
        timer->SetEnabled(false);
        order.push_back("tick");
        auto* inner = new TfrmQuestion(Application);
        inner->ShowModal();
        order.push_back("inner closed");
    };
    FormTest::ExpectModal("frmOuter", [&](TCustomForm& form) {
        FormTest::ExpectModal("frmQuestion", [&](TCustomForm& inner) {
            order.push_back("inner shown");
            EXPECT_TRUE(form.Modal());
            FormTest::ClickButton(inner, "cmdYes");
        });
        // Advancing by the interval fires the timer once, and the whole inner dialog runs before
        // this call returns.
        FormTest::AdvanceTime(30000);
        order.push_back("outer answered");
        FormTest::ClickButton(form, "cmdNo");
    });
    outer->ShowModal();
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "inner shown", "inner closed", "outer answered"}));
    // The inner Yes set 5, then the outer No set 6 last.
    EXPECT_EQ(TfrmQuestion::Answer, 6);
}

TEST(Forms, WithoutADriverTheModalLoopHandlesMessagesUntilTheFormCloses)
{
    // The loop a person's modal forms run: here a posted message answers it.
    auto* form = new TfrmQuestion(Application);
    const auto life = form->LifeToken();
    TfrmQuestion::Answer = 0;
    int result = 0;
    {
        // Within this scope ShowModal runs its own message loop instead of a registered
        // expectation, and the posted click is handled inside that loop.
        FormTest::RealModalLoops loops;
        Application->Post(form->Handle(), [form] { form->cmdYes->Click(); });
        result = form->ShowModal();
    }
    // mrCancel because Finish sets no modal result; an Answer of 5 shows Yes was clicked.
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(TfrmQuestion::Answer, 5);
    // Released inside its own loop, freed once the loop is over.
    EXPECT_FALSE(life.expired());
    Application->ProcessMessages();
    EXPECT_TRUE(life.expired());
}

// The first form made by CreateForm becomes the main form. Calling Terminate while a dialog is
// modal ends its loop with mrCancel and marks the application terminated.
TEST(Forms, ClosingTheMainFormEndsTheProgramAndModalLoopsEndWithIt)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    EXPECT_EQ(Application->MainForm(), main);
    main->Show();
    auto* dialog = new TfrmQuestion(Application);
    FormTest::ExpectModal("frmQuestion", [&](TCustomForm&) { Application->Terminate(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(Application->Terminated());
}

// A modal form shows the default cursor while it is open and gives back the hourglass that was set
// before once it closes.
TEST(Forms, ModalFormsShowTheNormalCursorAndGiveTheCallersBack)
{
    Screen->SetCursor(crHourGlass);
    auto* form = new TfrmQuestion(Application);
    FormTest::ExpectModal("frmQuestion", [](TCustomForm& shown) {
        EXPECT_EQ(Screen->Cursor(), crDefault);
        FormTest::ClickButton(shown, "cmdYes");
    });
    form->ShowModal();
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
}

// The program's MDI frame and its modules: maximised children without caption bar, one at a time.
class TfrmFrame : public TForm {
public:
    // An MDI frame with a 52-pixel panel aligned to the top, so the MDI client area starts below
    // it.
    explicit TfrmFrame(TComponent* owner) : TForm(owner)
    {
        SetName("frmMain");
        SetFormStyle(fsMDIForm);
        SetBounds(0, 0, 640, 480);
        tolMain = new TPanel(this);
        tolMain->SetParent(this);
        tolMain->SetAlign(alTop);
        tolMain->SetHeight(52);
    }
    TPanel* tolMain;
};

class TfrmModuleA : public TForm {
public:
    // A borderless, maximised MDI child with no border icons. OnShow records whether the form was
    // already showing at that moment.
    explicit TfrmModuleA(TComponent* owner) : TForm(owner)
    {
        SetName("frmToday");
        SetFormStyle(fsMDIChild);
        SetBorderStyle(bsNone);
        SetBorderIcons({});
        SetWindowState(wsMaximized);
        OnShow = [this](TObject*) { shownInside = Showing(); };
    }
    bool shownInside = false;
};

// CreateForm shows an MDI child at once, and OnShow already sees it showing. Being maximised
// without a caption bar, its width and client height match the frame's client area, which starts
// 52 down, below the panel.
TEST(Forms, MdiChildrenAreMaximisedInTheFrameAndOpenOneAtATime)
{
    TfrmFrame* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    TfrmModuleA* today = nullptr;
    Application->CreateForm(today);
    EXPECT_TRUE(today->Visible());
    EXPECT_TRUE(today->shownInside);
    const TRect area = frame->MDIClientRect();
    EXPECT_EQ(area.Top, 52);
    EXPECT_EQ(today->Width(), area.Width());
    EXPECT_EQ(today->ClientHeight(), area.Height());
    EXPECT_EQ(frame->MDIChildCount(), 1);
    EXPECT_EQ(frame->ActiveMDIChild(), today);
    // The next module closes the one before, as the program's module switch does.
    TfrmModuleA* second = nullptr;
    Application->CreateForm(second);
    second->SetName("frmDiary");
    EXPECT_EQ(frame->ActiveMDIChild(), second);
    // Hide, Close and Release together switch the module out; the child leaves the frame's list
    // only when ProcessMessages frees it.
    today->Hide();
    today->Close();
    today->Release();
    Application->ProcessMessages();
    EXPECT_EQ(frame->MDIChildCount(), 1);
    EXPECT_EQ(frame->MDIChildren(0), second);
    // The frame's client area grows with the frame; the child follows.
    frame->SetBounds(0, 0, 800, 600);
    EXPECT_EQ(second->Width(), frame->MDIClientRect().Width());
}

// A plain form that asks for the fsMDIChild style is refused with EInvalidOperation.
TEST(Forms, AnMdiChildWithoutAFrameIsRefused)
{
    auto* form = new TForm(Application);
    EXPECT_THROW(form->SetFormStyle(fsMDIChild), EInvalidOperation);
}

}  // namespace
