// The form layer's test support: the world of each test, the modal driver, simulated input,
// stepping time, pictures and descriptions of what forms show.
#include "vcl/testing/FormTesting.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <deque>
#include <memory>
#include <sstream>

#include "rtl/Clock.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Clipboard.h"
#include "vcl/FileDialog.h"
#include "vcl/HtmlHelp.h"
#include "vcl/Label.h"
#include "vcl/Printers.h"
#include "vcl/SelectDirectory.h"
#include "vcl/ModalDriver.h"
#include "vcl/PopupMenu.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/DragManager.h"
#include "vcl/qt/FormPeer.h"
#include "vcl/qt/Peer.h"
#include "win/Paths.h"
#include "win/VirtualKeys.h"

namespace {

// Gives the class name of an object for failure messages and descriptions. It demangles the
// runtime type name, falls back to the mangled name when demangling fails (nonzero status or null
// result), and then cuts everything up to the last "::", so "ui::TButton" gives "TButton".
std::string KindOf(const TObject& object)
{
    int status = 0;
    const char* mangled = typeid(object).name();
    // The demangler returns memory from malloc, so the holder frees it with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string kind = status == 0 && name ? name.get() : mangled;
    // The class's own name, without the namespaces around it.
    const std::size_t colons = kind.rfind("::");
    return colons == std::string::npos ? kind : kind.substr(colons + 2);
}

// One modal form a test waits for. It matches on the name, compared with SameText in RunModal, and
// also on `matches` when that is set; `description` only lengthens the failure message when the
// form never shows.
struct Expectation {
    std::string name;
    std::function<bool(TCustomForm&)> matches;  // none: any form of the name
    std::function<void(TCustomForm&)> answer;
    std::string description;
};

// One common dialog a test waits for. Selection is by `matches` alone, `kind` only names it in the
// failure message, and the result of `answer` becomes RunDialog's result.
struct DialogExpectation {
    std::string kind;
    std::function<bool(TCommonDialog&)> matches;
    std::function<bool(TCommonDialog&)> answer;
};

// A help viewer that shows nothing and records each file and topic pair in order, for
// TakeHelpTopics to hand over.
class RecordingHelp : public HelpViewer {
public:
    void ShowTopic(const std::string& helpFile, const std::string& topic) override { shown.emplace_back(helpFile, topic); }
    std::vector<std::pair<std::string, std::string>> shown;
};

// The modal driver of each test. It answers modal forms and dialogs from queues filled by
// ExpectModal and ExpectDialogOf, records pop-up menus, and collects exceptions that reach the
// application; TearDownWorld reports what is left in each queue.
class TestDriver : public ModalDriver {
public:
    void RunModal(TCustomForm& form) override
    {
        // What the form's show posted (its 2025 message) runs first, as in the modal loop.
        if (!form.ModalStep()) return;
        // The first entry in queue order whose name and predicate accept the form is taken, so two
        // expectations of one name answer their forms in the order they were added.
        auto found = expected.begin();
        while (found != expected.end() &&
               (!SameText(found->name, form.Name()) || (found->matches && !found->matches(form))))
            ++found;
        // A form nobody expected fails the test and is closed with mrCancel, so the code that
        // showed it still gets a result.
        if (found == expected.end()) {
            ADD_FAILURE() << "Unexpected modal form " << FormTest::DescribeForm(form);
            form.SetModalResult(mrCancel);
            return;
        }
        // The entry is moved out and erased before its answer runs, so a modal form that the
        // answer opens cannot take this same entry again.
        const auto answer = std::move(found->answer);
        expected.erase(found);
        answer(form);
        // If the answer freed the form or ended its modal state, there is nothing left to finish.
        if (form.Destroying() || !form.Modal()) return;
        // The answer has clicked what closes the form: its closing runs as in the modal loop.
        if (form.ModalStep() && form.ModalResult() == mrNone) {
            ADD_FAILURE() << "Modal form " << FormTest::DescribeForm(form) << " was left open by its answer";
            form.SetModalResult(mrCancel);
        }
    }

    // Only the menu, its name and the screen point are recorded; nothing is shown.
    void Popup(TPopupMenu& menu, int x, int y) override { popped.push_back({&menu, menu.Name(), x, y}); }

