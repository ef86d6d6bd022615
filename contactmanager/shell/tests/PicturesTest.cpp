// What the shell's dialogs look like, as PNG files: with DISC_TEST_PICTURES naming a folder, a copy
// of each stays there for people to look at. Each picture must show its form drawn, not blank.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "ShellTest.h"
#include "foundation/Globals.h"
#include "shell/ProductPictures.h"
#include "shell/frmChangePass.h"
#include "shell/frmDateWarning.h"
#include "shell/frmLogin.h"
#include "shell/frmPathName.h"
#include "shell/frmProfileMaint.h"
#include "shell/frmProfileType.h"
#include "shell/frmWelcome.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Graphic.h"
#include "vcl/Label.h"
#include "vcl/PageControl.h"
#include "vcl/Panel.h"
#include "vcl/Button.h"
#include "vcl/Picture.h"
#include "vcl/testing/FormTesting.h"
#include "win/Files.h"

namespace {

using FormTest::ClickButton;
using FormTest::SetText;

class PicturesTest : public ShellDatabaseTest {
protected:
    // Saves the form's picture and checks that it holds more than a few colours.
    static void Save(TCustomForm& form, const std::string& name)
    {
        // The picture is written under the test folder and read back, so the check sees what was
        // actually saved.
        const std::string file = TestWorld::Path(name + ".png");
        FormTest::SavePicture(form, file);
        TPicture picture;
        picture.LoadFromFile(file);
        TBitmap* pixels = picture.Bitmap();
        std::set<TColor> colours;
        // Every fifth pixel across and down is sampled: a 400 by 300 form gives 80 by 60, that is
        // 4800 samples. More than four distinct colours are needed, so a form of one or two flat
        // colours fails.
        for (int y = 0; y < pixels->Height(); y += 5)
            for (int x = 0; x < pixels->Width(); x += 5) colours.insert(pixels->Canvas()->Pixel(x, y));
        EXPECT_GT(colours.size(), 4u) << name << " looks blank";
    }

    template <class T>
    static void Picture(const char* formName, const std::string& picture,
                        std::function<void(TCustomForm&)> before = nullptr)
    {
        // The answer fills the form through before, if given, saves it, then sets mrCancel so
        // ShowModal returns and the next picture can be taken.
        FormTest::ExpectModal(formName, [=](TCustomForm& form) {
            if (before) before(form);
            Save(form, picture);
            form.SetModalResult(mrCancel);
        });
        (new T(Application))->ShowModal();
    }
};

TEST_F(PicturesTest, LoginAndPasswordChange)
{
    Picture<TfrmLogin>("frmLogin", "login", [](TCustomForm& form) {
        form.SetCaption("Welcome To Marnova");
        // The caption and version label are overwritten before the picture, so those words in it
        // come from here.
        static_cast<TfrmLogin&>(form).lblVersion->SetCaption("Version : 2.21.  Released : 5th January 2026");
        SetText(form, "txtUserName", "SUPERVISOR");
        SetText(form, "txtPassword", "SECRET");
    });
    // The change-password form is shown for this user name.
    CurrentUserName = "SUPERVISOR";
    Picture<TfrmChangePass>("frmChangePass", "change-password");
}

TEST_F(PicturesTest, WizardPages)
{
    Picture<TfrmWelcome>("frmWelcome", "wizard-details", [](TCustomForm& form) {
        ClickButton(form, "cmdNewWorkgroup");
        SetText(form, "txtCompany", "Acme Widgets Ltd");
        SetText(form, "txtWorkgroup", "Head Office");
    });
    Picture<TfrmWelcome>("frmWelcome", "wizard-location", [](TCustomForm& form) {
        ClickButton(form, "cmdNewWorkgroup");
        SetText(form, "txtWorkgroup", "Head Office");
        SetText(form, "txtUserName", "Sarah Boss");
        SetText(form, "txtLoginName", "SBOSS");
        SetText(form, "txtPassword", "X");
        SetText(form, "txtRetype", "X");
        // The details are filled and accepted with cmdDetUpdate before the picture, which is named
        // for the location page.
        ClickButton(form, "cmdDetUpdate");
    });
    Picture<TfrmWelcome>("frmWelcome", "wizard-existing", [](TCustomForm& form) { ClickButton(form, "cmdExisting"); });
}

TEST_F(PicturesTest, TheWizardMakesRoomForItsBannerWhenThereIsOne)
{
    TBitmap banner;
    // A 300 by 24 logo saved as Splash.Bmp in the program folder is the banner the wizard finds.
    DrawProductLogo(banner, 300, 24);
    banner.SaveToFile(programFolder_ + "Splash.Bmp");
    Picture<TfrmWelcome>("frmWelcome", "wizard-banner", [](TCustomForm& form) {
        auto& wizard = static_cast<TfrmWelcome&>(form);
        // With the banner the heights grow by about 40: form 424 against 384, page control 380
        // against 340, start panel 327 against 286, close button top 340 against 300.
        EXPECT_EQ(wizard.Height(), 424);
        EXPECT_EQ(wizard.pgcWelcome->Height(), 380);
        EXPECT_EQ(wizard.panStart->Height(), 327);
        EXPECT_EQ(wizard.cmdMainClose->Top(), 340);
        EXPECT_TRUE(wizard.panBanner->Visible());
        EXPECT_EQ(wizard.panBanner->Left(), 49);
        EXPECT_EQ(wizard.panBanner->Top(), 305);
    });
    // Deleted before the second picture so that wizard is built without a banner.
    ASSERT_TRUE(DeleteFile(programFolder_ + "Splash.Bmp"));
    Picture<TfrmWelcome>("frmWelcome", "wizard-start", [](TCustomForm& form) {
        auto& wizard = static_cast<TfrmWelcome&>(form);
        EXPECT_EQ(wizard.Height(), 384);
        EXPECT_EQ(wizard.pgcWelcome->Height(), 340);
        EXPECT_EQ(wizard.panStart->Height(), 286);
        EXPECT_EQ(wizard.cmdMainClose->Top(), 300);
        EXPECT_FALSE(wizard.panBanner->Visible());
    });
}

TEST_F(PicturesTest, ProfilesPathAndDateNotice)
{
    // The profile form opens on profile 1.
    CurrentProfileId = 1;
    Picture<TfrmProfileMaint>("frmProfileMaint", "profile");
    Picture<TfrmProfileType>("frmProfileType", "profile-type");
    Picture<TfrmPathName>("frmPathName", "path");
    Picture<TfrmDateWarning>("frmDateWarning", "date-warning");
}

}  // namespace
