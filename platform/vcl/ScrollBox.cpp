// TScrollBox over QScrollArea: the controls lie on a content widget as large as their extent.
#include "vcl/ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>

#include "vcl/qt/Peer.h"

namespace {

// This cast relies on the peer's widget being the QScrollArea attached in the TScrollBox
// constructor.
QScrollArea* Area(const TScrollBox* box) { return static_cast<QScrollArea*>(box->Peer()->Widget()); }

}  // namespace

void TControlScrollBar::SetVisible(bool visible)
{
    visible_ = visible;
    QScrollArea* area = Area(box_);
    // Visible maps to as-needed, so a visible bar still hides while the content fits the view.
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (vertical_) area->setVerticalScrollBarPolicy(policy);
    else area->setHorizontalScrollBarPolicy(policy);
}

int TControlScrollBar::Position() const
{
    QScrollArea* area = Area(box_);
    // The position is the scroll bar's value, in pixels of content scrolled.
    return vertical_ ? area->verticalScrollBar()->value() : area->horizontalScrollBar()->value();
}

void TControlScrollBar::SetPosition(int position)
{
    QScrollArea* area = Area(box_);
    (vertical_ ? area->verticalScrollBar() : area->horizontalScrollBar())->setValue(position);
}

int TControlScrollBar::Range() const
{
    QWidget* content = Area(box_)->widget();
    // The range is the content widget's size, which UpdateRange sets.
    return vertical_ ? content->height() : content->width();
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner), horz_(this, false), vert_(this, true)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* area = new QScrollArea;
    auto* content = new PaintedWidget(peer.get());
    area->setWidget(content);
    // Without resizing, the content keeps the size UpdateRange gives it rather than the
    // viewport's, which is what lets the bars appear.
    area->setWidgetResizable(false);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    area->setFocusPolicy(Qt::NoFocus);
    peer->Attach(area);
    peer->AddPart(area->viewport());
    peer->AddPart(content);
    // Child controls sit on the content widget, so their Left and Top are content coordinates and
    // scrolling moves the view, not them.
    peer->SetContainer(content);
    peer->SetClientWidget(content);
    peer->SetClickEvents(true);
    AttachPeer(std::move(peer));
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() { MarkDestroying(); }

void TScrollBox::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    Area(this)->setFrameStyle(style == bsNone ? QFrame::NoFrame : (QFrame::StyledPanel | QFrame::Sunken));
    UpdateRange();
}

// Four pixels are taken off for the frame unless the border is bsNone. The default 185 wide gives
// 181.
int TScrollBox::ClientWidth() const { return std::max(0, Width() - (borderStyle_ == bsNone ? 0 : 4)); }
int TScrollBox::ClientHeight() const { return std::max(0, Height() - (borderStyle_ == bsNone ? 0 : 4)); }

void TScrollBox::UpdateRange()
{
    // The extent starts at the client size, so the content is never smaller than the view. With a
    // client of 181x37 and a control at Left 150, Width 100, right becomes 250.
    int right = ClientWidth();
    int bottom = ClientHeight();
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* control = Controls(i);
        // Hidden and aligned controls are skipped; only visible, freely placed controls extend the
        // area.
        if (!control->Visible() || control->Align() != alNone) continue;
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    Area(this)->widget()->resize(right, bottom);
}

void TScrollBox::AlignControls()
{
    // The content widget is resized before the base alignment runs.
    UpdateRange();
    TWinControl::AlignControls();
}

void TScrollBox::ScrollInView(TControl* control)
{
    // Null controls and controls that are not direct children are ignored, since a deeper
    // control's Left and Top are relative to its own parent.
    if (!control || control->Parent() != this) return;
    // The call passes the centre with half-size margins. A control at 300,40 sized 80x20 passes
    // centre 340,50 with margins 40 and 10, so 300..380 by 40..60 scrolls into view.
    Area(this)->ensureVisible(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2,
                              control->Width() / 2, control->Height() / 2);
}
