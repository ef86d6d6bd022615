// The message box as a person meets it: which buttons a set shows, which one Enter and Escape
// answer, the size that follows the text, the picture and sound of each kind, the answer of a box
// closed without a button, and the test support that answers boxes by their text.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "foundation/MessageBox.h"
#include "foundation/frmMessageBox.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "testing/RecordingSounds.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/FlatButton.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/Screen.h"
#include "vcl/testing/FormTesting.h"
#include "win/VirtualKeys.h"

namespace {

using MarnovaTest::ExpectMessageBox;

// The fixture fixes the application title and the colour depth before each test: the caption test
// expects "Marnova", and the panel colour test starts from the high-colour case set here.
class MessageBoxTest : public FoundationTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so these two globals hold for the test whatever it leaves
        // behind.
        FoundationTest::SetUp();
        AppTitle = "Marnova";
        ColourDepth = "HI";
    }
};

// A key pressed where the focus is, as a person would.
void PressInBox(TfrmMessageBox& box, WORD key)
{
    // The key goes to the focused control when there is one, so Enter and Escape reach the button
    // the box focused. With no focus the form itself gets the key.
    if (TWinControl* focused = box.ActiveControl()) FormTest::PressKey(*focused, key);
    else FormTest::PressKey(box, key);
}

// Each case gives the button set, the default flag, the key, the answer expected and the button
// that must hold focus when the box opens. For example, set 9 with flag 1 focuses cmdNo, and
// either key answers 6.
TEST_F(MessageBoxTest, EnterAndEscapeAnswerAsTheSetAndTheDefaultFlagSay)
{
    struct Case {
        int buttons, defaultFlag;
        WORD key;
        int code;
        const char* focused;
    };
    // Escape does not follow the focus. Set 10 with flag 0 focuses cmdOK and Enter answers 8, yet
    // Escape answers 0. Set 11 answers 0 to Escape although cmdYes holds focus.
    const Case cases[] = {
        {9, 1, VK_RETURN, 6, "cmdNo"},     {9, 1, VK_ESCAPE, 6, "cmdNo"},
        {9, 0, VK_RETURN, 5, "cmdYes"},    {9, 0, VK_ESCAPE, 5, "cmdYes"},
        {10, 1, VK_RETURN, 0, "cmdCancel"}, {10, 1, VK_ESCAPE, 0, "cmdCancel"},
        {10, 0, VK_RETURN, 8, "cmdOK"},     {10, 0, VK_ESCAPE, 0, "cmdOK"},
        {8, 0, VK_RETURN, 8, "cmdOK"},      {11, 0, VK_ESCAPE, 0, "cmdYes"},
        {11, 0, VK_RETURN, 5, "cmdYes"},
    };
    for (const Case& c : cases) {
        // Builds a label such as "9/1/Enter", so a failure names the case it came from.
        const std::string what = std::to_string(c.buttons) + "/" + std::to_string(c.defaultFlag) + "/" +
                                 (c.key == VK_RETURN ? "Enter" : "Escape");
        // The handler runs when a box with exactly this text appears. It checks the focus before
        // pressing the key, and the press is what closes the box.
        ExpectMessageBox("Are You Sure?", [&](TfrmMessageBox& box) {
            ASSERT_NE(box.ActiveControl(), nullptr) << what;
            EXPECT_EQ(box.ActiveControl()->Name(), c.focused) << what;
            PressInBox(box, c.key);
        });
        // The answer must show both as the return value and in the global MessageBoxResult.
        EXPECT_EQ(ShowMessageBox("Are You Sure?", 1, c.buttons, c.defaultFlag), c.code) << what;
        EXPECT_EQ(MessageBoxResult, c.code) << what;
    }
}

// Set 8 shows only OK, and Escape must leave it open. The handler has to click OK itself, which
// gives the answer 8.
TEST_F(MessageBoxTest, EscapeDoesNotAnswerAnOkBox)
{
    ExpectMessageBox("Saved", [](TfrmMessageBox& box) {
        PressInBox(box, VK_ESCAPE);
        EXPECT_TRUE(box.Visible());
        FormTest::Click(*box.cmdOK);
    });
    EXPECT_EQ(ShowMessageBox("Saved", 2, 8, 0), 8);
}

