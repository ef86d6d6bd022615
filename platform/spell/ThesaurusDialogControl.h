// TThesaurusDialogControl: what a thesaurus dialog form holds to talk to the thesaurus. It raises
// the events the form shows (the meanings of a word, the words of a meaning) and takes the commands
// of its controls (look up, replace, close). Outside a look-up the commands do nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/Component.h"

class TThesaurus;

// One meaning of a looked-up word: a word that stands for it and its kind ("noun", "adj").
struct TThesaurusMeaning {
    std::string Text;
    std::string Kind;
};

// Which controls of the dialog the look-up wants shown and enabled.
enum TThesaurusOption : unsigned {
    thLookupBoxShown = 0x001,
    thLookupBoxEnabled = 0x002,
    thPreviousShown = 0x004,
    thPreviousEnabled = 0x008,
    thLookupShown = 0x010,
    thLookupEnabled = 0x020,
    thReplaceShown = 0x040,
    thReplaceEnabled = 0x080,
    thCloseShown = 0x100,
    thCloseEnabled = 0x200,
};

class TThesaurusDialogControl : public TComponent {
public:
    explicit TThesaurusDialogControl(TComponent* owner);
    ~TThesaurusDialogControl() override;

    // The look-up begins on this dialog, with the option bits of TThesaurusOption.
    std::function<void(TObject* Sender, unsigned options)> OnActivate;
    // A word and its meanings (none when the thesaurus does not know it).
    std::function<void(TObject* Sender, const std::string& word, const std::vector<TThesaurusMeaning>& meanings)>
        OnPromptLookup;
    // The words of the meaning chosen with SelectMeaning.
    std::function<void(TObject* Sender, const std::vector<std::string>& words)> OnPromptContext;

    // Asks for the words of meaning `index` of the word shown (OnPromptContext).
    void SelectMeaning(int index);
    // Shows another word's meanings (OnPromptLookup).
    void Lookup(const std::string& word);
    // Ends the look-up; the looked-up text is replaced by `word`.
    void Replace(const std::string& word);
    // A double click on a word of the list: looks that word up.
    void WordDoubleClick(const std::string& word);
    // Ends the look-up without a change.
    void Close();
    // What the dialog shows in place of meanings when there are none.
    std::string NoMeaningsText() const { return "(no meanings found)"; }

private:
    friend class TThesaurus;
    TThesaurus* thesaurus_ = nullptr;
};
