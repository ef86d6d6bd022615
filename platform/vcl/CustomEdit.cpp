// TCustomEdit: the properties all edit boxes share.
#include "vcl/CustomEdit.h"

#include "rtl/SysUtils.h"

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    // Edit boxes join the Tab order and take the window colour unless changed.
    SetTabStop(true);
    SetColor(clWindow);
}

// A negative length is stored as 0, which means no limit.
void TCustomEdit::SetMaxLength(int length) { maxLength_ = std::max(0, length); }
void TCustomEdit::SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }
void TCustomEdit::SetPasswordChar(char passwordChar) { passwordChar_ = passwordChar; }
void TCustomEdit::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
void TCustomEdit::SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }

std::string TCustomEdit::ApplyCharCase(const std::string& text) const
{
    switch (charCase_) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    default: return text;
    }
}

void TCustomEdit::Change()
{
    // No handler runs for a text change made while the control is being freed.
    if (OnChange && !Destroying()) OnChange(this);
}

void TCustomEdit::WndProc(TMessage& message)
{
    switch (message.Msg) {
    // Both undo messages run Undo and answer 1 whether or not anything was undone. EM_CANUNDO
    // answers from CanUndo, and every other message goes to TWinControl.
    case EM_UNDO:
    case WM_UNDO:
        Undo();
        message.Result = 1;
        break;
    case EM_CANUNDO: message.Result = CanUndo() ? 1 : 0; break;
    default: TWinControl::WndProc(message); break;
    }
}