    // Dialogs are tried in queue order, and the first one accepted is erased before its answer
    // runs, as with modal forms. When no entry matches, the test fails and the dialog counts as
    // cancelled (false).
    bool RunDialog(TCommonDialog& dialog) override
    {
        for (auto found = dialogs.begin(); found != dialogs.end(); ++found) {
            if (!found->matches(dialog)) continue;
            const auto answer = std::move(found->answer);
            dialogs.erase(found);
            return answer(dialog);
        }
        ADD_FAILURE() << "Unexpected dialog " << KindOf(dialog) << DialogTitle(dialog);
        return false;
    }

    // The extra failure text is the quoted title of a file dialog or the caption of a folder
    // dialog, and empty for other kinds.
    static std::string DialogTitle(TCommonDialog& dialog)
    {
        if (auto* file = dynamic_cast<TOpenDialog*>(&dialog)) return " \"" + file->Title() + "\"";
        if (auto* folder = dynamic_cast<TFolderDialog*>(&dialog)) return " \"" + folder->Caption + "\"";
        return "";
    }

    std::deque<Expectation> expected;
    std::deque<DialogExpectation> dialogs;
    // SetUpWorld installs this same recorder as the help viewer, so topics shown during the test
    // collect here.
    std::shared_ptr<RecordingHelp> help = std::make_shared<RecordingHelp>();
    std::vector<FormTest::PoppedMenu> popped;
    std::vector<std::string> exceptions;
};

// The driver of the running test. It is empty before SetUpWorld and after TearDownWorld, which is
// why PendingModals and the Take functions check it.
std::shared_ptr<TestDriver>& Driver()
{
    static std::shared_ptr<TestDriver> driver;
    return driver;
}

// The Qt environment variables are set before EnsureQtApplication, which makes the application on
// first use and reads them then.
void SetUpWorld()
{
    // Tests never draw on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's runtime folder lies in the test's own world too.
    const std::string runtime = TestWorld::Path("runtime/x");
    // Cutting the final character of the path of "runtime/x" leaves the folder path with its
    // trailing separator.
    const std::string folder = runtime.substr(0, runtime.size() - 1);
    // Qt checks its runtime folder for owner-only permissions.
    chmod(folder.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", folder.c_str());
    EnsureQtApplication();
    Driver() = std::make_shared<TestDriver>();
    SetModalDriver(Driver());
    Application->Reset();
    SetHelpViewer(Driver()->help);
    // The print folder is derived the same way: the path of "printed/x" without its last
    // character.
    SetPrintFolder(TestWorld::Path("printed/x").substr(0, TestWorld::Path("printed/x").size() - 1));
    // Jobs printed before this test are taken and dropped, so the test sees only its own.
    TakePrintedJobs();
    // Exceptions are only collected here. TearDownWorld fails the test for any that remain, so a
    // test that expects one must take it with TakeUnhandledExceptions.
    Application->OnException = [](TObject*, const std::exception& error) {
        Driver()->exceptions.push_back(error.what());
    };
}

// Reports unmet expectations and untaken exceptions, then clears shared state: drag, application,
// forms, cursor, clipboard, modal driver, help viewer and print folder. The local copy keeps the
// driver alive until Driver() is reset at the end.
void TearDownWorld()
{
    std::shared_ptr<TestDriver> driver = Driver();
    if (!driver) return;
    for (const Expectation& unused : driver->expected)
        ADD_FAILURE() << "Expected modal form " << unused.name << unused.description << " was never shown";
    for (const DialogExpectation& unused : driver->dialogs)
        ADD_FAILURE() << "Expected dialog " << unused.kind << " was never shown";
    for (const std::string& message : driver->exceptions)
        ADD_FAILURE() << "Exception reached the application: " << message;
    driver->expected.clear();
    driver->dialogs.clear();
    driver->exceptions.clear();
    // A clean slate for the next test in this process.
    CancelDrag();
    // The application is reset both before the components and forms are freed and after they are
    // gone.
    Application->Reset();
    Application->DestroyComponents();
    while (Screen->FormCount() > 0) delete Screen->Forms(Screen->FormCount() - 1);
    Application->Reset();
    Screen->SetCursor(crDefault);
    Clipboard()->Clear();
    // Pending Qt events are handled while the test's drivers are still installed.
    QCoreApplication::processEvents();
    SetModalDriver(nullptr);
    SetHelpViewer(nullptr);
    SetPrintFolder("");
    TakePrintedJobs();
    Driver().reset();
}

// Installed into every test's world when this library is linked.
const bool installed = [] {
    // Registers the set-up and tear-down pair once, during static initialization; the bool exists
    // only so that the lambda runs.
    TestWorld::AddLayer(SetUpWorld, TearDownWorld);
    return true;
}();

// Throws rather than returning null, so simulated input on a control without a widget fails
// loudly.
QWidget* ClientWidgetOf(TControl& control)
{
    ControlPeer* peer = control.Peer();
    if (!peer) throw Exception("The control has no widget");
    return peer->ClientWidget();
}

// Any button other than right or middle becomes the left button.
Qt::MouseButton QtButton(TMouseButton button)
{
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

void SendMouse(TControl& control, QEvent::Type type, TMouseButton button, TPoint point, TShiftState shift)
{
    QWidget* widget = ClientWidgetOf(control);
    // The innermost widget at the point gets the event, as it would from the window system.
    QWidget* target = widget->childAt(ToQt(point));
    // When the point hits no child, or hits a child that belongs to another control (a control
    // placed on this one), the client widget itself takes the event, so the event is always this
    // control's.
    if (!target || ControlPeer::ControlAt(target) != &control) target = widget;
    const QPoint local = target->mapFrom(widget, ToQt(point));
    const QPoint global = target->mapToGlobal(local);
    // A move carries no button. A release holds no buttons, while a press or double click holds
    // its own button; ssLeft in `shift` adds the left button as held, which is how a drag is
    // moved.
    const Qt::MouseButton qtButton = type == QEvent::MouseMove ? Qt::NoButton : QtButton(button);
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : qtButton;
    if (shift.Contains(ssLeft)) held |= Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), qtButton, held, ModifiersOf(shift));
    QCoreApplication::sendEvent(target, &event);
}

// Integer halves of the client size: a 75x25 client area gives (37,12).
TPoint Middle(TControl& control) { return {control.ClientWidth() / 2, control.ClientHeight() / 2}; }

// Letters come out lowercase unless Shift is held ('A' alone gives "a"), and digits come out as
// themselves. Enter, Escape, Tab, Backspace and Space give their control characters; Ctrl or Alt,
// or any other key, gives no text.
QString KeyText(WORD key, TShiftState shift)
{
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return {};
    if (key >= 'A' && key <= 'Z') return QString(QChar(shift.Contains(ssShift) ? key : key - 'A' + 'a'));
    if (key >= '0' && key <= '9') return QString(QChar(key));
    switch (key) {
    case VK_RETURN: return "\r";
    case VK_ESCAPE: return QString(QChar(0x1b));
    case VK_TAB: return "\t";
    case VK_BACK: return QString(QChar(0x08));
    case VK_SPACE: return " ";
    default: return {};
    }
}

// Sends a press and then a release through DeliverKey, the path that real keys take. The release
// is skipped when the press freed the control.
void SendKey(TWinControl& control, WORD key, TShiftState shift, const QString& text)
{
    ControlPeer* peer = control.Peer();
    if (!peer) return;
    const int qtKey = QtKeyOf(key);
    QKeyEvent press(QEvent::KeyPress, qtKey, ModifiersOf(shift), text);
    peer->DeliverKey(press);
    if (control.Destroying()) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, ModifiersOf(shift), text);
    peer->DeliverKey(release);
}

