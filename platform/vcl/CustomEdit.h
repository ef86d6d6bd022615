// TCustomEdit: what edit boxes share, single-line (TEdit, TMaskEdit) and multi-line (TMemo,
// TRichEdit). Assigning Text runs OnChange when the text differs, as typing does. Selections count
// characters from 0. A read-only box keeps its text but takes the focus.
#pragma once

#include <string>

#include "vcl/Control.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
public:
    int MaxLength() const { return maxLength_; }
    virtual void SetMaxLength(int length);
    // Typed and assigned text is turned into capitals or small letters.
    TEditCharCase CharCase() const { return charCase_; }
    virtual void SetCharCase(TEditCharCase charCase);
    // Shows every character as this one ("*" for passwords); 0 shows the text.
    char PasswordChar() const { return passwordChar_; }
    virtual void SetPasswordChar(char passwordChar);
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool readOnly);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    virtual void SetBorderStyle(TBorderStyle style);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }

    virtual int SelStart() const = 0;
    virtual void SetSelStart(int start) = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    virtual std::string SelText() const = 0;
    // Replaces the selection (or inserts at the caret).
    virtual void SetSelText(const std::string& text) = 0;
    virtual void SelectAll() = 0;
    void ClearSelection() { SetSelText(""); }
    // Whether the user changed the text since it was last assigned (assigning clears it).
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void ClearUndo() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void CutToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

protected:
    explicit TCustomEdit(TComponent* owner);
    virtual void Change();
    bool WantsChars() const override { return true; }
    void WndProc(TMessage& message) override;
    std::string ApplyCharCase(const std::string& text) const;

private:
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    char passwordChar_ = 0;
    bool readOnly_ = false;
    TBorderStyle borderStyle_ = bsSingle;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
};
