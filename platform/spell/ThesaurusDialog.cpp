// The thesaurus's own small dialog; see ThesaurusDialog.h.
#include "spell/ThesaurusDialog.h"

#include "rtl/StringList.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"

namespace {

// Each control is owned by the form, which frees it, and has the form as its parent so that it is
// drawn in it. It is placed in client coordinates.
template <class T>
T* Make(TForm* form, const char* name, int left, int top, int width, int height)
{
    T* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace

TThesaurusDialog::TThesaurusDialog(TComponent* owner) : TForm(owner)
{
    SetName("ThesaurusDialog");
    SetCaption("Thesaurus");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(430);
    SetClientHeight(250);

    // The dialog control is a component of the form, so the component scan in TThesaurus::Lookup
    // finds and binds it.
    DialogControl = new TThesaurusDialogControl(this);
    DialogControl->SetName("DialogControl");

    lblWord = Make<TLabel>(this, "lblWord", 10, 10, 200, 16);
    lblWord->SetCaption("Looked up:");
    txtWord = Make<TEdit>(this, "txtWord", 10, 28, 200, 22);
    txtWord->SetReadOnly(true);
    lblMeanings = Make<TLabel>(this, "lblMeanings", 10, 58, 200, 16);
    lblMeanings->SetCaption("Meanings:");
    lstMeanings = Make<TListBox>(this, "lstMeanings", 10, 76, 200, 164);
    lblReplace = Make<TLabel>(this, "lblReplace", 220, 10, 200, 16);
    lblReplace->SetCaption("Replace with:");
    txtReplace = Make<TEdit>(this, "txtReplace", 220, 28, 200, 22);
    lblWords = Make<TLabel>(this, "lblWords", 220, 58, 200, 16);
    lblWords->SetCaption("Words:");
    lstWords = Make<TListBox>(this, "lstWords", 220, 76, 200, 129);
    cmdLookup = Make<TButton>(this, "cmdLookup", 220, 215, 62, 25);
    cmdLookup->SetCaption("&Look Up");
    cmdReplace = Make<TButton>(this, "cmdReplace", 289, 215, 62, 25);
    cmdReplace->SetCaption("&Replace");
    // Enter presses Replace and Escape presses Close.
    cmdReplace->SetDefault(true);
    cmdClose = Make<TButton>(this, "cmdClose", 358, 215, 62, 25);
    cmdClose->SetCaption("Close");
    cmdClose->SetCancel(true);

    DialogControl->OnActivate = [this](TObject* sender, unsigned options) { Activate(sender, options); };
    DialogControl->OnPromptLookup = [this](TObject* sender, const std::string& word,
                                           const std::vector<TThesaurusMeaning>& meanings) {
        PromptLookup(sender, word, meanings);
    };
    DialogControl->OnPromptContext = [this](TObject* sender, const std::vector<std::string>& words) {
        PromptContext(sender, words);
    };
    // Choosing a meaning asks the thesaurus for its words, which come back through OnPromptContext
    // into lstWords.
    lstMeanings->OnClick = [this](TObject*) {
        if (lstMeanings->ItemIndex() >= 0) DialogControl->SelectMeaning(lstMeanings->ItemIndex());
    };
    // A single click only copies the word into txtReplace. Its OnChange then updates the Look Up
    // and Replace buttons.
    lstWords->OnClick = [this](TObject*) {
        if (lstWords->ItemIndex() >= 0) txtReplace->SetText(lstWords->Items()->Strings(lstWords->ItemIndex()));
    };
    lstWords->OnDblClick = [this](TObject*) {
        if (lstWords->ItemIndex() >= 0) DialogControl->WordDoubleClick(lstWords->Items()->Strings(lstWords->ItemIndex()));
    };
    txtReplace->OnChange = Handler(this, &TThesaurusDialog::ReplaceChange);
    cmdLookup->OnClick = [this](TObject*) { DialogControl->Lookup(txtReplace->Text()); };
    cmdReplace->OnClick = [this](TObject*) { DialogControl->Replace(txtReplace->Text()); };
    cmdClose->OnClick = [this](TObject*) { DialogControl->Close(); };
    // Closing the form from its frame ends the look-up the same way the Close button does.
    OnClose = Handler(this, &TThesaurusDialog::FormClose);
}

void TThesaurusDialog::Activate(TObject*, unsigned options)
{
    // The options are stored before ReplaceChange, which reads them to enable Look Up and Replace.
    options_ = options;
    cmdLookup->SetVisible((options & thLookupShown) != 0);
    cmdReplace->SetVisible((options & thReplaceShown) != 0);
    cmdClose->SetVisible((options & thCloseShown) != 0);
    // Look Up and Replace are enabled in ReplaceChange instead of here, because they also depend
    // on txtReplace holding text.
    cmdClose->SetEnabled((options & thCloseEnabled) != 0);
    ReplaceChange(nullptr);
}

void TThesaurusDialog::PromptLookup(TObject*, const std::string& word, const std::vector<TThesaurusMeaning>& meanings)
{
    txtWord->SetText(word);
    lstMeanings->Items()->Clear();
    lstWords->Items()->Clear();
    for (const TThesaurusMeaning& meaning : meanings)
        lstMeanings->Items()->Add(meaning.Kind.empty() ? meaning.Text : meaning.Text + " (" + meaning.Kind + ")");
    lstMeanings->SetEnabled(!meanings.empty());
    // With no meanings, the list is disabled and holds only the control's placeholder text, so no
    // item can be chosen and the words list stays empty.
    if (meanings.empty()) {
        lstMeanings->Items()->Add(DialogControl->NoMeaningsText());
        return;
    }
    // The first meaning is selected and its words are requested at once, so both lists are filled
    // as soon as a word is shown.
    lstMeanings->SetItemIndex(0);
    DialogControl->SelectMeaning(0);
}

void TThesaurusDialog::PromptContext(TObject*, const std::vector<std::string>& words)
{
    // The previous meaning's words are replaced, not added to.
    lstWords->Items()->Clear();
    for (const std::string& word : words) lstWords->Items()->Add(word);
}

void TThesaurusDialog::ReplaceChange(TObject*)
{
    // Look Up and Replace stay disabled while txtReplace is empty, even when the options allow
    // them.
    const bool filled = !txtReplace->Text().empty();
    cmdLookup->SetEnabled(filled && (options_ & thLookupEnabled) != 0);
    cmdReplace->SetEnabled(filled && (options_ & thReplaceEnabled) != 0);
}

void TThesaurusDialog::FormClose(TObject*, TCloseAction&)
{
    DialogControl->Close();
}
