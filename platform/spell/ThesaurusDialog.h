// TThesaurusDialog: the thesaurus's own small dialog, for a look-up that no program dialog is
// connected to: the word looked up, its meanings, the words of the meaning chosen, what to replace
// the word with, and Look Up, Replace and Close. Form name "ThesaurusDialog".
#pragma once

#include <string>
#include <vector>

#include "spell/ThesaurusDialogControl.h"
#include "vcl/Form.h"

class TButton;
class TEdit;
class TLabel;
class TListBox;

class TThesaurusDialog : public TForm {
public:
    explicit TThesaurusDialog(TComponent* owner);

    TThesaurusDialogControl* DialogControl;
    TLabel* lblWord;
    TEdit* txtWord;
    TLabel* lblMeanings;
    TListBox* lstMeanings;
    TLabel* lblWords;
    TListBox* lstWords;
    TLabel* lblReplace;
    TEdit* txtReplace;
    TButton* cmdLookup;
    TButton* cmdReplace;
    TButton* cmdClose;

private:
    void Activate(TObject* Sender, unsigned options);
    void PromptLookup(TObject* Sender, const std::string& word, const std::vector<TThesaurusMeaning>& meanings);
    void PromptContext(TObject* Sender, const std::vector<std::string>& words);
    void ReplaceChange(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    unsigned options_ = 0;
};