TEST_F(MessageBoxTest, EachSetShowsItsButtonsInARowEightyPixelsApart)
{
    struct Case {
        int buttons;
        std::vector<std::pair<const char*, const char*>> shown;  // name, caption, left to right
    };
    const std::string text(60, 'W');  // wider than the label: one line of its own width
    const Case cases[] = {
        {8, {{"cmdOK", "&Ok"}}},
        {9, {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}}},
        {10, {{"cmdOK", "&Ok"}, {"cmdCancel", "&Cancel"}}},
        {11, {{"cmdYes", "&All"}, {"cmdOK", "&Ok"}, {"cmdCancel", "&Cancel"}}},
        {12, {}},
    };
    for (const Case& c : cases) {
        ExpectMessageBox(text, [&](TfrmMessageBox& box) {
            std::vector<TFlatButton*> shown;
            // The four buttons are gathered and sorted by Left, so the checks below follow screen
            // order, not declaration order.
            for (TFlatButton* button : {box.cmdYes, box.cmdNo, box.cmdOK, box.cmdCancel})
                if (button->Visible()) shown.push_back(button);
            std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
            ASSERT_EQ(shown.size(), c.shown.size()) << c.buttons;
            const int width = box.Width();
            // The button row sits 22 pixels below the bottom of the label's height.
            const int top = box.lblMessage->Height() + 22;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i]->Name(), c.shown[i].first) << c.buttons;
                EXPECT_EQ(shown[i]->Caption(), c.shown[i].second) << c.buttons;
                EXPECT_EQ(shown[i]->Top(), top) << c.buttons;
                EXPECT_EQ(shown[i]->Width(), 73);
                EXPECT_EQ(shown[i]->Height(), 25);
                // Each next button lies 80 pixels right of the first: 73 pixels of button and a
                // 7-pixel gap. With two buttons, the second's Left is the first's plus 80.
                EXPECT_EQ(shown[i]->Left(), shown[0]->Left() + 80 * static_cast<int>(i)) << c.buttons;
                // Every button's right edge stays inside the panel.
                EXPECT_LE(shown[i]->Left() + shown[i]->Width(), box.panMessage->Width()) << c.buttons;
            }
            // For the two-button sets the pair spans 80 + 73 = 153 pixels and is centred. On a
            // form 500 wide, for example, the first Left is (500 - 153) / 2 = 173. One button is
            // centred on its own 73 pixels, and three buttons start at a third of what 200 leaves.
            const int firstLeft = c.buttons == 8    ? (width - 73) / 2
                                  : c.buttons == 11 ? (width - 200) / 3
                                                    : (width - 153) / 2;
            // Set 12 shows no buttons, so there is no first Left to check.
            if (!shown.empty()) {
                EXPECT_EQ(shown[0]->Left(), firstLeft) << c.buttons;
            }
            // Closing without a button is the only way out of a box with no buttons. The answer is
            // not checked here.
            box.Close();
        });
        ShowMessageBox(text, 2, c.buttons, 0);
    }
}

TEST_F(MessageBoxTest, TheFormFollowsTheTextWithALeastWidthAndGrowsDownwards)
{
    struct Seen {
        int formWidth, formHeight, panelWidth, panelHeight, labelWidth, labelHeight;
    };
    // Shows an OK box, records the six sizes from inside the handler while the box is still open,
    // and returns them once it is closed.
    auto show = [](const std::string& text) {
        Seen seen{};
        ExpectMessageBox(text, [&](TfrmMessageBox& box) {
            seen = {box.Width(), box.Height(), box.panMessage->Width(), box.panMessage->Height(),
                    box.lblMessage->Width(), box.lblMessage->Height()};
            EXPECT_EQ(box.lblMessage->Left(), 48);
            EXPECT_EQ(box.lblMessage->Top(), 9);
            FormTest::Click(*box.cmdOK);
        });
        ShowMessageBox(text, 2, 8, 0);
        return seen;
    };
    const Seen shortText = show("Done");
    // Short text still gets a form 174 wide. That is more than the label plus the 56 and 28 pixels
    // of margin would ask for.
    EXPECT_EQ(shortText.formWidth, 174);
    EXPECT_LT(shortText.labelWidth + 56 + 28, 174);
    // The same height rule holds for every text: the panel is the label plus 58, and the form is
    // the panel plus 47.
    EXPECT_EQ(shortText.panelHeight, shortText.labelHeight + 58);
    EXPECT_EQ(shortText.formHeight, shortText.panelHeight + 47);

    const Seen oneLine = show("Problem Writing Details");
    const Seen longText = show(
        "Problem Writing Details, Please Check What You Are Trying To Update. The row may have been changed by "
        "another user of the workgroup while you were editing it, or the database may be full.");
    // Long text wraps at most 307 pixels wide, and the label stays wider than 250 and at least
    // three single lines tall.
    EXPECT_LE(longText.labelWidth, 307);
    EXPECT_GT(longText.labelWidth, 250);
    EXPECT_GE(longText.labelHeight, 3 * oneLine.labelHeight);
    // The width is derived outwards: panel = label + 56, and form = panel + 28. A label of 300
    // gives a panel of 356 and a form of 384.
    EXPECT_EQ(longText.panelWidth, longText.labelWidth + 56);
    EXPECT_EQ(longText.formWidth, longText.panelWidth + 28);
    EXPECT_EQ(longText.panelHeight, longText.labelHeight + 58);
    EXPECT_EQ(longText.formHeight, longText.panelHeight + 47);

    // Line breaks of the text ("\r") start new lines.
    const Seen twoLines = show("Cannot Update Because :\r\rDescription Must Be Specified");
    // Two breaks make three lines. The check allows 3 pixels less than three single lines.
    EXPECT_GE(twoLines.labelHeight, 3 * oneLine.labelHeight - 3);
}

