// The spell check and the thesaurus: the words a check stops at and what each command does to the
// text, the user's own words, the repeated word, the selection in edits and memos, the small
// dialogs of the layer, and the thesaurus's meanings and replacements.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rtl/StringList.h"
#include "spell/SpellCheckDialog.h"
#include "spell/SpellChecker.h"
#include "spell/SpellDialogControl.h"
#include "spell/Thesaurus.h"
#include "spell/ThesaurusDialog.h"
#include "testing/TestWorld.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/ListBox.h"
#include "vcl/Memo.h"
#include "vcl/testing/FormTesting.h"

namespace {

using FormTest::ExpectModal;

// A program's spelling dialog as the checker sees it: a form with the dialog control, which
// writes down what it was shown.
class RecordingSpellDialog : public TForm {
public:
    // One OnPromptWord call: the word or doubled text shown, whether it came as a repeated word,
    // and the edit's selection at that moment, so a test can check the checker selected the word
    // before asking.
    struct Prompt {
        std::string word;
        bool repeated;
        std::string selected;  // what the edit had selected meanwhile
    };

    // The form's name is what ExpectModal waits for. Each event is appended in the order the
    // control raises it, and each prompt reads edit->SelText() right then, not later.
    RecordingSpellDialog(TCustomEdit* edit) : TForm(nullptr)
    {
        SetName("RecordingSpellDialog");
        control = new TSpellDialogControl(this);
        control->OnActivate = [this](TObject*) { events.push_back("activate"); };
        control->OnDeactivate = [this](TObject*) { events.push_back("deactivate"); };
        control->OnPromptWord = [this, edit](TObject*, const std::string& word, bool repeated) {
            events.push_back("prompt");
            prompts.push_back({word, repeated, edit->SelText()});
        };
    }

    TSpellDialogControl* control;
    // Event names in raising order, so a whole check reads activate, prompt, ..., deactivate.
    std::vector<std::string> events;
    std::vector<Prompt> prompts;
};

// Each test gets a memo parented to a named form and one checker with no owner, shared by Check
// and the tests.
class SpellingTest : public testing::Test {
protected:
    SpellingTest() : form_(nullptr)
    {
        form_.SetName("frmNotes");
        edit_ = new TMemo(&form_);
        edit_->SetName("txtNotes");
        edit_->SetParent(&form_);
    }

    // Checks the text with a recording dialog that `answer` works.
    std::string Check(const std::string& text, std::function<void(RecordingSpellDialog&)> answer)
    {
        edit_->SetText(text);
        RecordingSpellDialog* made = nullptr;
        checker_.OnCreateDialog = [&]() -> std::unique_ptr<TCustomForm> {
            auto dialog = std::make_unique<RecordingSpellDialog>(edit_);
            made = dialog.get();
            return dialog;
        };
        ExpectModal("RecordingSpellDialog", [&](TCustomForm&) { answer(*made); });
        checker_.Check(edit_);
        return edit_->Text();
    }

    TForm form_;
    TMemo* edit_;
    TSpellChecker checker_{nullptr};
};

// The text holds British spellings, an apostrophe, a contraction, a number with a unit and a token
// like 12b across a CRLF. None may stop the check, so any call to OnCreateDialog fails the test.
TEST_F(SpellingTest, ATextWithoutMistakesShowsNoDialog)
{
    edit_->SetText("The colour of the neighbour's car isn't grey.\r\nIt was 42 m long, room 12b.");
    checker_.OnCreateDialog = []() -> std::unique_ptr<TCustomForm> {
        ADD_FAILURE() << "no dialog is needed";
        return nullptr;
    };
    checker_.Check(edit_);
}

// Five misspelt words give four prompts: Teh, then brwon, then teh, whose ChangeAll also fixes the
// last teh without asking, then dgo. brwon is left as written. CanUndo must be true after changes
// inside the check.
TEST_F(SpellingTest, EachCommandActsOnTheWordShownAndTheCheckGoesOn)
{
    std::vector<RecordingSpellDialog::Prompt> prompts;
    std::vector<std::string> events;
    const std::string result = Check("Teh quick brwon fox, teh lazy dgo and teh end.", [&](RecordingSpellDialog& d) {
        d.control->Change("The");  // Teh
        d.control->IgnoreAll();    // brwon: and every later brwon
        d.control->ChangeAll("the");  // teh, and the later ones without asking
        ASSERT_TRUE(d.control->CanUndo());
        d.control->Change("dog");  // dgo
        prompts = d.prompts;
        events = d.events;
    });
    EXPECT_EQ(result, "The quick brwon fox, the lazy dog and the end.");
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].word, "Teh");
    EXPECT_EQ(prompts[0].selected, "Teh");
    EXPECT_EQ(prompts[1].word, "brwon");
    EXPECT_EQ(prompts[2].word, "teh");
    EXPECT_EQ(prompts[3].word, "dgo");
    EXPECT_EQ(prompts[3].selected, "dgo");
    // Prompts lie between these two; the check must begin with activate and end with deactivate.
    EXPECT_EQ(events.front(), "activate");
    EXPECT_EQ(events.back(), "deactivate");
}

