// TCustomMemo and TMemo: multi-line edit boxes. Lines is the text as a string list (a line break
// at the very end adds no line); Text is the whole text with CR LF line breaks. Changing either,
// from code or by typing, runs OnChange.
#pragma once

#include <memory>

#include "rtl/StringList.h"
#include "vcl/CustomEdit.h"

class MemoLines;  // the lines over the widget's document (form layer internals)

class TCustomMemo : public TCustomEdit {
public:
    ~TCustomMemo() override;

    TStrings* Lines() const;
    void SetLines(const TStrings& lines);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool want) { wantTabs_ = want; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    void SetMaxLength(int length) override;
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
    // `rich`: the widget keeps formatted text (rich edits).
    TCustomMemo(TComponent* owner, bool rich);
    std::string GetText() const override;
    void SetTextValue(const std::string& text) override;
    bool WantsKey(WORD key) const override;
    void Change() override;

private:
    std::unique_ptr<MemoLines> lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    TAlignment alignment_ = taLeftJustify;
};

class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner, false) {}
};
