// The spell check over hunspell; see SpellChecker.h.
#include "spell/SpellChecker.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>

#include "rtl/CaseFolding.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "spell/SpellCheckDialog.h"
#include "spell/SpellDialogControl.h"
#include "vcl/CustomEdit.h"
#include "vcl/Form.h"
#include "win/Environment.h"
#include "win/Files.h"
#include "win/Folders.h"

namespace {

// Marks previousWordStart_ and previousWordEnd_ as unset, so the first word cannot count as a
// repeat.
constexpr std::size_t None = std::string::npos;

// The dictionary's two files, from the system's data folders.
bool FindDictionary(std::string& affix, std::string& words)
{
    // The first folder holding both files wins.
    for (const std::string& folder : Environment::Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        affix = folder + "hunspell/en_GB.aff";
        words = folder + "hunspell/en_GB.dic";
        if (FileExists(affix) && FileExists(words)) return true;
    }
    return false;
}

// Letters of words: ASCII letters and the letters beyond ASCII. Latin-1's signs and punctuation,
// the general punctuation, symbols and arrows, the CJK and full-width punctuation and the
// pictographs are not.
bool IsLetter(char32_t c)
{
    // Digits are not letters here; NextWord tests them on its own.
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c < 0x2C00) return false;
    if (c >= 0x3000 && c < 0x3040) return false;
    if ((c >= 0xFE30 && c < 0xFE70) || (c >= 0xFF00 && c < 0xFF21)) return false;
    if (c >= 0xDC80 && c <= 0xDCFF) return false;  // a byte that is no character
    // The rest below 0x1F000 counts as a letter: the test is by range, not by Unicode category.
    return c < 0x1F000;
}

bool IsApostrophe(char32_t c)
{
    // The typographic right single quote counts too, so "don’t" stays one word.
    return c == '\'' || c == 0x2019;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next word at or after `from`: [start, end), false when there is none. A word is a run of
// letters and digits (apostrophes inside); `hasDigit` tells whether digits are in it.
bool NextWord(const std::string& text, std::size_t from, std::size_t& start, std::size_t& end, bool& hasDigit)
{
    // Skips to the first letter or digit, stepping by whole code points so a multibyte character
    // is never split.
    std::size_t i = from;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = CaseFolding::NextCodePoint(text, next);
        if (IsLetter(c) || (c >= '0' && c <= '9')) break;
        i = next;
    }
    if (i >= text.size()) return false;
    start = i;
    hasDigit = false;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = CaseFolding::NextCodePoint(text, next);
        if (c >= '0' && c <= '9') {
            hasDigit = true;
        } else if (IsApostrophe(c)) {
            // Inside a word only: a letter must follow.
            std::size_t after = next;
            // An apostrophe not followed by a letter ends the word and is left out, so "boys'"
            // gives "boys".
            if (after >= text.size() || !IsLetter(CaseFolding::NextCodePoint(text, after))) break;
        } else if (!IsLetter(c)) {
            break;
        }
        i = next;
    }
    // end is the byte offset just past the word's last character.
    end = i;
    return true;
}

// The edit's position of a byte offset of its text: characters as the edit counts them, UTF-16
// units with a line break (CR LF) as one.
int EditPosition(const std::string& text, std::size_t offset)
{
    // Example: for "é\r\nx" and offset 4, é (2 bytes) counts 1 and CR LF counts 1, giving 2;
    // characters beyond U+FFFF count 2, as a surrogate pair.
    int position = 0;
    for (std::size_t i = 0; i < offset && i < text.size();) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            i += 2;
            ++position;
            continue;
        }
        const char32_t c = CaseFolding::NextCodePoint(text, i);
        position += c > 0xFFFF ? 2 : 1;
    }
    return position;
}

std::string Lower(const std::string& word)
{
    return CaseFolding::Lower(word);
}

}  // namespace

// The dictionary and the user's own words.
class TSpellChecker::Engine {
public:
    explicit Engine(std::string customFile) : customFile_(std::move(customFile))
    {
        std::string affix, words;
        // With no dictionary hunspell_ stays null and the user's file is not read.
        if (!FindDictionary(affix, words)) return;
        hunspell_ = std::make_unique<Hunspell>(affix.c_str(), words.c_str());
        if (FileExists(customFile_)) {
            TStringList custom;
            custom.LoadFromFile(customFile_);
            for (int i = 0; i < custom.Count(); ++i)
                if (!Trim(custom.Strings(i)).empty()) AddToDictionary(Trim(custom.Strings(i)));
        }
    }

    // Without a dictionary every word passes: a check that cannot tell finds nothing wrong.
    bool Spell(const std::string& word) const { return !hunspell_ || hunspell_->spell(word); }
    std::vector<std::string> Suggest(const std::string& word) const
    {
        return hunspell_ ? hunspell_->suggest(word) : std::vector<std::string>{};
    }
    bool CanAdd() const { return hunspell_ != nullptr; }

