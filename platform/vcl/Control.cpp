// TControl, TWinControl, TGraphicControl and TCustomControl: the control tree, geometry and
// alignment, the parent's colour and font, focus and the Tab order, hints, messages and drags.
#include "vcl/Control.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/Form.h"
#include "vcl/PopupMenu.h"
#include "vcl/qt/DragManager.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "win/VirtualKeys.h"

namespace {

// Window handles: numbers that are never used twice, so that a message posted to a freed window
// finds nothing rather than another window.
std::unordered_map<HWND, TWinControl*>& Handles()
{
    // A function-local static, so the map exists before any window is made, whatever the order of
    // static construction.
    static std::unordered_map<HWND, TWinControl*> handles;
    return handles;
}

// Other threads ask whether a handle names a window (PostMessage); only the user interface thread
// makes and frees windows.
std::mutex handlesMutex;
std::uintptr_t nextHandle = 0x10000;

}  // namespace

std::string GetShortHint(const std::string& hint)
{
    // The text before the first bar is the short hint: "Save|Saves the file" gives "Save", and a
    // hint without a bar is used whole.
    const std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

std::string GetLongHint(const std::string& hint)
{
    const std::size_t bar = hint.find('|');
    // The long hint is everything after the first bar, or the whole hint when there is no bar.
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

bool IsAccel(char ch, const std::string& caption)
{
    // Only the first single ampersand counts as the accelerator; "&&" is a literal ampersand and
    // is skipped.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        // Compared without ASCII case: "Save &As" matches both 'a' and 'A'.
        return lower(caption[i + 1]) == lower(ch);
    }
    return false;
}

std::string StripHotkey(const std::string& caption)
{
    std::string result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" becomes one '&' and a single '&' is dropped while the letter after it is kept, so
        // "Fish && &Chips" becomes "Fish & Chips"; a trailing '&' disappears.
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') result += '&';
            ++i;
            if (i < caption.size() && caption[i] != '&') result += caption[i];
            continue;
        }
        result += caption[i];
    }
    return result;
}

TCustomForm* GetParentForm(const TControl* control)
{
    const TControl* current = control;
    while (current) {
        // The walk starts at the control itself, so a form is its own parent form; a control with
        // no form above it gets null.
        if (auto* form = dynamic_cast<const TCustomForm*>(current)) return const_cast<TCustomForm*>(form);
        current = current->Parent();
    }
    return nullptr;
}

