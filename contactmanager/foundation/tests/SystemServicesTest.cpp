// The operating-system services: data sources in the platform's store, opening documents with the
// shell's failure texts, help topics over the shipped help pages, event sounds with their
// defaults and silences, the wait on the program's clock, fonts and the colour depth.
#include <gtest/gtest.h>

#include <memory>

#include "FoundationTest.h"
#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FileRoutines.h"
#include "foundation/Globals.h"
#include "foundation/SystemServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/Clock.h"
#include "rtl/DateTime.h"
#include "testing/RecordingShell.h"
#include "testing/RecordingSounds.h"
#include "testing/TestWorld.h"
#include "win/DataSources.h"
#include "win/Registry.h"

#ifndef MARNOVA_ASSETS_FOLDER
#error "MARNOVA_ASSETS_FOLDER must name the program's shipped files"
#endif

namespace {

using MarnovaTest::ExpectMessageBox;

// Adds one step to the foundation fixture: pointing the program folder at the shipped assets. The
// help and sound tests need this before they build paths from AppPath.
class SystemServicesTest : public FoundationTest {
protected:
    // The program as it is shipped: its folder holds the help pages and the sounds.
    void UseShippedProgramFolder()
    {
        // The last argument 1 overwrites any earlier value. GetAppPath runs after it so that
        // AppPath, and every path built on it below, comes from this folder.
        setenv("DISC_PROGRAM_FOLDER", MARNOVA_ASSETS_FOLDER, 1);
        GetAppPath();
    }
};

// Two names are registered and then each is read back, so registering the second must leave the
// first as it was.
TEST_F(SystemServicesTest, CreateDsnRegistersASystemDataSource)
{
    CreateDsn("Marnova", "C:\\Marnova Data\\Marnova.MDB");
    CreateDsn("Marnova_Reports", "C:\\Program Files\\Marnova\\Reports\\Report.MDB");
    std::string file;
    ASSERT_TRUE(LookupDataSourceFile("Marnova", file));
    EXPECT_EQ(file, "C:\\Marnova Data\\Marnova.MDB");
    ASSERT_TRUE(LookupDataSourceFile("Marnova_Reports", file));
    EXPECT_EQ(file, "C:\\Program Files\\Marnova\\Reports\\Report.MDB");

    // Reads the raw entry under the machine-wide ODBC key rather than only the lookup: the
    // description, non-exclusive access and no stored password.
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKeyReadOnly("Software\\ODBC\\ODBC.INI\\Marnova"));
    EXPECT_EQ(machine.ReadString("Description"), "Marnova Data");
    EXPECT_EQ(machine.ReadString("Exclusive"), "0");
    EXPECT_FALSE(machine.ValueExists("PWD")) << "the password is given when the database is opened";

    // The data path changed: the same name now names the new file.
    CreateDsn("Marnova", "D:\\Shared\\Marnova.MDB");
    // Registering a name that already exists replaces its file instead of failing.
    ASSERT_TRUE(LookupDataSourceFile("Marnova", file));
    EXPECT_EQ(file, "D:\\Shared\\Marnova.MDB");
}

// The store rejects a name with brackets. CreateDsn must then show its failure box with style 8
// and leave no entry that can be looked up.
TEST_F(SystemServicesTest, CreateDsnSaysWhenTheStoreRefuses)
{
    // The expected box is registered before the call that raises it.
    ExpectMessageBox("Failed To Create Marnova DSN, Please Contact Trevine Software", 8);
    CreateDsn("Marnova[Old]", "C:\\Data\\Marnova.MDB");  // no data source may have such a name
    std::string file;
    EXPECT_FALSE(LookupDataSourceFile("Marnova[Old]", file));
}

// Each target that cannot be opened maps to its own message text, and none of them may reach the
// recording shell.
TEST_F(SystemServicesTest, ShellOpenNamesTheShellsReason)
{
    TestWorld::WriteFile(TestWorld::Path("Docs/letter.zzq"), "a document of a kind nothing opens");
    struct Case {
        std::string target;
        const char* message;
    } cases[] = {
        {TestWorld::Folder() + "Docs\\missing.doc", "The Specified File Was Not Found"},
        {TestWorld::Folder() + "No Folder\\letter.doc", "The Specified Path Was Not Found"},
        {TestWorld::Folder() + "Docs\\letter.zzq", "There Is No Application Associated With The Given File Extension"},
    };
    // Each expectation is armed just before its own ShellOpen, so a wrong or missing message fails
    // on that case alone.
    for (const Case& c : cases) {
        ExpectMessageBox(c.message, 8);
        ShellOpen(nullptr, c.target);
    }
    // Failures are reported, not passed on: the recording shell saw no open request at all.
    EXPECT_TRUE(TestWorld::Shell().Opened().empty());
}

