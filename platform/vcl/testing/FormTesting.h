// The form layer under tests: no test ever waits for a person. Every test program that links this
// library gets, for each test, a window system of its own (offscreen), a modal driver that answers
// modal forms by their Name and common dialogs by their kind, pop-up menus that are only recorded,
// a help viewer that records the topics asked for, printing into PDF files in the test's folder
// (Printers.h: TakePrintedJobs), and a clean slate at the end:
// every form is freed, the application forgets its main form and waiting messages. A modal form
// that no expectation answers fails the test with its name and the texts it shows; so does an
// exception that reached the application's handler and an expectation left unused.
//
//   ExpectModal("frmLogin", [](TCustomForm& form) {
//       SetText(form, "txtUserName", "SUPERVISOR");
//       ClickButton(form, "cmdOK");
//   });
//   main->ShowModal(); ...
//
// Input is sent to the widgets as a person's would be: a click focuses the control first (so the
// field left runs its OnExit), keys go through the form's key preview, the dialog keys and the
// control's handlers. Time moves only when the test moves it: AdvanceTime steps the test clock
// from timer to timer and lets each tick run.
#pragma once

#include <functional>
#include <typeinfo>
#include <utility>
#include <string>
#include <vector>

#include "vcl/Colors.h"
#include "vcl/CommonDialog.h"
#include "vcl/Control.h"
#include "vcl/Events.h"
#include "vcl/Form.h"

class TPopupMenu;

namespace FormTest {

// Answers the next modal show of a form of that Name (compared without case). Expectations for
// one name are used in the order they were given.
void ExpectModal(const std::string& formName, std::function<void(TCustomForm& form)> answer);
// The same for a form of that name that `matches` accepts (a message box by its text, say); the
// description names the expectation when it is left unused.
void ExpectModal(const std::string& formName, std::function<bool(TCustomForm& form)> matches,
                 std::function<void(TCustomForm& form)> answer, const std::string& description);
// The expectations not used yet.
int PendingModals();

// While one lives, modal forms run the window system's own loop, as a person's do (a test then
// answers them with posted messages); the test's driver comes back when it goes.
class RealModalLoops {
public:
    RealModalLoops();
    ~RealModalLoops();
    RealModalLoops(const RealModalLoops&) = delete;
    RealModalLoops& operator=(const RealModalLoops&) = delete;
};

struct PoppedMenu {
    TPopupMenu* menu;
    std::string name;
    int x;
    int y;
};
// Answers the next common dialog of kind T (TOpenDialog, TSaveDialog, TPrintDialog, TColorDialog,
// TFolderDialog): the answer fills in what the user would have chosen and says whether the user
// confirmed. A dialog that nothing expects fails the test and answers "cancelled".
void ExpectDialogOf(const std::string& kind, std::function<bool(TCommonDialog&)> matches,
                    std::function<bool(TCommonDialog&)> answer);
template <class T>
void ExpectDialog(std::function<bool(T& dialog)> answer)
{
    ExpectDialogOf(
        typeid(T).name(), [](TCommonDialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; },
        [answer](TCommonDialog& dialog) { return answer(static_cast<T&>(dialog)); });
}

// The help topics shown since the test began (or since the last call): the help file and topic.
std::vector<std::pair<std::string, std::string>> TakeHelpTopics();

// The pop-up menus shown since the test began (or since the last call), in order.
std::vector<PoppedMenu> TakePoppedMenus();

// Exception messages that reached the application's handler; taking them keeps the test from
// failing for them.
std::vector<std::string> TakeUnhandledExceptions();

// The component of that name among the owner's (a form's) components; fails the test and throws
// when there is none or it is of another kind.
TComponent& Find(TComponent& owner, const std::string& name);
[[noreturn]] void FailWrongKind(TComponent& owner, const std::string& name);
template <class T>
T& Find(TComponent& owner, const std::string& name)
{
    TComponent& found = Find(owner, name);
    auto* typed = dynamic_cast<T*>(&found);
    if (!typed) FailWrongKind(owner, name);
    return *typed;
}

// A person's left click in the middle of the control (or at `point` of its client area).
void Click(TControl& control);
void Click(TControl& control, TPoint point);
void DoubleClick(TControl& control, TPoint point);
void RightClick(TControl& control, TPoint point);
void MouseDown(TControl& control, TMouseButton button, TPoint point, TShiftState shift = {});
void MouseUp(TControl& control, TMouseButton button, TPoint point, TShiftState shift = {});
void MouseMove(TControl& control, TPoint point, TShiftState shift = {});
// Clicks the button (any control) of that name on the form.
void ClickButton(TComponent& form, const std::string& name);
// Gives the control the focus as a person would, by clicking into it.
void Focus(TWinControl& control);
// A key pressed and released in the focused control of the form, or in `control` (which gets the
// focus first).
void PressKey(TWinControl& control, WORD key, TShiftState shift = {});
// Characters typed into the control.
void TypeText(TWinControl& control, const std::string& text);
// Replaces the text as a person would: select all and type.
void SetText(TComponent& form, const std::string& name, const std::string& text);
// Drags with the mouse from a point of `source` to a point of `target`.
void DragAndDrop(TControl& source, TPoint from, TControl& target, TPoint to);

// The hint the control shows with the mouse resting at a client point (empty: none), after its
// own hint handling has had its say.
std::string HintAt(TControl& control, TPoint point);

// Moves the test clock on by `milliseconds`, from one due timer to the next, handling messages
// (so the ticks) at each step.
void AdvanceTime(unsigned milliseconds);

// What a control or form shows, as a PNG file (forms with their frame and caption bar). With
// DISC_TEST_PICTURES naming a folder, a copy named after the test stays there for people to see.
void SavePicture(TControl& control, const std::string& fileName);
// The colour of a pixel of what the control shows, at a client point (a form's whole window for a
// form).
TColor PixelAt(TControl& control, int x, int y);
// The visible controls under `root`, one a line, indented by depth: kind, name, caption or text,
// bounds.
std::string DescribeControls(TWinControl& root);
// The form's name, kind, caption and the texts of its labels, for messages.
std::string DescribeForm(TCustomForm& form);

}  // namespace FormTest
