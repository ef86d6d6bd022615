// TSpinButton: the upper half steps up, the lower half steps down.
#include "vcl/SpinButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "vcl/Canvas.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

TSpinButton::TSpinButton(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    SetBounds(0, 0, 20, 25);
}

void TSpinButton::SetFocusControl(TWinControl* control)
{
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (control) control->FreeNotification(this);
}

void TSpinButton::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || Destroying()) return;
    if (focusControl_ && focusControl_->CanFocus()) focusControl_->SetFocus();
    if (y < Height() / 2) {
        if (OnUpClick) OnUpClick(this);
    } else if (OnDownClick) {
        OnDownClick(this);
    }
}

void TSpinButton::Paint()
{
    CanvasTarget* target = Canvas()->Target();
    if (!target || !target->painter) return;
    QPainter& painter = *target->painter;
    QWidget* widget = Peer()->Widget();
    const int half = Height() / 2;
    for (int part = 0; part < 2; ++part) {
        QStyleOptionButton button;
        button.rect = QRect(0, part * half, Width(), part == 0 ? half : Height() - half);
        button.state = QStyle::State_Raised | (Enabled() ? QStyle::State_Enabled : QStyle::State_None);
        widget->style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, widget);
        QStyleOption arrow;
        arrow.rect = button.rect.adjusted(3, 2, -3, -2);
        arrow.state = button.state;
        arrow.palette = widget->palette();
        widget->style()->drawPrimitive(part == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
                                       &painter, widget);
    }
}
