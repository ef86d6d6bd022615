// TToolBar and TToolButton: buttons laid out in rows and drawn flat or raised.
#include "vcl/ToolBar.h"

#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "vcl/ImageList.h"
#include "vcl/Panel.h"
#include "vcl/PopupMenu.h"
#include "vcl/ToolButton.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"

namespace {

// Drop-down buttons are this much wider than ButtonWidth. Clicks and drawing use the same strip on
// their right side.
constexpr int dropDownArrowWidth = 14;

}  // namespace

// ---------------------------------------------------------------------------------------------
// TToolBar

TToolBar::TToolBar(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, true));
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

TToolBar::~TToolBar() { MarkDestroying(); }

int TToolBar::ButtonCount() const
{
    // Only child controls that are TToolButton count, so button indexes can differ from control
    // indexes.
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(Controls(i))) ++count;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const
{
    int seen = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && seen++ == index) return button;
    throw EComponentError("List index out of bounds");
}

void TToolBar::SetButtonWidth(int width)
{
    buttonWidth_ = width;
    ArrangeButtons();
}

void TToolBar::SetButtonHeight(int height)
{
    buttonHeight_ = height;
    ArrangeButtons();
}

void TToolBar::SetFlat(bool flat)
{
    flat_ = flat;
    // Buttons read Flat from their bar when they paint, so each one is repainted too.
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
    Invalidate();
}

void TToolBar::SetShowCaptions(bool show)
{
    showCaptions_ = show;
    // Captions do not change a button's width, so only a repaint is needed, not a new layout.
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
}

void TToolBar::SetWrapable(bool wrapable)
{
    wrapable_ = wrapable;
    ArrangeButtons();
}

void TToolBar::SetIndent(int indent)
{
    indent_ = indent;
    ArrangeButtons();
}

void TToolBar::SetImages(TCustomImageList* images)
{
    // The free notification lets Notification clear the pointer when the image list is destroyed.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
}

void TToolBar::SetDisabledImages(TCustomImageList* images)
{
    if (disabledImages_) disabledImages_->RemoveFreeNotification(this);
    disabledImages_ = images;
    if (disabledImages_) disabledImages_->FreeNotification(this);
}

void TToolBar::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Either list may be the one removed, so both are checked.
    if (component == images_) images_ = nullptr;
    if (component == disabledImages_) disabledImages_ = nullptr;
}

void TToolBar::ArrangeButtons()
{
    // A call made while a layout is already running, or while the bar is being destroyed, returns
    // at once.
    if (arranging_ || Destroying()) return;
    arranging_ = true;
    int x = indent_;
    int y = 0;
    for (int i = 0; i < ButtonCount(); ++i) {
        TToolButton* button = Buttons(i);
        if (!button->Visible()) continue;
        const bool separator = button->Style() == tbsSeparator || button->Style() == tbsDivider;
        // Hidden buttons take no space. A separator uses its own Width, or 8 when that is 0 or
        // less.
        const int width = separator ? (button->Width() > 0 ? button->Width() : 8)
                                    : buttonWidth_ + (button->Style() == tbsDropDown ? dropDownArrowWidth : 0);
        // x > indent_ means the first button of a row never wraps, even if it is wider than the
        // bar. With indent 0, a 23-pixel button at x 92 on a 100-pixel bar moves to the next row.
        if (wrapable_ && x > indent_ && x + width > Width()) {
            x = indent_;
            y += buttonHeight_;
        }
        button->SetBounds(x, y, width, buttonHeight_);
        x += width;
        // Wrap starts a new row after this button whether or not the bar is wrapable.
        if (button->Wrap()) {
            x = indent_;
            y += buttonHeight_;
        }
    }
    arranging_ = false;
}

void TToolBar::Resize()
{
    // The buttons are laid out for the new width before the base class handles the resize.
    ArrangeButtons();
    TCustomControl::Resize();
}