void CancelDrag() { DragManager::Cancel(); }

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>())
{
    // A change that does not come from ParentFontChanged turns ParentFont off, so a font set by
    // hand stops following the parent.
    font_->OnChange = [this](TObject*) {
        if (!applyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    // Marked first so that Resize and other events are skipped during teardown.
    MarkDestroying();
    DragManager::Forget(this);
    if (parent_) parent_->RemoveControl(this);
    parent_ = nullptr;
    // The peer goes last, after the control has left its parent.
    peer_.reset();
}

void TControl::AttachPeer(std::unique_ptr<ControlPeer> peer)
{
    peer_ = std::move(peer);
    // A freshly attached peer receives the geometry, visibility, colour and font the control
    // already holds.
    peer_->ApplyGeometry();
    peer_->ApplyVisible();
    peer_->ApplyColor();
    peer_->ApplyFont();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    // A control cannot be its own parent; any other parent triggers the old parent's RemoveControl
    // before the new parent's InsertControl.
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    parent_ = nullptr;
    if (parent) parent->InsertControl(this);
}

void TControl::ApplyParentLook()
{
    if (!parent_) return;
    // The font is copied only when ParentFont is on; ParentColorChanged checks ParentColor itself.
    if (parentFont_) ParentFontChanged();
    ParentColorChanged();
    if (peer_) peer_->ApplyToolTip();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes are clamped to zero before the comparison, so SetBounds(0, 0, -5, 10) stores
    // a width of 0.
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (peer_) peer_->ApplyGeometry();
    // Resize runs only when the size changes, not on a pure move, and never while the control is
    // being freed.
    if (resized && !Destroying()) Resize();
    // An aligned control that changes its size changes its siblings' places.
    if (parent_ && align_ != alNone) parent_->Realign();
}

// The difference between outer and client size is kept: with Width 100 and ClientWidth 96,
// SetClientWidth(200) sets Width to 204.
void TControl::SetClientWidth(int width) { SetWidth(width_ - ClientWidth() + width); }
void TControl::SetClientHeight(int height) { SetHeight(height_ - ClientHeight() + height); }

TPoint TControl::ClientOrigin() const
{
    // Without a client widget the origin falls back to the control's own Left and Top.
    if (!peer_ || !peer_->ClientWidget()) return {left_, top_};
    return FromQt(peer_->ClientWidget()->mapToGlobal(QPoint(0, 0)));
}

TPoint TControl::ClientToScreen(TPoint point) const
{
    const TPoint origin = ClientOrigin();
    return {point.X + origin.X, point.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const
{
    const TPoint origin = ClientOrigin();
    return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

bool TControl::Showing() const
{
    // Every control up to the nearest form must be visible; a chain that never reaches a form is
    // not showing.
    for (const TControl* control = this; control; control = control->parent_) {
        if (!control->visible_) return false;
        if (dynamic_cast<const TCustomForm*>(control)) return true;
    }
    return false;
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::VisibleChanged()
{
    if (peer_) peer_->ApplyVisible();
    if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::EnabledChanged()
{
    if (peer_) peer_->ApplyEnabled();
}

TColor TControl::EffectiveColor() const
{
    // With ParentColor on, the colour comes from the nearest ancestor that does not take its
    // parent's colour.
    if (parentColor_ && parent_) return parent_->EffectiveColor();
    return color_;
}

void TControl::SetColor(TColor color)
{
    // Setting a colour while ParentColor is on always goes through, even to the same value,
    // because it turns ParentColor off.
    if (color == color_ && !parentColor_) return;
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    ColorChanged();
}

void TControl::ColorChanged()
{
    if (peer_) peer_->ApplyColor();
}

void TControl::ParentColorChanged()
{
    if (parentColor_) ColorChanged();
}

void TControl::SetFont(const TFont& font) { font_->Assign(font); }

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_) return;
    parentFont_ = parentFont;
    if (parentFont_) ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    // applyingParentFont_ keeps the font's OnChange from turning ParentFont off while the parent's
    // font is copied in.
    if (!parentFont_ || !parent_) return;
    applyingParentFont_ = true;
    font_->Assign(*parent_->Font());
    applyingParentFont_ = false;
}

void TControl::FontChanged()
{
    if (peer_) peer_->ApplyFont();
}

void TControl::SetText(const std::string& text)
{
    // An unchanged text is not stored again, so TextChanged does not run for it.
    if (GetText() == text) return;
    SetTextValue(text);
}

void TControl::SetTextValue(const std::string& text)
{
    text_ = text;
    TextChanged();
    Invalidate();
}

void TControl::SetHint(const std::string& hint)
{
    hint_ = hint;
    if (peer_) peer_->ApplyToolTip();
}

bool TControl::EffectiveShowHint() const
{
    // With ParentShowHint on, the setting comes from the nearest ancestor that does not take its
    // parent's.
    if (parentShowHint_ && parent_) return parent_->EffectiveShowHint();
    return showHint_;
}

void TControl::SetShowHint(bool showHint)
{
    showHint_ = showHint;
    parentShowHint_ = false;
    if (peer_) peer_->ApplyToolTip();
    // Only the direct children's tooltips are refreshed here.
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        for (int i = 0; i < windowed->ControlCount(); ++i)
            if (ControlPeer* peer = windowed->Controls(i)->Peer()) peer->ApplyToolTip();
    }
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    parentShowHint_ = parentShowHint;
    if (peer_) peer_->ApplyToolTip();
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (peer_) peer_->ApplyCursor();
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    // The old menu is untied before the new one is tied, so a component freed later notifies only
    // the current menu holder.
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::BeginDrag(bool immediate, int threshold) { DragManager::Begin(this, immediate, threshold); }

void TControl::EndDrag(bool drop)
{
    // Ending a drag is ignored unless this control is the one being dragged.
    if (DragManager::Source() == this) DragManager::End(drop);
}

bool TControl::Dragging() const { return DragManager::Source() == this; }

void TControl::BringToFront()
{
    // Last among its siblings, as the original's z-order list kept it.
    if (parent_) {
        auto& list = parent_->controls_;
        const auto found = std::find(list.begin(), list.end(), this);
        // Rotating moves this control to the end of its parent's list and keeps the others in
        // order: [a, b, c] with a raised becomes [b, c, a].
        if (found != list.end()) std::rotate(found, found + 1, list.end());
    }
    if (peer_) peer_->Raise();
}

void TControl::SendToBack()
{
    // Only the peer is lowered; the parent's list order is left as it is.
    if (peer_) peer_->Lower();
}

void TControl::Invalidate()
{
    if (peer_ && peer_->Widget()) peer_->Widget()->update();
}

void TControl::Update()
{
    // A hidden widget is not repainted now; Invalidate has already queued its update.
    if (peer_ && peer_->Widget() && peer_->Widget()->isVisible()) peer_->Widget()->repaint();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept)
{
    if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y)
{
    if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TControl::DoStartDrag(TDragObject*& dragObject)
{
    if (OnStartDrag) OnStartDrag(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, int x, int y)
{
    if (OnEndDrag) OnEndDrag(this, target, x, y);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    if (OnContextPopup) OnContextPopup(this, mousePos, handled);
}

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner)
{
    // The lock guards the handle counter and the map against the threads that call FromHandle.
    std::lock_guard lock(handlesMutex);
    handle_ = reinterpret_cast<HWND>(nextHandle++);
    Handles()[handle_] = this;
}

TWinControl::~TWinControl()
{
    MarkDestroying();
    {
        std::lock_guard lock(handlesMutex);
        // The handle leaves the map first, so messages posted from now on find no window.
        Handles().erase(handle_);
    }
    TCustomForm::ControlDestroyed(this);
    // As in the original, a windowed control takes its child controls with it, whoever owns them.
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        RemoveControl(child);
        delete child;
    }
}

TWinControl* TWinControl::FromHandle(HWND handle)
{
    std::lock_guard lock(handlesMutex);
    const auto found = Handles().find(handle);
    // A handle of a freed window, or one never given out, yields null.
    return found == Handles().end() ? nullptr : found->second;
}

TControl* TWinControl::Controls(int index) const
{
    // Graphic controls first, then windowed ones, each in the order they came.
    int seen = 0;
    // Windowed controls are listed after graphic ones: for [edit, label, panel] with only the
    // label graphic, index 0 is the label, 1 the edit and 2 the panel. An index past the end
    // throws.
    for (int pass = 0; pass < 2; ++pass) {
        for (TControl* control : controls_) {
            const bool windowed = dynamic_cast<TWinControl*>(control) != nullptr;
            if (windowed != (pass == 1)) continue;
            if (seen++ == index) return control;
        }
    }
    throw EComponentError("List index out of bounds (" + IntToStr(index) + ")");
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    // The control itself counts, so a window contains itself.
    for (const TControl* current = control; current; current = current->Parent())
        if (current == this) return true;
    return false;
}

void TWinControl::InsertControl(TControl* control)
{
    control->parent_ = this;
    controls_.push_back(control);
    // A new windowed child goes to the end of the Tab order.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) tabList_.push_back(windowed);
    if (ControlPeer* peer = control->Peer()) peer->ApplyParent();
    // The parent's font, colour and hint settings reach the control only after it is in the list
    // and its peer is reparented.
    control->ApplyParentLook();
    if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control)
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end()) return;
    controls_.erase(found);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        const auto tab = std::find(tabList_.begin(), tabList_.end(), windowed);
        if (tab != tabList_.end()) tabList_.erase(tab);
        // Forms are not told during this control's own teardown.
        if (!Destroying()) TCustomForm::ControlRemoved(windowed);
    }
    control->parent_ = nullptr;
    if (!control->Destroying() && control->Peer()) control->Peer()->ApplyParent();
    // Siblings are realigned only when an aligned control leaves a parent that is not being freed.
    if (!Destroying() && control->Align() != alNone) Realign();
}

int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    const auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    const auto found = std::find(list.begin(), list.end(), this);
    if (found == list.end()) return;
    list.erase(found);
    // The control is taken out first, then the position is clamped to the remaining list: with two
    // others, SetTabOrder(5) puts it last at index 2.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const
{
    const TCustomForm* form = GetParentForm(this);
    if (!form) return false;
    // Every control from this one up to, but not including, the form must be visible and enabled;
    // the form's own state is not checked here.
    for (const TControl* control = this; control && control != form; control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const
{
    const TCustomForm* form = GetParentForm(this);
    // Being the form's ActiveControl is not enough: the form must also be active.
    return form && form->ActiveControl() == this && form->Active();
}

void TWinControl::SetFocus()
{
    TCustomForm* form = GetParentForm(this);
    if (!form) return;
    if (form == this) {
        form->SetFocus();
        return;
    }
    form->FocusControl(this);
}

bool TWinControl::WantsKey(WORD key) const
{
    // Most controls use the arrow keys; buttons say otherwise.
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE:
        if (auto* form = dynamic_cast<TCustomForm*>(this)) form->Close();
        break;
    case WM_SETREDRAW:
        // WM_SETREDRAW with a zero WParam stops painting; a nonzero one starts it again.
        if (Peer() && Peer()->Widget()) Peer()->Widget()->setUpdatesEnabled(message.WParam != 0);
        break;
    default: break;
    }
}

LRESULT TWinControl::Perform(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result starts at 0, which is what Perform returns for messages WndProc leaves alone.
    TMessage msg{message, wParam, lParam, 0};
    WndProc(msg);
    return msg.Result;
}

void TWinControl::DisableAlign() { ++alignDisabled_; }

void TWinControl::EnableAlign()
{
    // Calls nest: only the call that brings the count back to zero realigns, and only if a realign
    // was asked for meanwhile.
    if (alignDisabled_ > 0 && --alignDisabled_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign()
{
    if (Destroying()) return;
    // Calls made while disabled or during an alignment are remembered rather than run, which stops
    // recursion when SetBounds on an aligned child calls Realign again.
    if (alignDisabled_ > 0 || aligning_) {
        alignPending_ = true;
        return;
    }
    alignPending_ = false;
    aligning_ = true;
    AlignControls();
    aligning_ = false;
    // One more pass is run when a child asked for realignment during the first one; it is not
    // repeated after that.
    if (alignPending_) {
        alignPending_ = false;
        aligning_ = true;
        AlignControls();
        aligning_ = false;
    }
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::AlignControls()
{
    TRect rect = ClientRect();
    // Subclasses can shrink the rectangle here; the base leaves the whole client area.
    AdjustClientRect(rect);
    ArrangeAligned(rect);
}

void TWinControl::ArrangeAligned(TRect& rect)
{
    // The edges are filled in this order and each placed control shrinks the remaining rectangle,
    // so client-aligned controls get what is left over.
    static constexpr TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign align : order) {
        std::vector<TControl*> list;
        for (TControl* control : controls_)
            if (control->Align() == align && control->Visible()) list.push_back(control);
        // The original's order: by position towards the edge they are aligned to.
        std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop: return a->Top() < b->Top();
            // Bottom and right controls are sorted by their far edge, highest value first, so the
            // one lying nearest the edge is placed against it first.
            case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
            default: return false;
            }
        });
        for (TControl* control : list) {
            switch (align) {
            case alTop:
                control->SetBounds(rect.Left, rect.Top, rect.Width(), control->Height());
                // Example: in a 200 by 100 client area, a top control 20 high gets (0, 0, 200, 20)
                // and the rest starts at Top 20; a bottom control 10 high then lands at 90.
                rect.Top += control->Height();
                break;
            case alBottom:
                control->SetBounds(rect.Left, rect.Bottom - control->Height(), rect.Width(), control->Height());
                rect.Bottom -= control->Height();
                break;
            case alLeft:
                // Side controls keep their width and take the height left after the top and bottom
                // ones, never below zero.
                control->SetBounds(rect.Left, rect.Top, control->Width(), std::max(0, rect.Height()));
                rect.Left += control->Width();
                break;
            case alRight:
                control->SetBounds(rect.Right - control->Width(), rect.Top, control->Width(), std::max(0, rect.Height()));
                rect.Right -= control->Width();
                break;
            default:
                control->SetBounds(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
                break;
            }
        }
    }
}

void TWinControl::Resize()
{
    // Children are realigned before OnResize runs, so the handler sees the new layout.
    Realign();
    TControl::Resize();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    // Each child copies the new font only if its ParentFont is on.
    for (TControl* control : controls_) control->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* control : controls_) control->ParentColorChanged();
}

void TWinControl::VisibleChanged() { TControl::VisibleChanged(); }

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    // Depth first: each control is followed by its own windowed children in their Tab order.
    for (TWinControl* control : tabList_) {
        list.push_back(control);
        control->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (list[static_cast<std::size_t>(i)] == current) start = i;
    // When current is not in the list, the start sits just before the first control going forward,
    // or just after the last going backward.
    if (start < 0) start = goForward ? count - 1 : 0;
    int index = start;
    for (int step = 0; step < count; ++step) {
        // The index wraps around, so going forward from the last control reaches the first.
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TWinControl* candidate = list[static_cast<std::size_t>(index)];
        // Arriving back at current after a full turn means no other control qualifies, and null is
        // returned.
        if (candidate == current) break;
        // Containers pass the focus on to their children; only controls that take it count.
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop()) && candidate->TakesFocus())
            return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    // Nothing changes when no control qualifies.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop)) next->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// TGraphicControl and TCustomControl

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;