TEST_F(SystemServicesTest, ShellOpenOpensDocumentsAndAddressesWithTheirPrograms)
{
    const std::string letter = TestWorld::Path("Docs/Letter.doc");
    TestWorld::WriteFile(letter, "Dear Sir");
    ShellOpen(nullptr, TestWorld::Folder() + "docs\\letter.DOC");
    ShellOpen(nullptr, "www.example.com");
    const std::vector<ShellOpenRequest> opened = TestWorld::Shell().Opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].target, letter);
    // Only checks that a working folder is set; the message names the folder meant.
    EXPECT_FALSE(opened[0].directory.empty()) << "the working folder \"c:\\\"";
    // 1 is the Win32 SW_SHOWNORMAL show command.
    EXPECT_EQ(opened[0].showCommand, 1);
    EXPECT_TRUE(opened[1].isAddress);
    EXPECT_EQ(opened[1].target, "http://www.example.com");
}

// Topics are relative paths with backslashes in any case. They resolve under the marnhelp folder
// beside the program with forward slashes, and a page that does not exist is not opened.
TEST_F(SystemServicesTest, ShowHelpTopicOpensTheShippedPage)
{
    UseShippedProgramFolder();
    ShowHelpTopic("Tools\\Calculator.Htm");
    ShowHelpTopic("MARNOVA\\Introduction.Htm");
    ShowHelpTopic("Tools\\No_Such_Page.htm");
    // HelpFilePath still names the compiled help file even though pages open from the folder.
    EXPECT_EQ(HelpFilePath, AppPath + "marnhelp.chm");
    const std::vector<ShellOpenRequest> opened = TestWorld::Shell().Opened();
    // Two, not three: the missing page produces no open request.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].target, AppPath + "marnhelp/Tools/Calculator.Htm");
    EXPECT_EQ(opened[1].target, AppPath + "marnhelp/MARNOVA/Introduction.Htm");
}

// Blank text, whitespace only and "none" in any case or padding all count as a successful play
// with nothing played.
TEST_F(SystemServicesTest, PlayWaveTreatsBlankAndNoneAsSilence)
{
    UseShippedProgramFolder();
    for (const char* silent : {"", "   ", "none", "NONE", " None "}) EXPECT_TRUE(PlayWave(silent, false)) << silent;
    EXPECT_TRUE(TestWorld::Sounds().Played().empty());

    EXPECT_TRUE(PlayWave(AppPath + "Sounds\\Marnova_Logon.Wav", true));
    // A lower-case name still resolves to the shipped Sounds/Email_Sent.Wav.
    EXPECT_TRUE(PlayWave(AppPath + "sounds\\email_sent.wav", false));
    // A missing file returns false and records nothing, which is why only two entries follow.
    EXPECT_FALSE(PlayWave(AppPath + "Sounds\\Missing.Wav", false));
    const std::vector<RecordingSounds::Sound> played = TestWorld::Sounds().Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, AppPath + "Sounds/Marnova_Logon.Wav");
    // The second argument of PlayWave is recorded as waited.
    EXPECT_TRUE(played[0].waited);
    EXPECT_EQ(played[1].file, AppPath + "Sounds/Email_Sent.Wav");
    EXPECT_FALSE(played[1].waited);
}

// Event-sound tests need the main database open for the Setting table, and the shipped folder for
// the default paths.
class EventSoundsTest : public SystemServicesTest {
protected:
    void SetUp() override
    {
        SystemServicesTest::SetUp();
        main_ = MarnovaTest::OpenMainDatabase();
        UseShippedProgramFolder();
    }
    // Held for the whole test and released with the fixture.
    std::unique_ptr<TDatabase> main_;
};

