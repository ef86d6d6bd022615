// TSpellDialogControl: what a spell check's dialog form holds to talk to the checker. The dialog is
// the program's own form; this component, placed on it, raises the events the form shows (a word
// to prompt) and takes the commands of its buttons (ignore, change, add ...), which the checker
// carries out on the checked text before it prompts the next word. Outside a check the commands do
// nothing and the queries answer false or nothing.
#pragma once

#include <functional>
#include <string>

#include "vcl/Component.h"
#include "vcl/Events.h"

class TSpellChecker;
class TStrings;

class TSpellDialogControl : public TComponent {
public:
    explicit TSpellDialogControl(TComponent* owner);
    ~TSpellDialogControl() override;

    // The check begins on this dialog (OnActivate) and ends (OnDeactivate).
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // A word to show: a misspelling, or a word written twice (`repeated`), for which `word` is the
    // doubled text as it stands ("the the").
    std::function<void(TObject* Sender, const std::string& word, bool repeated)> OnPromptWord;

    // Commands on the word shown.
    void Ignore();
    void IgnoreAll();
    void Change(const std::string& replacement);
    // Changes this word and, from now on in this check, every later one written alike.
    void ChangeAll(const std::string& replacement);
    // Adds the word to the user's own dictionary.
    void Add();
    // Changes the word and remembers the pair, so that later checks change it without asking.
    void AutoCorrect(const std::string& replacement);
    // Takes back the last change and shows its word again.
    void Undo();
    // Ends the check; what was changed stays changed.
    void Stop();
    // For a repeated word: leave both, or remove the repetition.
    void IgnoreRepeated();
    void ChangeRepeated();

    bool CanUndo() const;
    // Whether words can be added (the user's dictionary can be written).
    bool CanAdd() const;
    // Clears the list and fills it with the dictionary's suggestions for the word, best first.
    void Suggestions(const std::string& word, TStrings* list) const;

private:
    friend class TSpellChecker;
    TSpellChecker* checker_ = nullptr;
};
