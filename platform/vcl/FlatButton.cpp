// TFlatButton: a QPushButton that paints the flat face itself.
#include "vcl/FlatButton.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PushButtonWidget.h"

namespace {

// The Qt widget behind a TFlatButton: it reads the hot state and the colours from the button on
// every paint, so the button only has to invalidate after a change.
class FlatPushButton : public PushButtonWidget {
public:
    explicit FlatPushButton(const TFlatButton* button) : button_(button) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = rect();
        painter.fillRect(area, palette().color(QPalette::Button));
        // A disabled button keeps the inactive frame even while the mouse is over it.
        const QColor frame = ToQColor(button_->Hot() && isEnabled() ? button_->HotColor() : button_->InactiveColor());
        painter.setPen(frame);
        // Shrunk by one pixel because a rectangle stroked with a one-pixel pen covers one pixel
        // more than its size, which would put the right and bottom edges outside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        if (isDown()) {
            // Pressed: a second, sunken line inside the frame, and the caption a pixel down.
            painter.setPen(ToQColor(clBtnShadow));
            painter.drawLine(1, 1, area.width() - 2, 1);
            painter.drawLine(1, 1, 1, area.height() - 2);
        } else if (button_->Hot() && isEnabled()) {
            // A second rectangle one pixel inside the first doubles the frame while hot.
            painter.drawRect(area.adjusted(1, 1, -2, -2));
        }
        // The caption is drawn after the frame, and the focus rectangle last so it lies over the
        // caption.
        const QRect textArea = isDown() ? area.translated(1, 1) : area;
        painter.setFont(font());
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : ToQColor(clGrayText));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // Inset three pixels so the focus rectangle sits inside the doubled frame.
            option.rect = area.adjusted(3, 3, -3, -3);
            option.backgroundColor = palette().color(QPalette::Button);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

private:
    const TFlatButton* button_;
};

}  // namespace

TFlatButton::TFlatButton(TComponent* owner) : TButton(owner, false)
{
    // The widget is made before its peer, so the application must exist first.
    EnsureQtApplication();
    // Passes itself so the widget can read Hot and the colours at paint time.
    MakePeer(new FlatPushButton(this));
}

void TFlatButton::SetHotColor(TColor color)
{
    hotColor_ = color;
    Invalidate();
}

void TFlatButton::SetInactiveColor(TColor color)
{
    inactiveColor_ = color;
    Invalidate();
}

void TFlatButton::MouseEnter()
{
    // Set before Invalidate so the repaint draws the hot frame; MouseLeave undoes it the same way.
    hot_ = true;
    Invalidate();
}

void TFlatButton::MouseLeave()
{
    hot_ = false;
    Invalidate();
}
