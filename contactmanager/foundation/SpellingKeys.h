// The spelling and thesaurus keys that work in any edit box of Marnova: F7 checks the spelling of
// the focused box, Ctrl+F7 looks its selected word up in the thesaurus. Forms call HandleSpellKey
// from their key-down handler.
//
// The checks use the main window's spelling checker and thesaurus (splMain and theMain), and for
// their dialogs the main window's handlers that make the program's own dialog forms; each handler
// is connected to its component for one check and disconnected again. The main window fills
// MainSpelling when it is made and empties it when it goes. Until it has, a check uses a checker
// or thesaurus of its own for that once, and the spelling layer's own small dialogs.
#pragma once

#include <string>

#include "spell/SpellChecker.h"
#include "spell/Thesaurus.h"
#include "vcl/Events.h"
#include "win/WinTypes.h"

class TCustomEdit;

struct TMainSpelling {
    TSpellChecker* splMain = nullptr;
    TThesaurus* theMain = nullptr;
    TSpellDialogFactory SpellingDialog;
    TThesaurusDialogFactory ThesaurusDialog;
};
inline TMainSpelling MainSpelling;

// The address of the product's web site, where the thesaurus can be had.
extern const char ProductWebsite[];

// F7: spell-checks the text of the focused edit box. Ctrl+F7: LookupThesaurus for it. Other keys
// and other controls: nothing.
void HandleSpellKey(WORD key, TShiftState shift);
// Without the thesaurus's data: "Thesaurus Is Available As A Free Upgrade To Marnova ...". With a
// selection of 2 characters or more: the thesaurus for the selected word, which the word chosen
// replaces. Otherwise: "Please Highlight The Word You Wish To Lookup In The Thesaurus".
void LookupThesaurus(TCustomEdit* edit);