void TToolBar::EnabledChanged()
{
    TCustomControl::EnabledChanged();
    // A button's enabled look also depends on its bar, so all of them repaint.
    for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->Invalidate();
}

void TToolBar::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
}

// ---------------------------------------------------------------------------------------------
// TToolButton

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    SetParentColor(true);
    SetBounds(0, 0, 23, 22);
}

TToolButton::~TToolButton() { MarkDestroying(); }

// Null when the parent is not a toolbar.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetParent(TWinControl* parent)
{
    // The old bar is taken before the reparent, so the bar the button leaves and the one it joins
    // both lay out again.
    TToolBar* old = ToolBar();
    TGraphicControl::SetParent(parent);
    if (old) old->ArrangeButtons();
    if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    style_ = style;
    if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
    Invalidate();
}

void TToolButton::SetImageIndex(int index)
{
    imageIndex_ = index;
    Invalidate();
}

void TToolButton::SetDown(bool down)
{
    if (down == down_) return;
    down_ = down;
    // Pressing a button releases the others in its group. Raising one leaves the others alone.
    if (down) GroupDown();
    Invalidate();
}

void TToolButton::GroupDown()
{
    // The grouped check buttons next to this one form its group.
    TToolBar* bar = ToolBar();
    if (!bar || !grouped_ || style_ != tbsCheck) return;
    int index = -1;
    for (int i = 0; i < bar->ButtonCount(); ++i)
        if (bar->Buttons(i) == this) index = i;
    // Walks outward from this button and stops at the first one that is not a grouped check.
    // Others are raised directly, not through SetDown, so no further group walk starts.
    const auto release = [&](int step) {
        for (int i = index + step; i >= 0 && i < bar->ButtonCount(); i += step) {
            TToolButton* other = bar->Buttons(i);
            if (!other->grouped_ || other->style_ != tbsCheck) break;
            if (other->down_) {
                other->down_ = false;
                other->Invalidate();
            }
        }
    };
    release(-1);
    release(1);
}

void TToolButton::SetWrap(bool wrap)
{
    wrap_ = wrap;
    if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu)
{
    if (dropdownMenu_) dropdownMenu_->RemoveFreeNotification(this);
    dropdownMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TToolButton::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == dropdownMenu_) dropdownMenu_ = nullptr;
}

void TToolButton::TextChanged() { Invalidate(); }

