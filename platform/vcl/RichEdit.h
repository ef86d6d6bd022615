// TRichEdit: a multi-line edit box whose text carries fonts, colours and paragraph alignment.
// SelAttributes are the attributes of the selection (setting them formats it, or what is typed
// next), Paragraph those of the selected paragraphs. OnSelectionChange runs whenever the caret or
// the selection moves. Print puts the text on the printer under the given document title.
// Reading and writing rich text files comes with the modules that need it; Lines reads and writes
// plain text.
#pragma once

#include <memory>
#include <string>

#include "vcl/Font.h"
#include "vcl/Memo.h"

class TCustomRichEdit;

// The text attributes of a rich edit's selection (or of its default text).
class TTextAttributes {
public:
    TTextAttributes(TCustomRichEdit* edit, bool selection) : edit_(edit), selection_(selection) {}
    std::string Name() const;
    void SetName(const std::string& name);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TColor Color() const;
    void SetColor(TColor color);
    void Assign(const TFont& font);

private:
    TCustomRichEdit* edit_;
    bool selection_;
};

// The paragraph attributes of a rich edit's selection.
class TParaAttributes {
public:
    explicit TParaAttributes(TCustomRichEdit* edit) : edit_(edit) {}
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);

private:
    TCustomRichEdit* edit_;
};

class TCustomRichEdit : public TCustomMemo {
public:
    ~TCustomRichEdit() override;

    TTextAttributes* SelAttributes() { return &selAttributes_; }
    TTextAttributes* DefAttributes() { return &defAttributes_; }
    TParaAttributes* Paragraph() { return &paragraph_; }
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool plain) { plainText_ = plain; }
    // Prints the text with the printer's settings; the job takes the caption as its title.
    void Print(const std::string& caption);

    TNotifyEvent OnSelectionChange;

protected:
    explicit TCustomRichEdit(TComponent* owner);

private:
    TTextAttributes selAttributes_;
    TTextAttributes defAttributes_;
    TParaAttributes paragraph_;
    bool plainText_ = false;
};

class TRichEdit : public TCustomRichEdit {
public:
    explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
};
