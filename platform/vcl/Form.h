// TCustomForm and TForm: the program's windows. A form is a window of its own (or an MDI child
// inside the main window's client area), with the frame, caption, menu and border icons its
// properties give. Its Left, Top, Width and Height are those of the whole window with its frame;
// ClientWidth and ClientHeight the inside, without the frame, the caption bar and the menu bar.
// The frame is measured as on the desktops the forms were laid out for: a caption bar of 19
// pixels (16 for tool windows), a border of 3 pixels (4 when sizeable), a menu bar of 20.
//
// Life of a form, as in the original library:
// - Show runs OnShow and shows the window (then OnActivate); Hide runs OnHide.
// - ShowModal shows the form and handles messages until its ModalResult is set (Close sets
//   mrCancel); then OnCloseQuery may refuse, OnClose runs, the form hides and ShowModal returns
//   the result. Timers tick and posted messages run inside the modal loop. While a form is modal
//   the screen cursor is the normal one. Under tests the modal loop is the test's (ModalDriver.h).
// - Close of a form that is not modal runs OnCloseQuery and OnClose and then hides it (MDI
//   children do nothing unless OnClose says so); closing the main form ends the program.
// - Release frees the form once the messages already waiting have run, so that code after it in
//   the same handler may still use the form.
// Forms owned by the application are listed by Screen (Screen.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vcl/Brush.h"
#include "vcl/Control.h"
#include "vcl/Sets.h"

class TMainMenu;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
DISC_SET_OF(TBorderIcon)
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

// Limits of a form's size (0: none).
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

class TCustomForm : public TCustomControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // Keys reach the form's OnKeyDown, OnKeyPress and OnKeyUp before the focused control's.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    TSizeConstraints& Constraints() { return constraints_; }
    // The brush the background is filled with; a clear brush leaves it unfilled.
    TBrush* Brush() { return &brush_; }

    // The control that has (or gets, once the form is active) the focus.
    TWinControl* ActiveControl() const { return activeControl_; }
    // Raises EInvalidOperation when the control cannot take the focus.
    void SetActiveControl(TWinControl* control);
    void FocusControl(TWinControl* control);
    void SetFocus() override;
    // Whether this is the form the user works in.
    bool Active() const { return active_; }

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return modal_; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

    void Close();
    bool CloseQuery();
    int ShowModal();
    void Release();
    // One turn of the modal loop, for the modal driver: lets waiting messages run and, once the
    // form's ModalResult is set, closes it as the loop does. False once the modal show is over.
    bool ModalStep();

    // MDI frame: the child forms in its client area, the one in front first.
    TCustomForm* ActiveMDIChild() const;
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const;
    // The frame's client area (where the MDI children are shown): its handle and its size.
    HWND ClientHandle() const;
    TRect MDIClientRect() const;
    // Paints the background of the MDI client area instead of the application work-space colour;
    // true when it painted.
    using TClientPainter = std::function<bool(TCanvas& canvas, int width, int height)>;
    void SetClientPainter(TClientPainter painter);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TConstrainedResizeEvent OnConstrainedResize;

    // For the form layer.
    void SetFocusedControl(TWinControl* control);
    bool DialogKey(TWinControl* control, WORD key, TShiftState shift);
    bool DialogChar(char ch);
    void KeyDown(WORD& key, TShiftState shift) override { TWinControl::KeyDown(key, shift); }
    void KeyUp(WORD& key, TShiftState shift) override { TWinControl::KeyUp(key, shift); }
    void KeyPress(char& key) override { TWinControl::KeyPress(key); }
    void Activate();
    void Deactivate();
    static void ControlDestroyed(TWinControl* control);
    static void ControlRemoved(TWinControl* control);
    // The frame's measures for the form's border style: border width and caption height.
    int FrameBorder() const;
    int FrameCaption() const;
    int MenuHeight() const;
    // The window's size changed from outside (the user, the window manager).
    void WindowResized(int clientWidth, int clientHeight);
    void WindowMoved(int left, int top);
    void PaintClientBackground(TCanvas& canvas, int width, int height);
    // After construction: shows a form that is to show itself (MDI children, visible forms).
    void AfterConstruction();

protected:
    bool IsForm() const override { return true; }
    void Paint() override;
    void Resize() override;
    void AlignControls() override;
    void VisibleChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void SetTextValue(const std::string& text) override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    bool TakesFocus() const override { return false; }

private:
    void CloseModal();
    void ApplyWindowKind();
    void PlaceOnShow();
    void ApplyConstraints(int& width, int& height);
    TFormStyle formStyle_ = fsNormal;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    TMainMenu* menu_ = nullptr;
    TSizeConstraints constraints_;
    TBrush brush_;
    TWinControl* activeControl_ = nullptr;
    TWinControl* enteredControl_ = nullptr;
    unsigned focusChanges_ = 0;
    bool active_ = false;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool showing_ = false;
    bool constructed_ = false;
    bool releaseAfterModal_ = false;
    TRect restoredBounds_;
    TClientPainter clientPainter_;
    friend class FormPeer;
    friend class TApplication;
};

class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};