// Trace: mispelt is shown and changed, so wurd is shown; Undo restores mispelt and shows it again;
// Ignore keeps it; wurd is shown again and changed. The text keeps mispelt and four prompts were
// seen.
TEST_F(SpellingTest, UndoBringsTheWordBackAndAsksAgain)
{
    std::vector<std::string> words;
    const std::string undone = Check("A mispelt wurd.", [&](RecordingSpellDialog& d) {
        d.control->Change("misspelt");  // mispelt
        d.control->Undo();              // wurd is shown; undo brings mispelt back
        d.control->Ignore();            // mispelt stays
        d.control->Change("word");      // wurd
        for (const auto& prompt : d.prompts) words.push_back(prompt.word);
        EXPECT_FALSE(d.control->CanUndo()) << "outside the check nothing can be undone";
    });
    EXPECT_EQ(undone, "A mispelt word.");
    EXPECT_EQ(words, (std::vector<std::string>{"mispelt", "wurd", "mispelt", "wurd"}));
}

// Trace: "the the" becomes "the"; the first "of of" is ignored; the second and third of form
// "of\r\nof", and ChangeRepeated leaves one of, dropping the line break with it, so "of of the
// day" remains.
TEST_F(SpellingTest, ARepeatedWordShowsTheDoubledText)
{
    std::vector<RecordingSpellDialog::Prompt> prompts;
    const std::string result = Check("It is the the end of of\r\nof the day.", [&](RecordingSpellDialog& d) {
        d.control->ChangeRepeated();  // "the the"
        d.control->IgnoreRepeated();  // "of of"
        d.control->ChangeRepeated();  // "of\r\nof": across the line break
        prompts = d.prompts;
    });
    EXPECT_EQ(result, "It is the end of of the day.");
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0].word, "the the");
    EXPECT_TRUE(prompts[0].repeated);
    EXPECT_EQ(prompts[0].selected, "the the");
    EXPECT_EQ(prompts[1].word, "of of");
    EXPECT_EQ(prompts[2].word, "of\r\nof");
}

// Each word shown is ignored; the test then requires every selection to equal its word, so
// selection offsets must stay right after CRLF and letters beyond ASCII. Only mistaek and qwzx are
// required to be flagged.
TEST_F(SpellingTest, SelectsWordsAfterLineBreaksAndLettersBeyondAscii)
{
    std::vector<RecordingSpellDialog::Prompt> prompts;
    Check("Café «naïve» résumé\r\nsecond line with a mistaek €5\r\nZürich Grüße qwzx", [&](RecordingSpellDialog& d) {
        // The cap of ten keeps the loop finite; it also stops once CanAdd is false, and when an
        // Ignore raises no new prompt.
        while (d.prompts.size() < 10 && d.control->CanAdd()) {
            const std::size_t before = d.prompts.size();
            d.control->Ignore();
            if (d.prompts.size() == before) break;  // the check is over
        }
        prompts = d.prompts;
    });
    ASSERT_FALSE(prompts.empty());
    for (const auto& prompt : prompts) EXPECT_EQ(prompt.selected, prompt.word);
    bool sawMistake = false, sawQwzx = false;
    for (const auto& prompt : prompts) {
        sawMistake = sawMistake || prompt.word == "mistaek";
        sawQwzx = sawQwzx || prompt.word == "qwzx";
    }
    EXPECT_TRUE(sawMistake);
    EXPECT_TRUE(sawQwzx);
}

// Add makes this checker accept the word at once and writes it as one line to the custom
// dictionary file. A checker built afterwards accepts it too, while a near miss stays wrong, so
// only the exact word was added.
TEST_F(SpellingTest, AddedWordsAreTheUsersFromThenOn)
{
    Check("Our client Marnovax called.", [](RecordingSpellDialog& d) {
        ASSERT_TRUE(d.control->CanAdd());
        d.control->Add();
    });
    EXPECT_TRUE(checker_.IsCorrect("Marnovax"));
    EXPECT_EQ(TestWorld::ReadFile(checker_.CustomDictionaryFile()), "Marnovax\n");

    TSpellChecker later(nullptr);
    EXPECT_TRUE(later.IsCorrect("Marnovax")) << "another checker reads the user's words";
    EXPECT_FALSE(later.IsCorrect("Marnovaxx"));
}