    // Into the dictionary and the user's list; false when the list cannot be written.
    bool Add(const std::string& word)
    {
        if (!hunspell_) return false;
        AddToDictionary(word);
        try {
            // The whole list, words loaded at start included, is rewritten one per line with LF; a
            // failure returns false, yet hunspell keeps the word for this session.
            ForceDirectories(ExtractFilePath(customFile_));
            std::string list;
            for (const std::string& known : custom_) list += known + "\n";
            WriteFileBytes(customFile_, list);
        } catch (const Exception&) {
            return false;
        }
        return true;
    }

private:
    void AddToDictionary(const std::string& word)
    {
        hunspell_->add(word);
        // custom_ holds each word once, in order of first adding.
        if (std::find(custom_.begin(), custom_.end(), word) == custom_.end()) custom_.push_back(word);
    }

    std::string customFile_;
    std::unique_ptr<Hunspell> hunspell_;
    std::vector<std::string> custom_;
};

TSpellChecker::TSpellChecker(TComponent* owner) : TComponent(owner) {}

TSpellChecker::~TSpellChecker() = default;

std::string TSpellChecker::CustomDictionaryFile() const
{
    return UserFolder() + "Spelling/Custom.dic";
}

TSpellChecker::Engine& TSpellChecker::Dictionary()
{
    // Built on first use, so the dictionary and the user's file are loaded once per checker.
    if (!engine_) engine_ = std::make_unique<Engine>(CustomDictionaryFile());
    return *engine_;
}

bool TSpellChecker::IsCorrect(const std::string& word)
{
    return Dictionary().Spell(word);
}

std::vector<std::string> TSpellChecker::Suggest(const std::string& word)
{
    return Dictionary().Suggest(word);
}

bool TSpellChecker::CanAdd()
{
    return Dictionary().CanAdd();
}

void TSpellChecker::Check(TCustomEdit* edit)
{
    // One check at a time: a call while one runs, or with no edit, returns at once.
    if (!edit || edit_) return;
    edit_ = edit;
    // text_ is a copy kept in step with the edit by Replace; problem offsets are byte offsets into
    // it.
    text_ = edit->Text();
    offset_ = 0;
    previousWordStart_ = previousWordEnd_ = None;
    // autoCorrect_ is not cleared, so auto-corrections hold across checks by this checker.
    ignored_.clear();
    changeAll_.clear();
    changes_.clear();

    Problem first;
    // With no problem no dialog appears, though auto-corrections met on the way have already
    // changed the edit.
    if (!FindProblem(first)) {
        edit_ = nullptr;
        return;
    }
    problem_ = first;
    // A program can supply its own form; the first TSpellDialogControl among its components is
    // used, and with none the check just ends.
    dialog_ = OnCreateDialog ? OnCreateDialog() : std::make_unique<TSpellCheckDialog>(nullptr);
    for (int i = 0; dialog_ && i < dialog_->ComponentCount() && !control_; ++i)
        control_ = dynamic_cast<TSpellDialogControl*>(dialog_->Components(i));
    if (control_) {
        control_->checker_ = this;
        if (control_->OnActivate) control_->OnActivate(control_);
        Prompt();
        // ShowModal runs until Finish sets the modal result or the form closes; the Do commands
        // run inside it, from the dialog.
        dialog_->ShowModal();
        // Finish may already have cleared the link; this covers a form closed another way.
        if (control_) control_->checker_ = nullptr;
    }
    control_ = nullptr;
    dialog_.reset();
    edit_ = nullptr;
}

bool TSpellChecker::FindProblem(Problem& problem)
{
    std::size_t start = 0, end = 0;
    bool hasDigit = false;
    // Resumes at offset_; previousWordStart_ and previousWordEnd_ hold the word before, for
    // spotting repeats.
    while (NextWord(text_, offset_, start, end, hasDigit)) {
        const std::string word = text_.substr(start, end - start);
        // A repeat follows the previous word with only blanks between, equals it without case, and
        // has no digits; "the The" spans from the first start to the second end.
        if (previousWordEnd_ != None && previousWordEnd_ <= start &&
            std::all_of(text_.begin() + previousWordEnd_, text_.begin() + start, IsBlank) &&
            CaseFolding::CompareIgnoringCase(text_.substr(previousWordStart_, previousWordEnd_ - previousWordStart_),
                                             word) == 0 &&
            !hasDigit) {
            problem = {previousWordStart_, start, end, true};
            return true;
        }
        const std::string key = Lower(word);
        const auto changed = changeAll_.find(key);
        const auto corrected = autoCorrect_.find(key);
        // A Change All choice wins over an auto-correction; either is applied without asking, and
        // the replacement becomes the previous word.
        if (changed != changeAll_.end() || corrected != autoCorrect_.end()) {
            const std::string replacement = changed != changeAll_.end() ? changed->second : corrected->second;
            Replace(start, end, replacement);
            previousWordStart_ = start;
            // offset_ moves past the replacement so it is not checked again.
            previousWordEnd_ = offset_ = start + replacement.size();
            continue;
        }
        previousWordStart_ = start;
        previousWordEnd_ = offset_ = end;
        // Words with digits, words ignored by lower-case key and dictionary words pass.
        if (hasDigit || ignored_.count(key) || Dictionary().Spell(word)) continue;
        problem = {start, start, end, false};
        return true;
    }
    // At the end offset_ rests at the text's end.
    offset_ = text_.size();
    return false;
}

