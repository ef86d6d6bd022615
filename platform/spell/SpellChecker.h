// TSpellChecker: the spell check of an edit box's text, over the British English dictionary of
// hunspell and the user's own word list. Check walks the text word by word; at the first word that
// needs the user it creates the dialog (OnCreateDialog, or the layer's own small dialog when none
// is connected), binds the dialog's TSpellDialogControl, shows the dialog modally and prompts each
// word in turn, selecting it in the edit, until the text is done or the user stops. The dialog is
// freed when the check ends; no dialog is made for a text without mistakes.
//
// Words are runs of letters (ASCII letters and every letter beyond ASCII), with apostrophes inside
// ("don't"); a run with digits in it is not checked. The same word twice in a row, with only blanks
// between, is prompted as a repeated word.
//
// The user's words (Add) are kept in "Spelling/Custom.dic" of the user's folder, one a line; the
// words ignored and the changes made with Change All last for one check, the auto-corrections for
// the life of the checker.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vcl/Component.h"

class TCustomEdit;
class TCustomForm;
class TSpellDialogControl;
class TStrings;

// Creates the dialog form of a check when the checker needs one. The form must hold a
// TSpellDialogControl among its components; the checker frees the form when the check ends.
using TSpellDialogFactory = std::function<std::unique_ptr<TCustomForm>()>;

class TSpellChecker : public TComponent {
public:
    explicit TSpellChecker(TComponent* owner);
    ~TSpellChecker() override;

    TSpellDialogFactory OnCreateDialog;

    // Checks the whole text of the edit; returns when the check is over.
    void Check(TCustomEdit* edit);
    // Whether the dictionary knows the word (or the user added it).
    bool IsCorrect(const std::string& word);
    std::vector<std::string> Suggest(const std::string& word);
    // The user's own word list.
    std::string CustomDictionaryFile() const;

private:
    friend class TSpellDialogControl;
    class Engine;
    struct Problem {
        std::size_t start = 0;      // byte offsets in the text: the text to show,
        std::size_t wordStart = 0;  // its last word (the second of a repeated word)
        std::size_t end = 0;
        bool repeated = false;
    };
    struct Change {
        std::size_t start;
        std::string before;
        std::string after;
        std::size_t previousWordStart;
        std::size_t previousWordEnd;
    };

    Engine& Dictionary();
    // Finds the next word that needs the user, making the automatic changes on the way, and
    // prompts it; ends the check when there is none.
    void Advance();
    bool FindProblem(Problem& problem);
    void Prompt();
    void Finish();
    void Replace(std::size_t start, std::size_t end, const std::string& text);
    void SelectInEdit(std::size_t start, std::size_t end);
    std::string ProblemText() const;

    // The commands of the dialog control.
    void DoIgnore();
    void DoIgnoreAll();
    void DoChange(const std::string& replacement);
    void DoChangeAll(const std::string& replacement);
    void DoAdd();
    void DoAutoCorrect(const std::string& replacement);
    void DoUndo();
    void DoStop();
    void DoChangeRepeated();
    bool CanUndo() const { return !changes_.empty(); }
    bool CanAdd();

    std::unique_ptr<Engine> engine_;
    std::map<std::string, std::string> autoCorrect_;  // by the word in lower case

    // The check in progress.
    TCustomEdit* edit_ = nullptr;
    std::unique_ptr<TCustomForm> dialog_;
    TSpellDialogControl* control_ = nullptr;
    std::string text_;
    std::size_t offset_ = 0;             // where the search for the next word goes on
    std::size_t previousWordStart_ = 0;  // the word before it, for repeated words
    std::size_t previousWordEnd_ = 0;
    Problem problem_;
    std::set<std::string> ignored_;                // in lower case
    std::map<std::string, std::string> changeAll_;  // by the word in lower case
    std::vector<Change> changes_;
};
