// TThesaurus: the thesaurus of the programs, over mythes and the English thesaurus it is installed
// with. Lookup shows the meanings of a word in a dialog (OnCreateDialog, or the layer's own small
// dialog when none is connected) through the dialog's TThesaurusDialogControl, lets the user move
// from word to word and answers the word chosen to replace the first, if any. The dialog is freed
// when the look-up ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "spell/ThesaurusDialogControl.h"
#include "vcl/Component.h"

class TCustomEdit;
class TCustomForm;

// Creates the dialog form of a look-up; it must hold a TThesaurusDialogControl among its
// components. The thesaurus frees the form when the look-up ends.
using TThesaurusDialogFactory = std::function<std::unique_ptr<TCustomForm>()>;

class TThesaurus : public TComponent {
public:
    explicit TThesaurus(TComponent* owner);
    ~TThesaurus() override;

    TThesaurusDialogFactory OnCreateDialog;
    // Which controls the dialog shows and enables (bits of TThesaurusOption); all by default.
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options) { options_ = options; }

    // The thesaurus's data file (its index lies beside it, ".idx" for ".dat"): the English
    // thesaurus installed on the system unless another is set.
    const std::string& DataFile() const { return dataFile_; }
    void SetDataFile(const std::string& file);
    bool DataFileExists() const;

    // The meanings of a word and the words of each, without regard to case; none when the
    // thesaurus does not know it or its data cannot be read.
    std::vector<TThesaurusMeaning> Meanings(const std::string& word);
    std::vector<std::string> Words(const std::string& word, int meaning);

    // Shows the word's meanings in the dialog; true with the word chosen when the user replaced it.
    bool Lookup(const std::string& word, std::string& replacement);
    // Looks the edit's selected text up and puts the word chosen in its place.
    void LookupEdit(TCustomEdit* edit);

private:
    friend class TThesaurusDialogControl;
    class Data;
    struct Entry {
        TThesaurusMeaning meaning;
        std::vector<std::string> words;
    };
    const std::vector<Entry>& EntriesOf(const std::string& word);
    void ShowWord(const std::string& word);

    void DoSelectMeaning(int index);
    void DoLookup(const std::string& word);
    void DoReplace(const std::string& word);
    void DoClose();

    unsigned options_;
    std::string dataFile_;
    std::unique_ptr<Data> data_;
    std::string cachedWord_;
    std::vector<Entry> cachedEntries_;

    // The look-up in progress.
    std::unique_ptr<TCustomForm> dialog_;
    TThesaurusDialogControl* control_ = nullptr;
    bool replaced_ = false;
    std::string replacement_;
};