// After AutoCorrect, the second check replaces recieve with Receive and needs no dialog. The
// replacement keeps the case it was given, not the case of the text, hence "We Receive".
TEST_F(SpellingTest, AutoCorrectionsApplyInLaterChecksWithoutAsking)
{
    Check("Recieve it.", [](RecordingSpellDialog& d) { d.control->AutoCorrect("Receive"); });
    edit_->SetText("We recieve mail.");
    checker_.OnCreateDialog = []() -> std::unique_ptr<TCustomForm> {
        ADD_FAILURE() << "nothing is left to ask";
        return nullptr;
    };
    checker_.Check(edit_);
    EXPECT_EQ(edit_->Text(), "We Receive mail.");
}

// Stop ends the session: the first change stays, and a Change sent afterwards leaves secnod as it
// is.
TEST_F(SpellingTest, StopEndsTheCheckAndKeepsTheChanges)
{
    const std::string result = Check("Frist and secnod and thrid.", [](RecordingSpellDialog& d) {
        d.control->Change("First");
        d.control->Stop();
        d.control->Change("second");  // no check any more: nothing happens
    });
    EXPECT_EQ(result, "First and secnod and thrid.");
}

// txtReplace starts as the first suggestion, so Change with no typing replaces Helo by it; typing
// world fixes wrold. zqxjv gets "(no suggestions)" in a disabled list, an empty replace box and a
// disabled Change, and is ignored. The first suggestion is not fixed, so only the text's ending is
// checked, and that Helo is gone.
TEST_F(SpellingTest, TheLayersOwnDialogShowsTheWordAndItsSuggestions)
{
    edit_->SetText("Helo wrold zqxjv.");
    std::vector<std::string> shown;
    ExpectModal("SpellCheckDialog", [&](TCustomForm& form) {
        auto& dialog = static_cast<TSpellCheckDialog&>(form);
        // The picture goes into the test's folder, which outlives the test only when it fails and
        // DISC_KEEP_TEST_FILES is set.
        FormTest::SavePicture(form, TestWorld::Path("SpellCheckDialog.png"));
        shown.push_back(dialog.txtWord->Text());
        EXPECT_EQ(dialog.txtReplace->Text(), dialog.lstSuggestions->Items()->Strings(0));
        FormTest::ClickButton(form, "cmdChange");  // Helo: the first suggestion
        shown.push_back(dialog.txtWord->Text());
        FormTest::SetText(form, "txtReplace", "world");
        FormTest::ClickButton(form, "cmdChange");
        shown.push_back(dialog.txtWord->Text());
        EXPECT_EQ(dialog.lstSuggestions->Items()->Strings(0), "(no suggestions)");
        EXPECT_FALSE(dialog.lstSuggestions->Enabled());
        EXPECT_EQ(dialog.txtReplace->Text(), "");
        EXPECT_FALSE(dialog.cmdChange->Enabled());
        FormTest::ClickButton(form, "cmdIgnore");
    });
    checker_.Check(edit_);
    EXPECT_EQ(shown, (std::vector<std::string>{"Helo", "wrold", "zqxjv"}));
    EXPECT_TRUE(edit_->Text().ends_with(" world zqxjv.")) << edit_->Text();
    EXPECT_NE(edit_->Text().substr(0, 4), "Helo");
}

// Closing the form counts as stopping: neither word is changed.
TEST_F(SpellingTest, ClosingTheLayersDialogStopsTheCheck)
{
    edit_->SetText("Frist secnod");
    ExpectModal("SpellCheckDialog", [](TCustomForm& form) { form.Close(); });
    checker_.Check(edit_);
    EXPECT_EQ(edit_->Text(), "Frist secnod");
}

// Adds a thesaurus with no owner to the spelling fixture, so these tests also have the memo edit_.
class ThesaurusTest : public SpellingTest {
protected:
    TThesaurus thesaurus_{nullptr};
};

// The data file must exist. Happy needs at least two meanings, the first an adjective; some
// meaning must list glad; and no word may hold a parenthesis or be unhappy. An unknown word, an
// index out of range, and any word once the data file is missing, all give empty results.
TEST_F(ThesaurusTest, KnowsTheMeaningsOfAWordAndTheirWords)
{
    ASSERT_TRUE(thesaurus_.DataFileExists());
    const std::vector<TThesaurusMeaning> meanings = thesaurus_.Meanings("Happy");
    ASSERT_GE(meanings.size(), 2u);
    EXPECT_EQ(meanings[0].Kind, "adj");
    bool glad = false;
    for (std::size_t i = 0; i < meanings.size(); ++i)
        for (const std::string& word : thesaurus_.Words("happy", static_cast<int>(i))) {
            glad = glad || word == "glad";
            EXPECT_EQ(word.find('('), std::string::npos) << word;
            EXPECT_NE(word, "unhappy") << "antonyms are no words for a meaning";
        }
    EXPECT_TRUE(glad);
    EXPECT_TRUE(thesaurus_.Meanings("qwzxjv").empty());
    EXPECT_TRUE(thesaurus_.Words("happy", 99).empty());

    thesaurus_.SetDataFile(TestWorld::Folder() + "missing.dat");
    EXPECT_FALSE(thesaurus_.DataFileExists());
    EXPECT_TRUE(thesaurus_.Meanings("happy").empty());
}

