// TSpinEdit over QSpinBox.
#include "vcl/SpinEdit.h"

#include <QLineEdit>
#include <QSpinBox>

#include <climits>

#include "rtl/SysUtils.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

namespace {

class SpinBox : public QSpinBox {
public:
    // This exposes QSpinBox's protected line edit.
    QLineEdit* Edit() const { return lineEdit(); }
};

// This cast relies on the peer's widget being the SpinBox made in the constructor.
SpinBox* Box(const TSpinEdit* edit) { return static_cast<SpinBox*>(edit->Peer()->Widget()); }

}  // namespace

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* box = new SpinBox;
    box->setFocusPolicy(Qt::StrongFocus);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    peer->Attach(box);
    peer->AddPart(box->Edit());
    peer->SetFocusWidget(box->Edit());
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    // Typing and setText both emit textChanged, which reaches Changed through the peer's Dispatch.
    QObject::connect(box->Edit(), &QLineEdit::textChanged, raw, [this, raw] { raw->Dispatch([this] { Changed(); }); });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    ApplyRange();
    SetBounds(0, 0, 121, 22);
}

void TSpinEdit::ApplyRange()
{
    SpinBox* box = Box(this);
    // The spin box's own signals are blocked while its range and step change.
    const QSignalBlocker blocker(box);
    // 0 and 0 means no limits, so the whole int range. A max below the min is raised to it, so min
    // 10 with max 5 gives 10..10.
    if (minValue_ == 0 && maxValue_ == 0) box->setRange(INT_MIN, INT_MAX);
    else box->setRange(minValue_, std::max(minValue_, maxValue_));
    box->setSingleStep(increment_);
}

int TSpinEdit::Value() const
{
    // A text that is no number reads as the lowest value, as in the original.
    int value = 0;
    // Text is trimmed before parsing. Text that is not a number returns minValue_, so "abc" reads
    // as 0 when there are no limits.
    if (!TryStrToInt(Trim(GetText()), value)) return minValue_;
    // Clamping applies only when limits are set. "150" with limits 0..100 reads as 100.
    if (minValue_ != 0 || maxValue_ != 0) value = std::clamp(value, minValue_, std::max(minValue_, maxValue_));
    return value;
}

void TSpinEdit::SetValue(int value)
{
    // This clamps the same way Value reads, then writes the number as text.
    if (minValue_ != 0 || maxValue_ != 0) value = std::clamp(value, minValue_, std::max(minValue_, maxValue_));
    SetText(IntToStr(value));
}

void TSpinEdit::SetMinValue(int value)
{
    minValue_ = value;
    ApplyRange();
}

void TSpinEdit::SetMaxValue(int value)
{
    maxValue_ = value;
    ApplyRange();
}

void TSpinEdit::SetIncrement(int increment)
{
    increment_ = increment;
    ApplyRange();
}

void TSpinEdit::SetEditorEnabled(bool enabled)
{
    editorEnabled_ = enabled;
    // The editor is read-only when it is disabled or when the whole control is read-only.
    Box(this)->Edit()->setReadOnly(!enabled || readOnly_);
}

void TSpinEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // QSpinBox's read-only also stops the arrows and keys from stepping.
    Box(this)->setReadOnly(readOnly);
}

void TSpinEdit::SelectAll() { Box(this)->selectAll(); }

std::string TSpinEdit::GetText() const { return FromQt(Box(this)->Edit()->text()); }

void TSpinEdit::SetTextValue(const std::string& text) { Box(this)->Edit()->setText(ToQt(text)); }

void TSpinEdit::Changed()
{
    // OnChange is not run while the control is being destroyed.
    if (OnChange && !Destroying()) OnChange(this);
}
