// TUpDown: the arrows step a number kept in the associated edit box.
#include "vcl/UpDown.h"


#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "vcl/Canvas.h"
#include "vcl/qt/ArrowButtons.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

// Starts 16 by 24 pixels at the parent's origin; SetAssociate moves it beside the box and takes
// the box's height when both share a parent.
TUpDown::TUpDown(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    SetBounds(0, 0, 16, 24);
}

void TUpDown::SetAssociate(TWinControl* control)
{
    if (associate_) associate_->RemoveFreeNotification(this);
    associate_ = control;
    if (!control) return;
    // The free notification makes Notification clear associate_ when the box is freed; the old
    // box's notification was dropped first, so freeing it later no longer touches this control.
    control->FreeNotification(this);
    // The arrows stand at the right of the box, as high as it.
    if (control->Parent() == Parent()) SetBounds(control->Left() + control->Width(), control->Top(), Width(), control->Height());
    // Overwrites whatever the box held with position_, so a number typed into the box before the
    // association is replaced.
    WriteAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    // With the pointer cleared, Position, WriteAssociate and Press no longer reach a freed box.
    if (operation == opRemove && component == associate_) associate_ = nullptr;
}

int TUpDown::Position() const
{
    // The box's number, when it holds one, is the position.
    if (associate_) {
        int value = 0;
        // Blanks are trimmed and thousands separators removed, so with ',' as separator the text "
        // 1,234 " reads 1234; a number outside the range is clamped, with Min and Max taken in
        // either order, and text that is not a whole number falls back to position_.
        if (TryStrToInt(StringReplace(Trim(associate_->Text()), std::string(1, FormatSettings.ThousandSeparator), "", rfReplaceAll), value))
            return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    }
    return position_;
}

void TUpDown::SetPosition(int position)
{
    // Min and Max may be in either order: with Min 10 and Max 0, a request of 15 gives 10.
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    WriteAssociate();
}

void TUpDown::WriteAssociate()
{
    if (!associate_) return;
    std::string text = IntToStr(position_);
    // Grouping starts at four digits: 999 stays "999", while 1234 is written with the locale's
    // separator, as "1,234".
    if (thousands_ && std::abs(position_) >= 1000) text = FormatFloat("#,##0", position_);
    associate_->SetText(text);
}

void TUpDown::SetOrientation(TUDOrientation orientation)
{
    orientation_ = orientation;
    Invalidate();
}

void TUpDown::Press(TUDBtnType button)
{
    bool allow = true;
    // OnChanging can veto the step; once the control is being destroyed, no step is taken either.
    if (OnChanging) OnChanging(this, allow);
    if (!allow || Destroying()) return;
    // The step starts from the box's number when it holds one. Min 0, Max 100, Increment 5, box
    // showing 98: Next gives 103, above 100, so 0 with Wrap and 100 without.
    int position = Position() + (button == btNext ? increment_ : -increment_);
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    if (position > high) position = wrap_ ? low : high;
    if (position < low) position = wrap_ ? high : low;
    position_ = position;
    WriteAssociate();
    if (OnClick && !Destroying()) OnClick(this, button);
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || Destroying()) return;
    // Vertical: the upper half is Next, so at height 24 rows 0 to 11 step up. Horizontal: the
    // right half is Next.
    const bool next = orientation_ == udVertical ? y < Height() / 2 : x >= Width() / 2;
    Press(next ? btNext : btPrev);
}

void TUpDown::Paint()
{
    CanvasTarget* target = Canvas()->Target();
    // Without a painter in the canvas target there is nothing to draw on, so nothing is drawn.
    if (!target || !target->painter) return;
    PaintArrowButtons(*target->painter, Peer()->Widget(), Width(), Height(), orientation_ == udVertical, Enabled());
}
