// The spell check's dialog control: each command goes to the check it is bound to; see
// SpellDialogControl.h.
#include "spell/SpellDialogControl.h"

#include "rtl/StringList.h"
#include "spell/SpellChecker.h"

TSpellDialogControl::TSpellDialogControl(TComponent* owner) : TComponent(owner) {}

TSpellDialogControl::~TSpellDialogControl()
{
    // A dialog freed in the middle of a check (its owner went) ends the check.
    if (checker_) checker_->control_ = nullptr;
}

void TSpellDialogControl::Ignore()
{
    if (checker_) checker_->DoIgnore();
}

void TSpellDialogControl::IgnoreAll()
{
    if (checker_) checker_->DoIgnoreAll();
}

void TSpellDialogControl::Change(const std::string& replacement)
{
    if (checker_) checker_->DoChange(replacement);
}

void TSpellDialogControl::ChangeAll(const std::string& replacement)
{
    if (checker_) checker_->DoChangeAll(replacement);
}

void TSpellDialogControl::Add()
{
    if (checker_) checker_->DoAdd();
}

void TSpellDialogControl::AutoCorrect(const std::string& replacement)
{
    if (checker_) checker_->DoAutoCorrect(replacement);
}

void TSpellDialogControl::Undo()
{
    if (checker_) checker_->DoUndo();
}

void TSpellDialogControl::Stop()
{
    if (checker_) checker_->DoStop();
}

void TSpellDialogControl::IgnoreRepeated()
{
    if (checker_) checker_->DoIgnore();
}

void TSpellDialogControl::ChangeRepeated()
{
    if (checker_) checker_->DoChangeRepeated();
}

bool TSpellDialogControl::CanUndo() const
{
    return checker_ && checker_->CanUndo();
}

bool TSpellDialogControl::CanAdd() const
{
    return checker_ && checker_->CanAdd();
}

void TSpellDialogControl::Suggestions(const std::string& word, TStrings* list) const
{
    list->Clear();
    if (!checker_) return;
    for (const std::string& suggestion : checker_->Suggest(word)) list->Add(suggestion);
}
