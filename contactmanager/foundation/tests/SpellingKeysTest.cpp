// F7 and Ctrl+F7 in an edit box: the spell check and the thesaurus with the main window's
// components and dialog handlers, or with their own until the main window is there, and the
// thesaurus's two messages.
#include <gtest/gtest.h>

#include <memory>

#include "FoundationTest.h"
#include "foundation/SpellingKeys.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "spell/SpellDialogControl.h"
#include "testing/TestWorld.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

using FormTest::ExpectModal;
using MarnovaTest::ExpectMessageBox;

// Every test gets a shown form with an edit and a button, and the edit focused, because
// HandleSpellKey acts on whatever control has focus.
class SpellingKeysTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        form_ = new TForm(nullptr);
        form_->SetName("frmContact");
        form_->SetBounds(0, 0, 300, 200);
        txtNotes = new TEdit(form_);
        txtNotes->SetName("txtNotes");
        txtNotes->SetParent(form_);
        txtNotes->SetBounds(10, 10, 200, 22);
        cmdSave = new TButton(form_);
        cmdSave->SetName("cmdSave");
        cmdSave->SetParent(form_);
        cmdSave->SetBounds(10, 50, 80, 25);
        form_->Show();
        FormTest::Focus(*txtNotes);
    }
    void TearDown() override
    {
        // MainSpelling is reset so that the main-window components one test installs do not reach
        // the next test. Deleting the form also frees the edit and the button it owns.
        MainSpelling = {};
        delete form_;
    }

    TForm* form_ = nullptr;
    TEdit* txtNotes = nullptr;
    TButton* cmdSave = nullptr;
};

TEST_F(SpellingKeysTest, F7ChecksTheFocusedEditWithTheLayersDialogUntilTheMainWindowIsThere)
{
    txtNotes->SetText("Call Mr Smith tomorow");
    ExpectModal("SpellCheckDialog", [](TCustomForm& form) {
        FormTest::SetText(form, "txtReplace", "tomorrow");
        FormTest::ClickButton(form, "cmdChange");
    });
    // With MainSpelling empty, F7 opens the check's own "SpellCheckDialog", and the change typed
    // there is written back into the edit.
    HandleSpellKey(VK_F7, {});
    EXPECT_EQ(txtNotes->Text(), "Call Mr Smith tomorrow");

    HandleSpellKey(VK_F8, {});      // other keys: nothing
    FormTest::Focus(*cmdSave);
    txtNotes->SetText("tomorow");
    // Once the button has focus, F7 has no edit box to check, so no dialog is queued for it.
    HandleSpellKey(VK_F7, {});      // the focus is on no edit box: nothing
}

TEST_F(SpellingKeysTest, F7UsesTheMainWindowsCheckerAndDialogForTheCheckOnly)
{
    TSpellChecker splMain(nullptr);
    int made = 0;
    MainSpelling.splMain = &splMain;
    // The factory counts its calls and names its form, so the test can tell the main window's
    // dialog from the check's own.
    MainSpelling.SpellingDialog = [&]() -> std::unique_ptr<TCustomForm> {
        ++made;
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName("frmSpelling");
        auto* control = new TSpellDialogControl(form.get());
        control->SetName("DialogControl");
        return form;
    };
    txtNotes->SetText("Recieved");
    ExpectModal("frmSpelling", [](TCustomForm& form) {
        FormTest::Find<TSpellDialogControl>(form, "DialogControl").Change("Received");
    });
    HandleSpellKey(VK_F7, {});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(txtNotes->Text(), "Received");
    // The checker's OnCreateDialog is cleared once the check ends, so the main window's checker is
    // left as it was.
    EXPECT_FALSE(splMain.OnCreateDialog) << "disconnected after the check";
}

TEST_F(SpellingKeysTest, CtrlF7LooksTheSelectedWordUp)
{
    txtNotes->SetText("a happy client");
    // Characters 2 to 6 select "happy", and Ctrl+F7 looks up that word and replaces it with
    // "glad".
    txtNotes->SetSelStart(2);
    txtNotes->SetSelLength(5);
    ExpectModal("ThesaurusDialog", [](TCustomForm& form) {
        FormTest::SetText(form, "txtReplace", "glad");
        FormTest::ClickButton(form, "cmdReplace");
    });
    HandleSpellKey(VK_F7, TShiftState(ssCtrl));
    EXPECT_EQ(txtNotes->Text(), "a glad client");
}

TEST_F(SpellingKeysTest, TheThesaurusAsksForAWordOfTwoCharactersAtLeast)
{
    txtNotes->SetText("a happy client");
    txtNotes->SetSelStart(2);
    // A selection of one character is refused with the message, and the text stays as it was.
    txtNotes->SetSelLength(1);
    ExpectMessageBox("Please Highlight The Word You Wish To Lookup In The Thesaurus", 8);
    LookupThesaurus(txtNotes);
    EXPECT_EQ(txtNotes->Text(), "a happy client");
}

TEST_F(SpellingKeysTest, WithoutItsDataTheThesaurusSaysWhereToGetIt)
{
    TThesaurus theMain(nullptr);
    // This data file is never written to the test folder, so the lookup has no data and gives the
    // message about getting it.
    theMain.SetDataFile(TestWorld::Folder() + "th_en_US_v2.dat");
    MainSpelling.theMain = &theMain;
    txtNotes->SelectAll();
    ExpectMessageBox(std::string("Thesaurus Is Available As A Free Upgrade To Marnova\r\r"
                                 "It Can Be Downloaded From Our Website At ") +
                         ProductWebsite,
                     8);
    HandleSpellKey(VK_F7, TShiftState(ssCtrl));
}

}  // namespace
