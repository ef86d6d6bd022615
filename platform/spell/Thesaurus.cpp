// The thesaurus over mythes; see Thesaurus.h.
#include "spell/Thesaurus.h"

// mythes.hxx uses FILE without including its header.
#include <cstdio>
#include <mythes.hxx>

#include <algorithm>

#include "rtl/CaseFolding.h"
#include "rtl/SysUtils.h"
#include "spell/ThesaurusDialog.h"
#include "vcl/CustomEdit.h"
#include "vcl/Form.h"
#include "win/Environment.h"
#include "win/Files.h"
#include "win/Paths.h"

namespace {

// Every option bit is set, so by default the dialog shows and enables all its controls.
constexpr unsigned AllOptions = thLookupBoxShown | thLookupBoxEnabled | thPreviousShown | thPreviousEnabled |
                                thLookupShown | thLookupEnabled | thReplaceShown | thReplaceEnabled | thCloseShown |
                                thCloseEnabled;

std::string InstalledDataFile()
{
    // Returns the first folder of XDG_DATA_DIRS (or /usr/local/share, then /usr/share) that holds
    // the data file. When none holds it, the path in the last folder is returned, so
    // DataFileExists answers false. When there are no folders at all, the path is empty.
    const std::vector<std::string> folders = Environment::Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const std::string& folder : folders)
        if (FileExists(folder + "mythes/th_en_US_v2.dat")) return folder + "mythes/th_en_US_v2.dat";
    return folders.empty() ? std::string() : folders.back() + "mythes/th_en_US_v2.dat";
}

// "blessed (similar term)" is "blessed", with its note "similar term".
std::string WithoutNote(const std::string& text, std::string* note = nullptr)
{
    // Only a trailing " (...)" counts as a note. For "blessed (similar term)", open is 7 and the
    // size is 22, so the note is the 12 bytes from index 9, "similar term". Text without a closing
    // parenthesis is returned whole, only trimmed.
    const std::size_t open = text.rfind(" (");
    if (open == std::string::npos || text.empty() || text.back() != ')') return Trim(text);
    if (note) *note = text.substr(open + 2, text.size() - open - 3);
    return Trim(text.substr(0, open));
}

}  // namespace

// The thesaurus's files, opened on first use.
class TThesaurus::Data {
public:
    // MyThes takes the index first and the data second. The index path is the data path with
    // ".idx" in place of its extension.
    explicit Data(const std::string& dataFile)
        : thesaurus_(ResolvePath(ChangeFileExt(dataFile, ".idx")).c_str(), ResolvePath(dataFile).c_str())
    {
    }

    std::vector<Entry> Lookup(const std::string& word)
    {
        std::vector<Entry> entries;
        // The key is trimmed and lower-cased, so "  Happy" and "happy" find the same entries. A
        // blank word never reaches mythes.
        const std::string key = CaseFolding::Lower(Trim(word));
        if (key.empty()) return entries;
        mentry* found = nullptr;
        const int count = thesaurus_.Lookup(key.c_str(), static_cast<int>(key.size()), &found);
        for (int i = 0; i < count; ++i) {
            // A meaning reads "(adj) blessed (similar term)": its kind, then the word that stands
            // for it.
            Entry entry;
            std::string definition = found[i].defn ? found[i].defn : "";
            // For "(adj) blessed (similar term)", Kind becomes "adj", and the rest, " blessed
            // (similar term)", gives the Text "blessed". A definition without a closing
            // parenthesis keeps its opening one in Text.
            if (definition.starts_with("(")) {
                const std::size_t close = definition.find(')');
                if (close != std::string::npos) {
                    entry.meaning.Kind = definition.substr(1, close - 1);
                    definition = definition.substr(close + 1);
                }
            }
            entry.meaning.Text = WithoutNote(definition);
            for (int j = 0; j < found[i].count; ++j) {
                std::string note;
                const std::string synonym = WithoutNote(found[i].psyns[j] ? found[i].psyns[j] : "", &note);
                // Empty synonyms and synonyms noted as antonyms are dropped. A synonym already
                // listed for this meaning is not added twice, so each word appears once and in
                // mythes' order.
                if (synonym.empty() || note == "antonym") continue;
                if (std::find(entry.words.begin(), entry.words.end(), synonym) == entry.words.end())
                    entry.words.push_back(synonym);
            }
            entries.push_back(std::move(entry));
        }
        // The entries from mythes are freed only when some were found. Every string has been
        // copied into entries before this.
        if (count > 0) thesaurus_.CleanUpAfterLookup(&found, count);
        return entries;
    }

private:
    MyThes thesaurus_;
};