// Kinds 1 to 4 each show their own picture and beep their own sound. Kind 7 shows the information
// picture and stays silent. With SupervisorLogin set, no kind beeps at all.
TEST_F(MessageBoxTest, EachKindShowsItsPictureAndPlaysItsSoundButNotForTheSupervisor)
{
    struct Case {
        int kind;
        const char* picture;
        UINT beep;  // 0: none
    };
    const Case cases[] = {
        {1, "imgConfirmation", MB_ICONQUESTION}, {2, "imgInformation", MB_ICONASTERISK},
        {3, "imgError", MB_ICONHAND},            {4, "imgWarning", MB_ICONEXCLAMATION},
        {7, "imgInformation", 0},
    };
    for (bool supervisor : {false, true}) {
        SupervisorLogin = supervisor;
        for (const Case& c : cases) {
            // Beeps are counted before each box, so only the beep of this box is compared.
            const std::size_t beepsBefore = TestWorld::Sounds().Beeps().size();
            ExpectMessageBox("Message", [&](TfrmMessageBox& box) {
                for (TImage* image : {box.imgError, box.imgWarning, box.imgInformation, box.imgConfirmation}) {
                    // Exactly one of the four pictures is visible, the one named in the case. All
                    // four hold 32-pixel pictures.
                    EXPECT_EQ(image->Visible(), image->Name() == c.picture) << c.kind << " " << image->Name();
                    EXPECT_EQ(image->Picture()->Width(), 32);
                }
                auto& picture = FormTest::Find<TImage>(box, c.picture);
                EXPECT_EQ(picture.BoundsRect(), Bounds(8, 8, 32, 32));
                EXPECT_EQ(box.Caption(), "Marnova");
                FormTest::Click(*box.cmdOK);
            });
            ShowMessageBox("Message", c.kind, 8, 0);
            const std::vector<UINT> beeps = TestWorld::Sounds().Beeps();
            // Without a sound the count must not grow. Otherwise exactly one beep must be added,
            // and it must be the kind's sound.
            if (supervisor || c.beep == 0) {
                EXPECT_EQ(beeps.size(), beepsBefore) << c.kind;
            } else {
                ASSERT_EQ(beeps.size(), beepsBefore + 1) << c.kind;
                EXPECT_EQ(beeps.back(), c.beep) << c.kind;
            }
        }
    }
}

TEST_F(MessageBoxTest, ABoxClosedWithoutAButtonAnswersTheSafeCode)
{
    struct Case {
        int buttons, defaultFlag, code;
    };
    // Closed without a button, set 9 answers 6 whatever the flag, sets 10, 11 and 12 answer 0, and
    // set 8 answers 8.
    const Case cases[] = {{9, 0, 6}, {9, 1, 6}, {10, 0, 0}, {11, 0, 0}, {8, 0, 8}, {12, 0, 0}};
    for (const Case& c : cases) {
        // What an earlier box answered does not leak into this one.
        MessageBoxResult = 5;
        // Close() ends the box without pressing any button.
        ExpectMessageBox("Delete The Contact?", [](TfrmMessageBox& box) { box.Close(); });
        EXPECT_EQ(ShowMessageBox("Delete The Contact?", 1, c.buttons, c.defaultFlag), c.code) << c.buttons;
        EXPECT_EQ(MessageBoxResult, c.code);
    }
}

