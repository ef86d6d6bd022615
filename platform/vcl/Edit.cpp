// TEdit over QLineEdit.
#include "vcl/Edit.h"

#include <QLineEdit>
#include <QValidator>

#include "rtl/SysUtils.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

namespace {

// Turns typed and pasted text into capitals or small letters, as the edit styles did.
class CaseValidator : public QValidator {
public:
    CaseValidator(TEditCharCase charCase, QObject* parent) : QValidator(parent), charCase_(charCase) {}
    // Rewrites the input in place and always accepts it, so typed and pasted text arrive
    // converted.
    State validate(QString& input, int&) const override
    {
        if (charCase_ == ecUpperCase) input = input.toUpper();
        else if (charCase_ == ecLowerCase) input = input.toLower();
        return Acceptable;
    }

private:
    TEditCharCase charCase_;
};

// Valid only once the constructor has attached the QLineEdit to the peer.
QLineEdit* LineEdit(const TEdit* edit) { return static_cast<QLineEdit*>(edit->Peer()->Widget()); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* edit = new QLineEdit;
    edit->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(edit);
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    peer->SetNativeContextMenu(true);
    // The raw pointer stays usable after peer is moved into AttachPeer, because the control then
    // owns the same peer object.
    ControlPeer* raw = peer.get();
    // textChanged fires for typing and for setText alike, so assigned and typed text both reach
    // Change through the peer's Dispatch.
    QObject::connect(edit, &QLineEdit::textChanged, raw, [this, raw] { raw->Dispatch([this] { Change(); }); });
    AttachPeer(std::move(peer));
    // Gives a new edit box a size of 121 by 21.
    SetBounds(0, 0, 121, 21);
}

std::string TEdit::GetText() const { return FromQt(LineEdit(this)->text()); }

void TEdit::SetTextValue(const std::string& text)
{
    // Assigning the text runs OnChange (through the widget's change signal) and clears Modified.
    LineEdit(this)->setText(ToQt(ApplyCharCase(text)));
    // Modified is cleared after setText, so an assigned text never counts as the user's change.
    LineEdit(this)->setModified(false);
}

void TEdit::SetMaxLength(int length)
{
    TCustomEdit::SetMaxLength(length);
    // 0 means no limit, given to Qt as its largest length of 32767.
    LineEdit(this)->setMaxLength(length > 0 ? length : 32767);
}

void TEdit::SetCharCase(TEditCharCase charCase)
{
    TCustomEdit::SetCharCase(charCase);
    QLineEdit* edit = LineEdit(this);
    // The old validator is deleted before its replacement. The new one is parented to the edit, so
    // it goes with the widget.
    delete edit->validator();
    edit->setValidator(charCase == ecNormal ? nullptr : new CaseValidator(charCase, edit));
    if (charCase != ecNormal) {
        const std::string text = Text();
        const std::string changed = ApplyCharCase(text);
        // Existing text is converted as well. That setText fires textChanged and so OnChange; text
        // already in the right case fires nothing.
        if (changed != text) edit->setText(ToQt(changed));
    }
}

void TEdit::SetPasswordChar(char passwordChar)
{
    TCustomEdit::SetPasswordChar(passwordChar);
    LineEdit(this)->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SetReadOnly(bool readOnly)
{
    TCustomEdit::SetReadOnly(readOnly);
    LineEdit(this)->setReadOnly(readOnly);
}

void TEdit::SetBorderStyle(TBorderStyle style)
{
    TCustomEdit::SetBorderStyle(style);
    LineEdit(this)->setFrame(style != bsNone);
}

int TEdit::SelStart() const
{
    const QLineEdit* edit = LineEdit(this);
    // Gives the selection's start when text is selected, and the caret otherwise.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TEdit::SetSelStart(int start) { LineEdit(this)->setCursorPosition(std::max(0, start)); }

// Counts QString units, so characters outside the basic plane count as two.
int TEdit::SelLength() const { return static_cast<int>(LineEdit(this)->selectedText().size()); }

void TEdit::SetSelLength(int length)
{
    QLineEdit* edit = LineEdit(this);
    const int start = SelStart();
    // A length of 0 or less collapses to the caret at start. Otherwise the selection runs from
    // start: in "hello" with the caret at 2, length 3 selects "llo".
    if (length <= 0) edit->setCursorPosition(start);
    else edit->setSelection(start, length);
}

std::string TEdit::SelText() const { return FromQt(LineEdit(this)->selectedText()); }

// insert replaces the selection or inserts at the caret, with the char case applied first.
void TEdit::SetSelText(const std::string& text) { LineEdit(this)->insert(ToQt(ApplyCharCase(text))); }

void TEdit::SelectAll() { LineEdit(this)->selectAll(); }

bool TEdit::Modified() const { return LineEdit(this)->isModified(); }
void TEdit::SetModified(bool modified) { LineEdit(this)->setModified(modified); }
bool TEdit::CanUndo() const { return LineEdit(this)->isUndoAvailable(); }
void TEdit::Undo() { LineEdit(this)->undo(); }

void TEdit::ClearUndo()
{
    // Qt keeps no separate undo list to clear; assigning the text anew starts a fresh one.
    QLineEdit* edit = LineEdit(this);
    const QString text = edit->text();
    const bool modified = edit->isModified();
    // Signals are blocked so that reassigning the text fires no OnChange. Modified is saved and
    // restored because setText resets it.
    const QSignalBlocker blocker(edit);
    edit->setText(text);
    edit->setModified(modified);
}

void TEdit::CopyToClipboard() { LineEdit(this)->copy(); }
void TEdit::CutToClipboard() { LineEdit(this)->cut(); }
void TEdit::PasteFromClipboard() { LineEdit(this)->paste(); }

void TEdit::DoEnter()
{
    // Selects all before the inherited DoEnter runs.
    if (AutoSelect()) LineEdit(this)->selectAll();
    TCustomEdit::DoEnter();
}
