// TEdit: a single-line edit box.
#pragma once

#include "vcl/CustomEdit.h"

// Each setter and query declared public here overrides a virtual of TCustomEdit, so code holding a
// TCustomEdit pointer reaches the single-line box's versions.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner);

    void SetMaxLength(int length) override;
    void SetCharCase(TEditCharCase charCase) override;
    void SetPasswordChar(char passwordChar) override;
    void SetReadOnly(bool readOnly) override;
    void SetBorderStyle(TBorderStyle style) override;

    int SelStart() const override;
    void SetSelStart(int start) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    std::string SelText() const override;
    void SetSelText(const std::string& text) override;
    void SelectAll() override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    bool CanUndo() const override;
    void Undo() override;
    void ClearUndo() override;
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& text) override;
    // TCustomForm::SetFocusedControl calls DoEnter on each control on the way down to a newly
    // focused one, so this override runs when the focus reaches the box.
    void DoEnter() override;
};
