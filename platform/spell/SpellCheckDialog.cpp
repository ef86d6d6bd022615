// The spell check's own small dialog; see SpellCheckDialog.h.
#include "spell/SpellCheckDialog.h"

#include "rtl/StringList.h"
#include "spell/SpellDialogControl.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"

namespace {

// Passes the form as owner, and makes it the parent so the control shows on it, then names and
// places the control.
template <class T>
T* Make(TForm* form, const char* name, int left, int top, int width, int height)
{
    T* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

// Every button shares the left edge 300 and size 90 by 25; only the top differs.
TButton* MakeButton(TForm* form, const char* name, const char* caption, int top)
{
    TButton* button = Make<TButton>(form, name, 300, top, 90, 25);
    button->SetCaption(caption);
    return button;
}

}  // namespace

TSpellCheckDialog::TSpellCheckDialog(TComponent* owner) : TForm(owner)
{
    SetName("SpellCheckDialog");
    SetCaption("Spelling");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(240);

    // TSpellChecker::Check finds this control among the form's components and links itself to it;
    // without it the dialog is never shown.
    DialogControl = new TSpellDialogControl(this);
    DialogControl->SetName("DialogControl");

    lblWord = Make<TLabel>(this, "lblWord", 10, 10, 280, 16);
    lblWord->SetCaption("Not in dictionary:");
    txtWord = Make<TEdit>(this, "txtWord", 10, 28, 280, 22);
    // The word is shown, not edited; the replacement is typed in txtReplace.
    txtWord->SetReadOnly(true);
    lblReplace = Make<TLabel>(this, "lblReplace", 10, 58, 280, 16);
    lblReplace->SetCaption("Change to:");
    txtReplace = Make<TEdit>(this, "txtReplace", 10, 76, 280, 22);
    lstSuggestions = Make<TListBox>(this, "lstSuggestions", 10, 106, 280, 124);

    cmdIgnore = MakeButton(this, "cmdIgnore", "&Ignore", 10);
    cmdIgnoreAll = MakeButton(this, "cmdIgnoreAll", "I&gnore All", 40);
    cmdChange = MakeButton(this, "cmdChange", "&Change", 76);
    // Enter presses Change and Escape presses Close.
    cmdChange->SetDefault(true);
    cmdChangeAll = MakeButton(this, "cmdChangeAll", "Change A&ll", 106);
    cmdAdd = MakeButton(this, "cmdAdd", "&Add", 142);
    cmdClose = MakeButton(this, "cmdClose", "Close", 205);
    cmdClose->SetCancel(true);

    // The checker calls OnPromptWord for each problem it finds; PromptWord then fills the dialog.
    DialogControl->OnPromptWord = [this](TObject* sender, const std::string& word, bool repeated) {
        PromptWord(sender, word, repeated);
    };
    // repeated_, set by PromptWord, routes Ignore and Change to the repeated-word commands.
    cmdIgnore->OnClick = [this](TObject*) {
        if (repeated_) DialogControl->IgnoreRepeated();
        else DialogControl->Ignore();
    };
    cmdIgnoreAll->OnClick = [this](TObject*) { DialogControl->IgnoreAll(); };
    cmdChange->OnClick = [this](TObject*) {
        if (repeated_) DialogControl->ChangeRepeated();
        else DialogControl->Change(txtReplace->Text());
    };
    cmdChangeAll->OnClick = [this](TObject*) { DialogControl->ChangeAll(txtReplace->Text()); };
    cmdAdd->OnClick = [this](TObject*) { DialogControl->Add(); };
    // Close stops the check; FormClose does the same when the form is closed another way.
    cmdClose->OnClick = [this](TObject*) { DialogControl->Stop(); };
    lstSuggestions->OnClick = Handler(this, &TSpellCheckDialog::SuggestionClick);
    lstSuggestions->OnDblClick = Handler(this, &TSpellCheckDialog::SuggestionDblClick);
    txtReplace->OnChange = Handler(this, &TSpellCheckDialog::ReplaceChange);
    OnClose = Handler(this, &TSpellCheckDialog::FormClose);
}

void TSpellCheckDialog::PromptWord(TObject*, const std::string& word, bool repeated)
{
    // Stored first, since the button handlers and ReplaceChange read it.
    repeated_ = repeated;
    lblWord->SetCaption(repeated ? "Repeated word:" : "Not in dictionary:");
    txtWord->SetText(word);
    lstSuggestions->Items()->Clear();
    // For a repeated word only Ignore, Change and Close stay usable.
    for (TControl* control : {static_cast<TControl*>(cmdIgnoreAll), static_cast<TControl*>(cmdChangeAll),
                              static_cast<TControl*>(cmdAdd), static_cast<TControl*>(lstSuggestions)})
        control->SetEnabled(!repeated);
    // Add also needs a dictionary: CanAdd is false when none was found.
    cmdAdd->SetEnabled(!repeated && DialogControl->CanAdd());
    if (repeated) {
        txtReplace->SetText("");
        // Change stays enabled with an empty text, since ChangeRepeated does not read it.
        cmdChange->SetEnabled(true);
        return;
    }
    DialogControl->Suggestions(word, lstSuggestions->Items());
    if (lstSuggestions->Items()->Count() > 0) {
        // The first suggestion is selected and copied into txtReplace so Change works at once.
        lstSuggestions->SetItemIndex(0);
        txtReplace->SetText(lstSuggestions->Items()->Strings(0));
    } else {
        txtReplace->SetText("");
        // The placeholder goes into a disabled list, so it cannot be picked into txtReplace.
        lstSuggestions->SetEnabled(false);
        lstSuggestions->Items()->Add("(no suggestions)");
    }
    // Enables Change and Change All according to whether txtReplace now holds text.
    ReplaceChange(nullptr);
}

void TSpellCheckDialog::SuggestionClick(TObject*)
{
    const int index = lstSuggestions->ItemIndex();
    // Index -1 means nothing is selected, and txtReplace is left alone.
    if (index >= 0) txtReplace->SetText(lstSuggestions->Items()->Strings(index));
}

void TSpellCheckDialog::SuggestionDblClick(TObject*)
{
    SuggestionClick(nullptr);
    // A double click changes at once, unless the item gave an empty text.
    if (!txtReplace->Text().empty()) DialogControl->Change(txtReplace->Text());
}

void TSpellCheckDialog::ReplaceChange(TObject*)
{
    // For a repeated word PromptWord already fixed the buttons' state.
    if (repeated_) return;
    cmdChange->SetEnabled(!txtReplace->Text().empty());
    cmdChangeAll->SetEnabled(!txtReplace->Text().empty());
}

void TSpellCheckDialog::FormClose(TObject*, TCloseAction&)
{
    DialogControl->Stop();
}