// With no Setting row for the current user, each sound falls back to a file under AppPath's Sounds
// folder written with backslashes, and one row holding these defaults is inserted.
TEST_F(EventSoundsTest, AUserWithoutSettingsHearsTheDefaultsAndGetsARowOfThem)
{
    LoadEventSounds();
    EXPECT_EQ(SoundReminder, AppPath + "Sounds\\Marnova_Reminder.Wav");
    EXPECT_EQ(SoundAlertReceived, AppPath + "Sounds\\Alert_Received.Wav");
    EXPECT_EQ(SoundAlertSent, AppPath + "Sounds\\Alert_Sent.Wav");
    EXPECT_EQ(SoundEmailReceived, AppPath + "Sounds\\Email_Received.Wav");
    EXPECT_EQ(SoundEmailSent, AppPath + "Sounds\\Email_Sent.Wav");
    EXPECT_EQ(SoundLogoff, AppPath + "Sounds\\Marnova_Logoff.Wav");
    EXPECT_EQ(SoundLogon, AppPath + "Sounds\\Marnova_Logon.Wav");
    // The written row holds the reminder and log-on defaults, an empty User_Detail_ID column and
    // Created_By JSMITH.
    EXPECT_EQ(MarnovaTest::Rows("Select Sound_Reminder, Sound_Logon, User_Detail_ID, Created_By From Setting"),
              SoundReminder + "|" + SoundLogon + "||JSMITH");

    // Every default is a sound the program ships.
    for (const std::string* sound : {&SoundReminder, &SoundAlertReceived, &SoundAlertSent, &SoundEmailReceived,
                                     &SoundEmailSent, &SoundLogoff, &SoundLogon})
        EXPECT_TRUE(PlayWave(*sound, false)) << *sound;
}

// A row for the current user is inserted first. A column holding text wins, even "NONE", and a
// null column keeps the default.
TEST_F(EventSoundsTest, TheUsersColumnsReplaceTheDefaultsWhereTheyHoldAValue)
{
    // The field list is shared state, so it is cleared before this insert is built.
    ClearFieldList();
    AddNumField("User_Detail_ID", CurrentUserId);
    AddStrField("Sound_Logon", "NONE");
    AddStrField("Sound_Rec_Alert", "C:\\Sounds\\Ding.wav");
    AddNullField("Sound_Reminder");
    ASSERT_TRUE(InsertRecord("Setting"));

    LoadEventSounds();
    EXPECT_EQ(SoundLogon, "NONE");
    EXPECT_EQ(SoundAlertReceived, "C:\\Sounds\\Ding.wav");
    EXPECT_EQ(SoundReminder, AppPath + "Sounds\\Marnova_Reminder.Wav");
    EXPECT_EQ(SoundLogoff, AppPath + "Sounds\\Marnova_Logoff.Wav");
    // LoadEventSounds found the existing row, so the count stays at one.
    EXPECT_EQ(MarnovaTest::Rows("Select Count(*) From Setting"), "1") << "no row is added for a known user";

    EXPECT_TRUE(PlayWave(SoundLogon, false));
    EXPECT_TRUE(PlayWave(SoundReminder, false));
    // "NONE" plays as silence and the default reminder is really played, so exactly one sound is
    // recorded.
    EXPECT_EQ(TestWorld::Sounds().Played().size(), 1u) << "only the log-on sound is silenced";
}

// TDateTime differences are in days, and times MSecsPerDay they become milliseconds, checked to
// within 1 ms.
TEST_F(SystemServicesTest, DelayWaitsOnTheProgramsClock)
{
    const TDateTime before = Clock::Now();
    Delay(5);
    EXPECT_NEAR((Clock::Now() - before) * MSecsPerDay, 4320.0, 1.0);
    Delay(0);
    Delay(-3);
    // Still measured from before: zero and negative delays added nothing to the first wait.
    EXPECT_NEAR((Clock::Now() - before) * MSecsPerDay, 4320.0, 1.0);
}

// Font lookup ignores case, the colour depth comes back as a short text code, and no screen saver
// runs during the test.
TEST_F(SystemServicesTest, ScreenFontsAndDepth)
{
    EXPECT_TRUE(IsFontInstalled("DejaVu Sans"));
    EXPECT_TRUE(IsFontInstalled("dejavu SANS"));
    EXPECT_FALSE(IsFontInstalled("No Such Font Family"));
    EXPECT_EQ(GetColourDepth(), "HI");
    EXPECT_FALSE(IsScreenSaverRunning()) << "no desktop session in a test";
}

}  // namespace