// Letters map by their uppercase code ('a' gives 'A'), digits by themselves, and space and both
// line breaks to their keys. Anything else gives 0, which TypeText sends as a press with no Qt
// key, carrying only the character as text.
int KeyOfChar(QChar ch)
{
    const char16_t c = ch.toUpper().unicode();
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    switch (c) {
    case ' ': return VK_SPACE;
    case '\r':
    case '\n': return VK_RETURN;
    default: return 0;
    }
}

// A control other than a form is its widget's grab. A form is the grab of its window surrounded by
// a drawn frame and caption bar.
QImage PictureOf(TControl& control)
{
    ControlPeer* peer = control.Peer();
    if (!peer || !peer->Widget()) return {};
    auto* form = dynamic_cast<TCustomForm*>(&control);
    if (!form) return peer->Widget()->grab().toImage();
    // A form with the frame and caption bar of its border style, as the desktop drew it.
    auto* formPeer = static_cast<FormPeer*>(peer);
    const QImage inside = formPeer->Window()->grab().toImage();
    // A maximized MDI child has no border, and an MDI child without a border has no caption
    // either. Example: border 4 and caption 20 around a 300x200 inside give a 308x228 picture,
    // with the inside drawn at (4,24).
    const int border = form->FormStyle() == fsMDIChild && form->WindowState() == wsMaximized ? 0 : form->FrameBorder();
    const int caption = border == 0 && form->FormStyle() == fsMDIChild ? 0 : form->FrameCaption();
    QImage picture(inside.width() + 2 * border, inside.height() + 2 * border + caption, QImage::Format_RGB32);
    picture.fill(ToQColor(clBtnFace));
    QPainter painter(&picture);
    // One-pixel raised edge: light on the top and left, dark on the right and bottom.
    if (border > 0) {
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawLine(0, 0, picture.width() - 1, 0);
        painter.drawLine(0, 0, 0, picture.height() - 1);
        painter.setPen(ToQColor(cl3DDkShadow));
        painter.drawLine(picture.width() - 1, 0, picture.width() - 1, picture.height() - 1);
        painter.drawLine(0, picture.height() - 1, picture.width() - 1, picture.height() - 1);
    }
    if (caption > 0) {
        // The bar is one pixel shorter than the caption height, so its last row keeps the face
        // colour. It shades from left to right.
        const QRect bar(border, border, inside.width(), caption - 1);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, ToQColor(clActiveCaption));
        gradient.setColorAt(1, QColor(166, 202, 240));
        painter.fillRect(bar, gradient);
        // The caption text uses a fixed font, a fixed pixel size and a white pen, independent of
        // the form's own font, and is inset 4 pixels on each side.
        QFont font("DejaVu Sans");
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, ToQt(form->Caption()));
    }
    painter.drawImage(border, border + caption, inside);
    return picture;
}

}  // namespace