void TToolButton::VisibleChanged()
{
    TGraphicControl::VisibleChanged();
    if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::EnabledChanged()
{
    TGraphicControl::EnabledChanged();
    Invalidate();
}

void TToolButton::Click()
{
    if (style_ == tbsCheck) {
        // A grouped check button stays down on a click unless AllowAllUp is set. The base Click
        // then runs with the new state.
        if (!down_) SetDown(true);
        else if (!grouped_ || allowAllUp_) SetDown(false);
    }
    TGraphicControl::Click();
}

void TToolButton::MouseEnter()
{
    // Hot drives the hover frame on flat bars.
    hot_ = true;
    Invalidate();
    TGraphicControl::MouseEnter();
}

void TToolButton::MouseLeave()
{
    hot_ = false;
    Invalidate();
    TGraphicControl::MouseLeave();
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    const bool enabled = Enabled() && (!ToolBar() || ToolBar()->Enabled());
    // Disabled buttons, or buttons on a disabled bar, and separators ignore presses, but the base
    // handler has already run.
    if (button != mbLeft || !enabled || style_ == tbsSeparator || style_ == tbsDivider) return;
    // A press on the arrow strip with a menu opens it at the button's bottom-left on screen, and
    // the button does not go down. Without a menu, the whole button presses.
    if (style_ == tbsDropDown && x >= Width() - dropDownArrowWidth && dropdownMenu_) {
        const TPoint screen = ClientToScreen({0, Height()});
        dropdownMenu_->SetPopupComponent(this);
        dropdownMenu_->Popup(screen.X, screen.Y);
        return;
    }
    pressed_ = true;
    Invalidate();
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Only a left release inside the button, after a press on it, counts as a click.
    const bool click = pressed_ && button == mbLeft && x >= 0 && y >= 0 && x < Width() && y < Height();
    pressed_ = false;
    Invalidate();
    if (click) Click();
    // Click runs outside handlers, so the base handler runs only if the button is not being
    // destroyed.
    if (!Destroying()) TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Paint()
{
    TCanvas* canvas = Canvas();
    CanvasTarget* target = canvas->Target();
    // Without a Qt painter nothing is drawn.
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    TToolBar* bar = ToolBar();
    const bool flat = bar && bar->Flat();
    const bool enabled = Enabled() && (!bar || bar->Enabled());
    TRect rect = ClientRect();
    if (style_ == tbsSeparator || style_ == tbsDivider) {
        // A separator draws a line only on a flat bar. A divider always draws one.
        if (style_ == tbsDivider || flat) {
            const int x = Width() / 2 - 1;
            painter.setPen(ToQColor(clBtnShadow));
            painter.drawLine(x, 2, x, Height() - 3);
            painter.setPen(ToQColor(clBtnHighlight));
            painter.drawLine(x + 1, 2, x + 1, Height() - 3);
        }
        return;
    }
    const bool sunken = pressed_ || down_;
    // The light fill shows a checked button that is down but not being pressed.
    if (down_ && !pressed_) painter.fillRect(ToQt(rect), ToQColor(cl3DLight));
    // On a flat bar, the edge shows only while sunken or while hovered and enabled.
    if (!flat || sunken || (hot_ && enabled)) {
        if (sunken) Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
        else Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
    }
    const int faceWidth = Width() - (style_ == tbsDropDown ? dropDownArrowWidth : 0);
    // Sunken content shifts one pixel right and down.
    const int offset = sunken ? 1 : 0;
    const QImage image = bar && bar->Images() ? ImageOf(*bar->Images(), imageIndex_) : QImage();
    const bool captions = bar && bar->ShowCaptions() && !Caption().empty();
    const QFont font = ToQFont(*Font());
    const QRect text = captions ? MeasureCaption(font, Caption(), true, false, 0) : QRect();
    const int total = image.height() + (captions ? text.height() + 1 : 0);
    // The image and caption, with a 1-pixel gap, are centred together. A 16-pixel image alone on a
    // 22-pixel button starts at y 3.
    int y = (Height() - total) / 2 + offset;
    if (!image.isNull()) {
        TBitmap picture;
        picture.Data().image = image;
        // A disabled image is drawn by the image list itself.
        if (enabled) canvas->Draw((faceWidth - image.width()) / 2 + offset, y, &picture);
        else if (bar && bar->Images()) bar->Images()->Draw(canvas, (faceWidth - image.width()) / 2 + offset, y, imageIndex_, false);
        y += image.height() + 1;
    }
    if (captions) {
        painter.setFont(font);
        painter.setPen(ToQColor(enabled ? Font()->Color() : clGrayText));
        painter.drawText(QRect(offset, y, faceWidth, text.height()), Qt::AlignHCenter | Qt::TextShowMnemonic,
                         CaptionText(Caption(), true));
    }
    if (style_ == tbsDropDown) {
        // The arrow part, with its own edge.
        const int x = faceWidth + dropDownArrowWidth / 2;
        const int top = Height() / 2 - 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(enabled ? clBtnText : clGrayText));
        painter.drawPolygon(QPolygon({QPoint(x - 3, top), QPoint(x + 4, top), QPoint(x, top + 4)}));
        // A line separates the face from the arrow unless the bar is flat and the button is not
        // hot.
        if (!flat || hot_) {
            painter.setPen(ToQColor(clBtnShadow));
            painter.drawLine(faceWidth, 1, faceWidth, Height() - 2);
        }
    }
}