TThesaurus::TThesaurus(TComponent* owner) : TComponent(owner), options_(AllOptions), dataFile_(InstalledDataFile()) {}

TThesaurus::~TThesaurus() = default;

// The opened files and the cache belong to the old file. Dropping them makes the next look-up open
// the new one.
void TThesaurus::SetDataFile(const std::string& file)
{
    dataFile_ = file;
    data_.reset();
    cachedWord_.clear();
    cachedEntries_.clear();
}

bool TThesaurus::DataFileExists() const
{
    return !dataFile_.empty() && FileExists(dataFile_) && FileExists(ChangeFileExt(dataFile_, ".idx"));
}

const std::vector<TThesaurus::Entry>& TThesaurus::EntriesOf(const std::string& word)
{
    // The cache is keyed on the word exactly as given, not folded. An empty result is never kept,
    // so a word with no entries is looked up again on each call.
    if (word != cachedWord_ || cachedEntries_.empty()) {
        cachedWord_ = word;
        cachedEntries_.clear();
        if (!DataFileExists()) return cachedEntries_;
        // The files are opened only once a word is looked up and both files exist, and then they
        // stay open.
        if (!data_) data_ = std::make_unique<Data>(dataFile_);
        cachedEntries_ = data_->Lookup(word);
    }
    return cachedEntries_;
}

std::vector<TThesaurusMeaning> TThesaurus::Meanings(const std::string& word)
{
    std::vector<TThesaurusMeaning> meanings;
    for (const Entry& entry : EntriesOf(word)) meanings.push_back(entry.meaning);
    return meanings;
}

std::vector<std::string> TThesaurus::Words(const std::string& word, int meaning)
{
    const std::vector<Entry>& entries = EntriesOf(word);
    // A meaning index outside the entries, including -1, gives no words.
    if (meaning < 0 || meaning >= static_cast<int>(entries.size())) return {};
    return entries[meaning].words;
}

bool TThesaurus::Lookup(const std::string& word, std::string& replacement)
{
    // A look-up already in progress makes a second one fail at once, without a dialog.
    if (dialog_) return false;
    dialog_ = OnCreateDialog ? OnCreateDialog() : std::make_unique<TThesaurusDialog>(nullptr);
    // The first TThesaurusDialogControl among the form's components is bound. Without one, the
    // form is freed unshown and the look-up answers false.
    for (int i = 0; dialog_ && i < dialog_->ComponentCount() && !control_; ++i)
        control_ = dynamic_cast<TThesaurusDialogControl*>(dialog_->Components(i));
    replaced_ = false;
    replacement_.clear();
    if (control_) {
        control_->thesaurus_ = this;
        if (control_->OnActivate) control_->OnActivate(control_, options_);
        ShowWord(word);
        dialog_->ShowModal();
        // The binding is undone after the modal loop, so commands from a form that outlives the
        // look-up do nothing.
        if (control_) control_->thesaurus_ = nullptr;
    }
    control_ = nullptr;
    dialog_.reset();
    if (replaced_) replacement = replacement_;
    return replaced_;
}

void TThesaurus::LookupEdit(TCustomEdit* edit)
{
    if (!edit) return;
    // The edit may lose its selection while the dialog has the focus.
    const int start = edit->SelStart(), length = edit->SelLength();
    std::string replacement;
    if (!Lookup(Trim(edit->SelText()), replacement)) return;
    edit->SetSelStart(start);
    edit->SetSelLength(length);
    edit->SetSelText(replacement);
}

void TThesaurus::ShowWord(const std::string& word)
{
    if (control_ && control_->OnPromptLookup) control_->OnPromptLookup(control_, word, Meanings(word));
}

void TThesaurus::DoSelectMeaning(int index)
{
    // The words come from cachedWord_, which is the word ShowWord last looked up through Meanings.
    // So the index refers to the meanings shown in the dialog.
    if (control_ && control_->OnPromptContext) control_->OnPromptContext(control_, Words(cachedWord_, index));
}

void TThesaurus::DoLookup(const std::string& word)
{
    ShowWord(word);
}

void TThesaurus::DoReplace(const std::string& word)
{
    // The replacement is recorded before DoClose unbinds the control. Lookup reads it once
    // ShowModal returns.
    replaced_ = true;
    replacement_ = word;
    DoClose();
}

void TThesaurus::DoClose()
{
    // After the control is unbound, further Close or Replace commands from the dialog do nothing.
    if (!control_) return;
    control_->thesaurus_ = nullptr;
    // Setting the modal result ends ShowModal in Lookup, which then frees the form.
    if (dialog_) dialog_->SetModalResult(mrOk);
}