// Referenced by the linker option of this library, so that the world above is always linked in.
extern "C" const bool disc_vcl_testing = installed;

namespace FormTest {

// Any form of this name satisfies this expectation; it carries no description.
void ExpectModal(const std::string& formName, std::function<void(TCustomForm& form)> answer)
{
    Driver()->expected.push_back({formName, nullptr, std::move(answer), ""});
}

void ExpectModal(const std::string& formName, std::function<bool(TCustomForm& form)> matches,
                 std::function<void(TCustomForm& form)> answer, const std::string& description)
{
    Driver()->expected.push_back({formName, std::move(matches), std::move(answer), description});
}

// While this object lives, no modal driver is installed, so modal forms run real loops; its
// destructor puts back this test's driver.
RealModalLoops::RealModalLoops() { SetModalDriver(nullptr); }

RealModalLoops::~RealModalLoops() { SetModalDriver(Driver()); }

// Counts the forms still expected, or 0 outside a test.
int PendingModals() { return Driver() ? static_cast<int>(Driver()->expected.size()) : 0; }

void ExpectDialogOf(const std::string& kind, std::function<bool(TCommonDialog&)> matches,
                    std::function<bool(TCommonDialog&)> answer)
{
    Driver()->dialogs.push_back({kind, std::move(matches), std::move(answer)});
}

// Each Take function swaps its list out, so every record is handed over once and the next call
// sees only newer ones.
std::vector<std::pair<std::string, std::string>> TakeHelpTopics()
{
    std::vector<std::pair<std::string, std::string>> topics;
    if (Driver()) topics.swap(Driver()->help->shown);
    return topics;
}

std::vector<PoppedMenu> TakePoppedMenus()
{
    std::vector<PoppedMenu> popped;
    if (Driver()) popped.swap(Driver()->popped);
    return popped;
}

// Exceptions taken here no longer fail the test at tear-down.
std::vector<std::string> TakeUnhandledExceptions()
{
    std::vector<std::string> taken;
    if (Driver()) taken.swap(Driver()->exceptions);
    return taken;
}

// On a miss it fails the test and throws, so callers use the reference without a check and the
// rest of the test step stops.
TComponent& Find(TComponent& owner, const std::string& name)
{
    TComponent* found = owner.FindComponent(name);
    if (!found) {
        ADD_FAILURE() << "No component " << name << " on " << owner.Name();
        throw Exception("No component " + name);
    }
    return *found;
}

void FailWrongKind(TComponent& owner, const std::string& name)
{
    // The message names the kind the component really has.
    ADD_FAILURE() << "Component " << name << " of " << owner.Name() << " is a " << KindOf(Find(owner, name));
    throw Exception("Component " + name + " is of another kind");
}

void MouseDown(TControl& control, TMouseButton button, TPoint point, TShiftState shift)
{
    SendMouse(control, QEvent::MouseButtonPress, button, point, shift);
}

void MouseUp(TControl& control, TMouseButton button, TPoint point, TShiftState shift)
{
    SendMouse(control, QEvent::MouseButtonRelease, button, point, shift);
}

void MouseMove(TControl& control, TPoint point, TShiftState shift)
{
    // The mbLeft given here is dropped by SendMouse, since moves carry no button.
    SendMouse(control, QEvent::MouseMove, mbLeft, point, shift);
}

void Click(TControl& control) { Click(control, Middle(control)); }

void Click(TControl& control, TPoint point)
{
    // A press on a control that takes the focus moves it there first: the field left runs its
    // OnExit before the click does anything.
    if (auto* windowed = dynamic_cast<TWinControl*>(&control);
        windowed && windowed->Peer() && windowed->Peer()->FocusWidget() &&
        (windowed->Peer()->FocusWidget()->focusPolicy() & Qt::ClickFocus) && windowed->CanFocus())
        windowed->SetFocus();
    // The focus change may already have freed the control through its OnExit.
    if (control.Destroying()) return;
    // The life token is checked before anything else is read after each step, because a handler
    // may free the control.
    const auto life = control.LifeToken();
    MouseDown(control, mbLeft, point);
    if (life.expired() || control.Destroying()) return;
    MouseUp(control, mbLeft, point);
}

// Reproduces the sequence the window system reports: press, release, double-click press, release.
void DoubleClick(TControl& control, TPoint point)
{
    const auto life = control.LifeToken();
    Click(control, point);
    if (life.expired()) return;
    SendMouse(control, QEvent::MouseButtonDblClick, mbLeft, point, {});
    if (life.expired()) return;
    MouseUp(control, mbLeft, point);
}

// There is no focus move here; the right release is what asks the control for its context menu.
void RightClick(TControl& control, TPoint point)
{
    const auto life = control.LifeToken();
    MouseDown(control, mbRight, point);
    if (life.expired()) return;
    MouseUp(control, mbRight, point);
}

void ClickButton(TComponent& form, const std::string& name) { Click(Find<TControl>(form, name)); }

void Focus(TWinControl& control) { control.SetFocus(); }

void PressKey(TWinControl& control, WORD key, TShiftState shift)
{
    // A form is not focused itself, so the focus stays on its current control.
    if (control.CanFocus() && !dynamic_cast<TCustomForm*>(&control)) control.SetFocus();
    SendKey(control, key, shift, KeyText(key, shift));
}

// Sends each character as a press and a release, with Shift for uppercase. A line break travels as
// "\r" on the press and as itself on the release. The peer is read again for every character, and
// typing stops once the control is freed.
void TypeText(TWinControl& control, const std::string& text)
{
    if (control.CanFocus()) control.SetFocus();
    const auto life = control.LifeToken();
    for (QChar ch : ToQt(text)) {
        if (life.expired()) return;
        const int key = KeyOfChar(ch);
        const TShiftState shift = ch.isUpper() ? TShiftState(ssShift) : TShiftState();
        ControlPeer* peer = control.Peer();
        QKeyEvent press(QEvent::KeyPress, key ? QtKeyOf(static_cast<WORD>(key)) : 0, ModifiersOf(shift),
                        QString(ch == '\n' ? QChar('\r') : ch));
        peer->DeliverKey(press);
        if (life.expired()) return;
        QKeyEvent release(QEvent::KeyRelease, key ? QtKeyOf(static_cast<WORD>(key)) : 0, ModifiersOf(shift),
                          QString(ch));
        peer->DeliverKey(release);
    }
}

void SetText(TComponent& form, const std::string& name, const std::string& text)
{
    auto& control = Find<TWinControl>(form, name);
    if (control.CanFocus()) control.SetFocus();
    // Ctrl+A carries no text (see KeyText) and selects everything, so typing replaces it; empty
    // text deletes the selection with Delete instead.
    PressKey(control, 'A', ssCtrl);
    if (text.empty()) PressKey(control, VK_DELETE);
    else TypeText(control, text);
}

void DragAndDrop(TControl& source, TPoint from, TControl& target, TPoint to)
{
    MouseDown(source, mbLeft, from);
    // MoveOver runs once while the drag is pending and once more when it is active, so a drag that
    // turns active on its first move still moves over the target before End(true) drops it. The
    // release always goes to the source.
    if (DragManager::Pending()) DragManager::MoveOver(&target, ToQt(to));
    if (DragManager::Active()) DragManager::MoveOver(&target, ToQt(to));
    if (DragManager::Active()) DragManager::End(true);
    MouseUp(source, mbLeft, from);
}

std::string HintAt(TControl& control, TPoint point)
{
    ControlPeer* peer = control.Peer();
    if (!peer) return {};
    // The global point is mapped from the client widget, so a hint placed by screen position
    // matches a real mouse.
    const QPoint global = ClientWidgetOf(control)->mapToGlobal(ToQt(point));
    THintInfo info;
    return peer->HintAt(ToQt(point), global, info) ? info.HintStr : std::string();
}

// Jumps the clock to each timer's due time in turn and processes messages after each jump, so
// timers fire in order with the clock at their time. When no timer is due within the remainder
// (next < 0 means none), it advances by the rest. Example: 1000 ms with a 300 ms timer steps 300,
// 300 and 300, then 100.
void AdvanceTime(unsigned milliseconds)
{
    long long remaining = milliseconds;
    Application->ProcessMessages();
    for (int step = 0; step < 100000; ++step) {
        const long long next = TTimer::MillisecondsToNext();
        if (next < 0 || next > remaining) {
            Clock::Advance(static_cast<std::uint32_t>(remaining));
            Application->ProcessMessages();
            return;
        }
        Clock::Advance(static_cast<std::uint32_t>(next));
        remaining -= next;
        Application->ProcessMessages();
    }
    // Reached only after 100000 steps, which a timer due at once again and again would cause.
    ADD_FAILURE() << "Timers kept ticking without end";
}

void SavePicture(TControl& control, const std::string& fileName)
{
    // Pending events are handled first so that repaints and layout reach the picture.
    QCoreApplication::processEvents();
    const QImage picture = PictureOf(control);
    const std::string path = ResolvePath(fileName, PathAccess::Write);
    if (!picture.save(ToQt(path), "PNG")) ADD_FAILURE() << "Could not write " << path;
    // People who want to look at what the tests saw name a folder for copies that stay.
    if (const char* keep = std::getenv("DISC_TEST_PICTURES"); keep && *keep) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test ? test->test_suite_name() : "test") + "." +
                                 (test ? test->name() : "picture") + "." + ExtractFileName(path);
        // IncludeTrailingBackslash adds a backslash, which becomes a slash for Qt.
        picture.save(ToQt(IncludeTrailingBackslash(keep) + name).replace('\\', '/'), "PNG");
    }
}

