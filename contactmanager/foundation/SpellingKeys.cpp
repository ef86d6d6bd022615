// F7 and Ctrl+F7; see SpellingKeys.h.
#include "foundation/SpellingKeys.h"

#include <memory>
#include <utility>

#include "foundation/MessageBox.h"
#include "vcl/CustomEdit.h"
#include "vcl/Screen.h"
#include "win/VirtualKeys.h"

#ifndef MARNOVA_PRODUCT_WEBSITE
#error "MARNOVA_PRODUCT_WEBSITE must be set by the build"
#endif

// The #error check above makes the build supply this address; it appears in the thesaurus message.
const char ProductWebsite[] = MARNOVA_PRODUCT_WEBSITE;

namespace {

// Connects a dialog handler to a component's dialog event for as long as it lives.
template <class Component, class Factory>
class ConnectedDialog {
public:
    // Sets the handler for the lifetime of the object. The destructor sets it back to nullptr
    // rather than to an earlier value, even when the check throws.
    ConnectedDialog(Component& component, const Factory& handler) : component_(component)
    {
        component_.OnCreateDialog = handler;
    }
    ~ConnectedDialog() { component_.OnCreateDialog = nullptr; }
    ConnectedDialog(const ConnectedDialog&) = delete;
    ConnectedDialog& operator=(const ConnectedDialog&) = delete;

private:
    Component& component_;
};

// Returns nullptr before Screen exists or when the focused control is not an edit box.
TCustomEdit* FocusedEdit()
{
    return Screen ? dynamic_cast<TCustomEdit*>(Screen->ActiveControl()) : nullptr;
}

}  // namespace

// Ctrl is tested before the edit box, so Ctrl+F7 without an edit box and plain F7 without one both
// do nothing.
void HandleSpellKey(WORD key, TShiftState shift)
{
    if (key != VK_F7) return;
    TCustomEdit* edit = FocusedEdit();
    if (shift.Contains(ssCtrl)) {
        if (edit) LookupThesaurus(edit);
        return;
    }
    if (!edit) return;
    // connected is declared after ownChecker, so it is destroyed first. The handler is therefore
    // disconnected while the checker still exists.
    std::unique_ptr<TSpellChecker> ownChecker;
    TSpellChecker* checker = MainSpelling.splMain;
    if (!checker) {
        ownChecker = std::make_unique<TSpellChecker>(nullptr);
        checker = ownChecker.get();
    }
    const ConnectedDialog<TSpellChecker, TSpellDialogFactory> connected(*checker, MainSpelling.SpellingDialog);
    checker->Check(edit);
}

void LookupThesaurus(TCustomEdit* edit)
{
    std::unique_ptr<TThesaurus> ownThesaurus;
    TThesaurus* thesaurus = MainSpelling.theMain;
    if (!thesaurus) {
        ownThesaurus = std::make_unique<TThesaurus>(nullptr);
        thesaurus = ownThesaurus.get();
    }
    // The data file is tested before the selection, so without it no selection message is ever
    // shown.
    if (!thesaurus->DataFileExists()) {
        ShowMessageBox(std::string("Thesaurus Is Available As A Free Upgrade To Marnova\r\r"
                                   "It Can Be Downloaded From Our Website At ") +
                           ProductWebsite,
                       2, 8);
        return;
    }
    // A selection of 0 or 1 characters is refused.
    if (edit->SelLength() >= 2) {
        const ConnectedDialog<TThesaurus, TThesaurusDialogFactory> connected(*thesaurus, MainSpelling.ThesaurusDialog);
        thesaurus->LookupEdit(edit);
    } else {
        ShowMessageBox("Please Highlight The Word You Wish To Lookup In The Thesaurus", 4, 8);
    }
}