// After both boxes have closed, the screen must hold the same number of forms as before they were
// shown.
TEST_F(MessageBoxTest, EveryBoxIsFreedOnceItHasClosed)
{
    const int before = Screen->FormCount();
    // Given a number instead of a handler, ExpectMessageBox answers the box with that code.
    ExpectMessageBox("One", 8);
    ExpectMessageBox("Two", [](TfrmMessageBox& box) { box.Close(); });
    ShowMessageBox("One", 2, 8, 0);
    ShowMessageBox("Two", 2, 8, 0);
    // Pending messages are handled before the count, so a box whose freeing is still queued has
    // gone by then.
    Application->ProcessMessages();
    EXPECT_EQ(Screen->FormCount(), before);
}

TEST_F(MessageBoxTest, ThePanelIsLightGreyInHighColourAndLightYellowAt256Colours)
{
    for (const char* depth : {"HI", "256"}) {
        ColourDepth = depth;
        // The expected colour is picked from the depth just set. The panel and all four buttons
        // must share it.
        const TColor expected = ColourDepth == "HI" ? 14606046 : 8454143;
        ExpectMessageBox("Colours", [&](TfrmMessageBox& box) {
            EXPECT_EQ(box.panMessage->Color(), expected) << depth;
            for (TFlatButton* button : {box.cmdYes, box.cmdNo, box.cmdOK, box.cmdCancel})
                EXPECT_EQ(button->Color(), expected) << depth;
            // A pixel 6 in from the panel's right edge checks the colour actually drawn, not just
            // the property.
            EXPECT_EQ(FormTest::PixelAt(*box.panMessage, box.panMessage->Width() - 6, 4), expected) << depth;
            FormTest::Click(*box.cmdNo);
        });
        // Clicking No in set 9 answers 6, as the Enter and Escape cases also show.
        EXPECT_EQ(ShowMessageBox("Colours", 1, 9, 1), 6);
    }
}

TEST_F(MessageBoxTest, TheBoxIsCentredOnTheScreenAndStaysOnTop)
{
    const std::string text = "Are You Sure?\r\rAny Changes You Have Made Will Be Lost";
    ExpectMessageBox(text, [](TfrmMessageBox& box) {
        EXPECT_EQ(box.Left(), (Screen->Width() - box.Width()) / 2);
        // The box is centred across the screen and sits 2 pixels above the vertical centre.
        EXPECT_EQ(box.Top(), (Screen->Height() - box.Height()) / 2 - 2);
        EXPECT_EQ(box.FormStyle(), fsStayOnTop);
        EXPECT_EQ(box.BorderStyle(), bsDialog);
        EXPECT_TRUE(box.BorderIcons().Empty());
        // Saves a picture of the box, so it can be looked at outside the test.
        FormTest::SavePicture(box, TestWorld::Path("MessageBox.png"));
        FormTest::Click(*box.cmdYes);
    });
    ShowMessageBox(text, 1, 9, 1);
}

TEST_F(MessageBoxTest, AnUnexpectedBoxFailsTheTestWithItsText)
{
    // A box with no answer waiting fails the test without stopping it, and the failure message
    // carries the box's text.
    EXPECT_NONFATAL_FAILURE(ShowMessageBox("Cannot Delete A Company With Contacts", 3, 8, 0),
                            "Cannot Delete A Company With Contacts");
    // An answer for another text does not answer this box; it waits for its own.
    ExpectMessageBox("Some Other Question", 5);
    // EXPECT_NONFATAL_FAILURE accepts exactly one failure, so the unanswered box must still return
    // 6. That is the same code set 9 gives when a box is closed without a button.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowMessageBox("Delete The Contact?", 1, 9, 1), 6), "Delete The Contact?");
    // The waiting answer was not used up by the other box, and it now answers its own text with 5.
    EXPECT_EQ(ShowMessageBox("Some Other Question", 1, 9, 1), 5);
}

}  // namespace