TColor PixelAt(TControl& control, int x, int y)
{
    QCoreApplication::processEvents();
    QImage picture;
    // A form's point is measured in its framed picture, so (0,0) is the frame corner; other
    // controls use their client widget. A point outside the picture gives clNone.
    if (dynamic_cast<TCustomForm*>(&control)) {
        picture = PictureOf(control);
    } else {
        picture = ClientWidgetOf(control)->grab().toImage();
    }
    if (!picture.valid(x, y)) return clNone;
    return FromQColor(picture.pixelColor(x, y));
}

namespace {

// Writes one line per control, indented two spaces per level, with its kind, name, quoted caption,
// (left,top widthxheight) and "disabled" when it is disabled. Windowed controls then list their
// children in order. A hidden child drops its whole subtree.
void Describe(TControl& control, int depth, std::ostringstream& out)
{
    // The root is described whether it shows or not; below it only what shows.
    if (depth > 0 && !control.Visible()) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << KindOf(control);
    if (!control.Name().empty()) out << ' ' << control.Name();
    const std::string caption = control.Caption();
    if (!caption.empty()) out << " \"" << caption << '"';
    out << " (" << control.Left() << ',' << control.Top() << ' ' << control.Width() << 'x' << control.Height() << ')';
    if (!control.Enabled()) out << " disabled";
    out << '\n';
    if (auto* windowed = dynamic_cast<TWinControl*>(&control))
        for (int i = 0; i < windowed->ControlCount(); ++i) Describe(*windowed->Controls(i), depth + 1, out);
}

}  // namespace

std::string DescribeControls(TWinControl& root)
{
    std::ostringstream out;
    Describe(root, 0, out);
    return out.str();
}

std::string DescribeForm(TCustomForm& form)
{
    std::ostringstream out;
    // After the name (or "(no name)"), kind and caption come the captions of every visible label
    // with text among the form's components, which often say what a message form asks.
    out << (form.Name().empty() ? "(no name)" : form.Name()) << " (" << KindOf(form) << ") \"" << form.Caption() << '"';
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(form.Components(i));
        if (label && label->Visible() && !label->Caption().empty()) out << ": " << label->Caption();
    }
    return out.str();
}

}  // namespace FormTest