// Selection start 2, length 5 covers "happy", so that word is looked up and Replace puts joyful
// over the selection only. The activation options must both show and enable Replace.
TEST_F(ThesaurusTest, AProgramDialogLooksUpAndReplaces)
{
    edit_->SetText("A happy ending.");
    edit_->SetSelStart(2);
    edit_->SetSelLength(5);
    std::vector<std::string> looked, contexts;
    unsigned options = 0;
    // The program's dialog is a plain form holding a control named DialogControl; its callbacks
    // only record, and the modal callback finds the control by that name.
    thesaurus_.OnCreateDialog = [&]() -> std::unique_ptr<TCustomForm> {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName("RecordingThesaurus");
        auto* control = new TThesaurusDialogControl(form.get());
        control->SetName("DialogControl");
        control->OnActivate = [&](TObject*, unsigned bits) { options = bits; };
        control->OnPromptLookup = [&](TObject*, const std::string& word, const std::vector<TThesaurusMeaning>& m) {
            looked.push_back(word + ":" + (m.empty() ? "none" : m[0].Kind));
        };
        control->OnPromptContext = [&](TObject*, const std::vector<std::string>& words) {
            contexts.push_back(words.empty() ? "" : words.front());
        };
        return form;
    };
    ExpectModal("RecordingThesaurus", [](TCustomForm& form) {
        auto& control = FormTest::Find<TThesaurusDialogControl>(form, "DialogControl");
        control.SelectMeaning(2);  // "glad"
        control.WordDoubleClick("glad");
        control.Lookup("qwzxjv");
        control.Replace("joyful");
    });
    thesaurus_.LookupEdit(edit_);
    EXPECT_EQ(edit_->Text(), "A joyful ending.");
    EXPECT_EQ(options & (thReplaceShown | thReplaceEnabled), thReplaceShown | thReplaceEnabled);
    // Three look-ups in order: the selected word, raised with no command, then the double click,
    // then Lookup with its empty meanings. SelectMeaning adds only a context.
    EXPECT_EQ(looked, (std::vector<std::string>{"happy:adj", "glad:adj", "qwzxjv:none"}));
    EXPECT_EQ(contexts, (std::vector<std::string>{"glad"}));

    // The second look-up ends with Close, so the fully selected text must stay as the first
    // look-up left it.
    ExpectModal("RecordingThesaurus", [](TCustomForm& form) {
        FormTest::Find<TThesaurusDialogControl>(form, "DialogControl").Close();
    });
    edit_->SelectAll();
    thesaurus_.LookupEdit(edit_);
    EXPECT_EQ(edit_->Text(), "A joyful ending.") << "closed without a replacement";
}

// The word box holds the selection, at least two meanings are listed, and the first meaning's
// words already fill the words list, while Replace starts disabled. The test calls OnClick itself
// after SetItemIndex, as a click would, then types cheerful and clicks Replace, which replaces the
// whole selected text.
TEST_F(ThesaurusTest, TheLayersOwnDialogListsMeaningsAndWords)
{
    edit_->SetText("happy");
    edit_->SelectAll();
    ExpectModal("ThesaurusDialog", [](TCustomForm& form) {
        auto& dialog = static_cast<TThesaurusDialog&>(form);
        FormTest::SavePicture(form, TestWorld::Path("ThesaurusDialog.png"));
        EXPECT_EQ(dialog.txtWord->Text(), "happy");
        EXPECT_GE(dialog.lstMeanings->Items()->Count(), 2);
        ASSERT_GT(dialog.lstWords->Items()->Count(), 0) << "the first meaning's words are shown";
        EXPECT_FALSE(dialog.cmdReplace->Enabled()) << "nothing to replace with yet";
        dialog.lstMeanings->SetItemIndex(2);
        dialog.lstMeanings->OnClick(dialog.lstMeanings);
        EXPECT_EQ(dialog.lstWords->Items()->Strings(0), "glad");
        FormTest::SetText(form, "txtReplace", "cheerful");
        FormTest::ClickButton(form, "cmdReplace");
    });
    thesaurus_.LookupEdit(edit_);
    EXPECT_EQ(edit_->Text(), "cheerful");
}

}  // namespace
