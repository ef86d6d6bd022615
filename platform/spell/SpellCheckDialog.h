// TSpellCheckDialog: the spell check's own small dialog, for a check that no program dialog is
// connected to: the word, what to change it to, the suggestions, and Ignore, Ignore All, Change,
// Change All, Add and Close. Form name "SpellCheckDialog".
#pragma once

#include "vcl/Form.h"

class TButton;
class TEdit;
class TLabel;
class TListBox;
class TSpellDialogControl;

class TSpellCheckDialog : public TForm {
public:
    explicit TSpellCheckDialog(TComponent* owner);

    TSpellDialogControl* DialogControl;
    TLabel* lblWord;
    TEdit* txtWord;
    TLabel* lblReplace;
    TEdit* txtReplace;
    TListBox* lstSuggestions;
    TButton* cmdIgnore;
    TButton* cmdIgnoreAll;
    TButton* cmdChange;
    TButton* cmdChangeAll;
    TButton* cmdAdd;
    TButton* cmdClose;

private:
    void PromptWord(TObject* Sender, const std::string& word, bool repeated);
    void SuggestionClick(TObject* Sender);
    void SuggestionDblClick(TObject* Sender);
    void ReplaceChange(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    bool repeated_ = false;
};
