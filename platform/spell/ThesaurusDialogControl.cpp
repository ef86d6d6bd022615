// The thesaurus's dialog control: each command goes to the look-up it is bound to; see
// ThesaurusDialogControl.h.
#include "spell/ThesaurusDialogControl.h"

#include "spell/Thesaurus.h"

// Forwarding only happens through thesaurus_, which stays null until TThesaurus, the only friend,
// sets it.
TThesaurusDialogControl::TThesaurusDialogControl(TComponent* owner) : TComponent(owner) {}

// Clearing the thesaurus's link back here means the thesaurus is not left pointing at this control
// once it is destroyed.
TThesaurusDialogControl::~TThesaurusDialogControl()
{
    if (thesaurus_) thesaurus_->control_ = nullptr;
}

// Each command does nothing while no thesaurus is bound.
void TThesaurusDialogControl::SelectMeaning(int index)
{
    if (thesaurus_) thesaurus_->DoSelectMeaning(index);
}

void TThesaurusDialogControl::Lookup(const std::string& word)
{
    if (thesaurus_) thesaurus_->DoLookup(word);
}

void TThesaurusDialogControl::Replace(const std::string& word)
{
    if (thesaurus_) thesaurus_->DoReplace(word);
}

// A double click does the same as Lookup: both reach DoLookup.
void TThesaurusDialogControl::WordDoubleClick(const std::string& word)
{
    if (thesaurus_) thesaurus_->DoLookup(word);
}

void TThesaurusDialogControl::Close()
{
    if (thesaurus_) thesaurus_->DoClose();
}
