// TControl and TWinControl: the controls of a form. A control has an owner (who frees it) and a
// parent (the windowed control it sits on); it is placed absolutely by Left, Top, Width and Height
// in its parent's client area, or aligned to an edge or the whole of it by Align. Windowed
// controls (TWinControl) can hold other controls, take the focus and receive keys; graphic
// controls (TGraphicControl: labels, shapes, images, speed buttons) are drawn on their parent and
// always lie behind its windowed controls.
//
// Programmatic changes fire events as the original library fired them: see each property.
// Events never fire while a control is being freed.
//
// Behind each control stands a Qt widget, created by the concrete class; no Qt type is visible
// here. Concrete controls live in their own headers (Button.h, Edit.h, ...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Cursors.h"
#include "vcl/Events.h"
#include "vcl/Font.h"
#include "vcl/Messages.h"
#include "vcl/Types.h"
#include "win/WinTypes.h"

class TCanvas;
class TControl;
class TCustomForm;
class TPopupMenu;
class TWinControl;
class ControlPeer;  // the Qt side of a control (form layer internals)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TDragMode { dmManual, dmAutomatic };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
// A push button takes Enter while it has the focus; the default one takes it while no other push
// button has the focus; the cancel one takes Escape.
enum TDialogButtonRole : unsigned { dbPushButton = 1, dbDefault = 2, dbCancel = 4 };

// What a hint about to show says and where; a control may change it or clear HintStr to show none.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint CursorPos;   // in the control's client coordinates
    std::string HintStr;
    TPoint HintPos;     // the screen point of the hint's top-left corner
    TColor HintColor = clInfoBk;
    int HideTimeout = 2500;
};

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // Moves and sizes in one step; a change of size runs OnResize, also when the code made it.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    void SetBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }
    // The inside: for most controls the whole control; windows, grids and lists leave out their
    // frame and scroll bars.
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // The screen position of the client area's top-left corner.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to the form visible too.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // The font; setting anything of it stops the control following its parent's font.
    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    // Caption and Text are one text of the control (as in the original).
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& caption) { SetText(caption); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& text);

    // "short|long": the short part shows as the tool tip.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode) { dragMode_ = mode; }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }
    // Starts a drag of this control: at once, or once the mouse has moved `threshold` pixels
    // (the system's 5 when negative) with the button held.
    void BeginDrag(bool immediate, int threshold = -1);
    // Ends this control's drag: over the control under the mouse when `drop` and it accepts.
    void EndDrag(bool drop);
    bool Dragging() const;

    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Update();
    void Repaint();
    void Refresh() { Repaint(); }

    // Runs OnClick (buttons and menu items also do what a click does); code calls it to press a
    // control.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDrag;
    TContextPopupEvent OnContextPopup;

    // For the form layer.
    ControlPeer* Peer() const { return peer_.get(); }
    // The colour the control shows: its own, or its parent's while ParentColor is set.
    TColor EffectiveColor() const;
    // True when ShowHint, or ParentShowHint and the parent shows hints.
    bool EffectiveShowHint() const;

protected:
    explicit TControl(TComponent* owner);
    // Called once by the concrete class's constructor with the widget that stands behind it.
    void AttachPeer(std::unique_ptr<ControlPeer> peer);

    virtual std::string GetText() const { return text_; }
    // Stores the text and shows it; TextChanged runs when it differed.
    virtual void SetTextValue(const std::string& text);
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void EnabledChanged();
    virtual void VisibleChanged();
    // The parent's colour or font changed; followers take it.
    void ParentColorChanged();
    void ParentFontChanged();

    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    // The mouse came onto or left the control.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void Resize();
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    virtual void DoStartDrag(TDragObject*& dragObject);
    virtual void DoEndDrag(TObject* target, int x, int y);
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // A press of the accelerator letter of the caption ("&Save": Alt+S); true when answered.
    virtual bool DialogChar(char) { return false; }

    // Graphic controls (and custom ones) draw themselves here.
    virtual void Paint() {}
    // The hint is about to show (the original's hint-show message).
    virtual void HintShow(THintInfo&) {}

    friend class ControlPeer;
    friend class TWinControl;
    friend class DragManager;
    friend class TCustomForm;