std::string TSpellChecker::ProblemText() const
{
    return text_.substr(problem_.start, problem_.end - problem_.start);
}

void TSpellChecker::SelectInEdit(std::size_t start, std::size_t end)
{
    // Maps byte offsets of text_ to the edit's units; correct only while text_ matches the edit's
    // text.
    const int from = EditPosition(text_, start);
    edit_->SetSelStart(from);
    edit_->SetSelLength(EditPosition(text_, end) - from);
}

void TSpellChecker::Replace(std::size_t start, std::size_t end, const std::string& text)
{
    SelectInEdit(start, end);
    // The edit and text_ change together so later offsets agree.
    edit_->SetSelText(text);
    text_.replace(start, end - start, text);
}

void TSpellChecker::Prompt()
{
    SelectInEdit(problem_.start, problem_.end);
    // For a repeat the selection covers both words.
    if (control_->OnPromptWord) control_->OnPromptWord(control_, ProblemText(), problem_.repeated);
}

// Runs after each command: the next problem is prompted, or the check ends.
void TSpellChecker::Advance()
{
    Problem next;
    if (FindProblem(next)) {
        problem_ = next;
        Prompt();
    } else {
        Finish();
    }
}

void TSpellChecker::Finish()
{
    if (!control_) return;
    TSpellDialogControl* control = control_;
    control->checker_ = nullptr;  // no command reaches the check once it is over
    if (control->OnDeactivate) control->OnDeactivate(control);
    // Setting mrOk ends ShowModal in Check, which then clears the check's state.
    if (dialog_) dialog_->SetModalResult(mrOk);
}

void TSpellChecker::DoIgnore()
{
    // The search goes on after the word; for a repeated word the second one is the word before
    // the next.
    offset_ = problem_.end;
    previousWordStart_ = problem_.wordStart;
    previousWordEnd_ = problem_.end;
    Advance();
}

void TSpellChecker::DoIgnoreAll()
{
    // Keyed in lower case, so every spelling of the word is skipped for the rest of this check.
    ignored_.insert(Lower(ProblemText()));
    DoIgnore();
}

void TSpellChecker::DoChange(const std::string& replacement)
{
    // Kept for DoUndo: where, the old word, the new text and the previous-word state to restore.
    changes_.push_back({problem_.start, ProblemText(), replacement, previousWordStart_, previousWordEnd_});
    Replace(problem_.start, problem_.end, replacement);
    // The replacement becomes the previous word, so a change that doubles the next word is caught.
    offset_ = problem_.start + replacement.size();
    previousWordStart_ = problem_.start;
    previousWordEnd_ = offset_;
    Advance();
}

void TSpellChecker::DoChangeAll(const std::string& replacement)
{
    // Later occurrences in any case get this replacement without a prompt, for this check only.
    changeAll_[Lower(ProblemText())] = replacement;
    DoChange(replacement);
}

void TSpellChecker::DoAdd()
{
    // The result is not checked: when no word can be stored the check still moves past it.
    Dictionary().Add(ProblemText());
    DoIgnore();
}

void TSpellChecker::DoAutoCorrect(const std::string& replacement)
{
    // Unlike changeAll_, this outlasts the check.
    autoCorrect_[Lower(ProblemText())] = replacement;
    DoChange(replacement);
}

void TSpellChecker::DoChangeRepeated()
{
    // The doubled text becomes its first word.
    const std::size_t firstEnd = [&] {
        std::size_t start = 0, end = 0;
        bool hasDigit = false;
        // The span starts with a word, so NextWord finds it.
        NextWord(text_, problem_.start, start, end, hasDigit);
        return end;
    }();
    const std::string first = text_.substr(problem_.start, firstEnd - problem_.start);
    DoChange(first);
}

void TSpellChecker::DoUndo()
{
    if (changes_.empty()) return;
    // A copy, since pop_back would leave a reference to back() dangling.
    const Change change = changes_.back();
    changes_.pop_back();
    // The word comes back and is asked about again, so what made the change is forgotten too.
    const std::string key = Lower(change.before);
    changeAll_.erase(key);
    autoCorrect_.erase(key);
    // The replacement occupies start to start plus its size in text_, and the old word goes back
    // there.
    Replace(change.start, change.start + change.after.size(), change.before);
    // The search resumes at the restored word, so it is asked about again.
    offset_ = change.start;
    previousWordStart_ = change.previousWordStart;
    previousWordEnd_ = change.previousWordEnd;
    Advance();
}

void TSpellChecker::DoStop()
{
    Finish();
}