private:
    void ApplyParentLook();
    std::unique_ptr<ControlPeer> peer_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TPopupMenu* popupMenu_ = nullptr;
    TDragMode dragMode_ = dmManual;
    TCursor dragCursor_ = crDrag;
};

// A control that can hold others, take the focus and receive keys.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The child controls: graphic ones first, then windowed ones, each in the order they came.
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // The place among the parent's windowed children in the Tab order, from 0.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Moves the focus here; raises EInvalidOperation ("Cannot focus a disabled or invisible
    // window") when this control or one of its parents is hidden or disabled, or the form is.
    virtual void SetFocus();
    bool Focused() const;
    virtual bool CanFocus() const;

    // A handle for PostMessage and SendMessage; valid until the control is freed.
    HWND Handle() const { return handle_; }
    // Handles a message sent or posted to the control; forms and controls that handle their own
    // numbers override it and pass the rest on.
    virtual void WndProc(TMessage& message);
    LRESULT Perform(UINT message, WPARAM wParam, LPARAM lParam);

    // Aligned children follow their parent's size; a batch of changes can hold that back.
    void DisableAlign();
    void EnableAlign();
    void Realign();
    // The control (from `current`) that Tab or Shift+Tab reaches next, or none.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // For the form layer.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The windowed control that holds the given window handle, or none.
    static TWinControl* FromHandle(HWND handle);

protected:
    explicit TWinControl(TComponent* owner);

    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void DoEnter();
    virtual void DoExit();
    // Keys the control handles itself and that must not act as the form's Enter, Escape, Tab or
    // arrow keys.
    virtual bool WantsKey(WORD key) const;
    // Whether typed characters are the control's (text boxes, lists with type-ahead) rather than
    // accelerators of the form.
    virtual bool WantsChars() const { return false; }
    // The part of the client area that aligned children share (panels leave out their bevels).
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void AlignControls();
    // Places the aligned children inside `rect` and leaves in it what they left free.
    void ArrangeAligned(TRect& rect);
    // Whether the control takes the focus itself (containers such as panels pass it on).
    virtual bool TakesFocus() const { return true; }
    // How a button answers the form's Enter and Escape keys (bits of TDialogButtonRole).
    virtual unsigned DialogButtonRole() const { return 0; }
    // A dialog key pressed in this control or one inside it (a page control's Ctrl+Tab); true
    // when handled.
    virtual bool ContainerDialogKey(WORD, TShiftState) { return false; }
    void Resize() override;
    void FontChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override;

    friend class TControl;
    friend class TCustomForm;
    friend class ControlPeer;
    friend class FormPeer;

private:
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    HWND handle_ = nullptr;
    int alignDisabled_ = 0;
    bool aligning_ = false;
    bool alignPending_ = false;
};

// A control drawn on its parent's surface, through its canvas, in Paint.
class TGraphicControl : public TControl {
public:
    ~TGraphicControl() override;
    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    explicit TGraphicControl(TComponent* owner);

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A windowed control that draws itself through its canvas in Paint.
class TCustomControl : public TWinControl {
public:
    ~TCustomControl() override;
    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    explicit TCustomControl(TComponent* owner);

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A drag in progress: the control it started from.
class TDragObject : public TObject {
public:
    explicit TDragObject(TControl* control) : control_(control) {}
    TControl* Control() const { return control_; }

private:
    TControl* control_;
};

// The form the control lies on (the control itself for a form), or none.
TCustomForm* GetParentForm(const TControl* control);
// Ends the drag in progress, if any, without a drop.
void CancelDrag();
// Whether `ch` is the accelerator of the caption: the letter after a single "&", without case.
bool IsAccel(char ch, const std::string& caption);
// The caption without its accelerator marks ("&&" stays as one "&").
std::string StripHotkey(const std::string& caption);
// The parts of a "short|long" hint.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);
