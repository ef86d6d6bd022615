// The shell's test fixtures; see ShellTest.h.
#include "ShellTest.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/InstallationKey.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/TestDatabases.h"
#include "rtl/DateTime.h"
#include "shell/SecurityProfiles.h"
#include "shell/UserPasswords.h"
#include "testing/TestWorld.h"
#include "vcl/Colors.h"

// Puts the program-wide globals where start-up leaves them before its first dialog, then gives the
// test a program folder of its own.
void ShellTest::SetUp()
{
    // Runs first so that globals changed by a previous test do not carry into this one before the
    // values below are set.
    ResetProgramState();
    SetDateFormat("dd/MM/yyyy");
    AppTitle = "Marnova";
    RegistryKey = "\\Software\\Trevine Software\\Marnova";
    VersionText = "2.21";
    DatabaseName = "Main";
    DatabaseFileName = "Marnova.MDB";
    CallerContext = "MAIN";
    // The look start-up gives a high-colour desktop.
    ColourDepth = "HI";
    PanelColour1 = 15395583;
    PanelColour2 = 16433829;
    PanelColour3 = 10921682;
    PanelColour4 = 0xD9FFFC;
    PanelColour5 = 0xD9FFB3;
    EntryColour = clWindow;
    DisplayColour = clWindow;

    // Empty.Dat is copied rather than shared, so a test may delete it without touching the
    // template; the environment variable and AppPath both point at the copy.
    programFolder_ = TestWorld::Path("program/");
    std::filesystem::copy_file(MarnovaTest::TemplateFile("Empty.Dat"), programFolder_ + "Empty.Dat");
    setenv("DISC_PROGRAM_FOLDER", programFolder_.c_str(), 1);
    AppPath = programFolder_;
}

void ShellDatabaseTest::SetUp()
{
    ShellTest::SetUp();
    // Main is opened before the key file and the profiles are written, since both go through it.
    main_ = MarnovaTest::OpenMainDatabase();
    DataPath = TestWorld::Folder();
    ASSERT_TRUE(CreateInstallationKey(DataPath));
    ASSERT_TRUE(InsertBuiltInProfiles());
    // Descriptions are stored scrambled, so the name is scrambled and its quotes doubled for the
    // SQL literal; a result of 0 or less fails the set-up.
    managerProfile_ = LookupInt("Security_Profile_ID", "Security_Profile",
                                "Description = '" + DoubleQuotes(ScrambleText(ManagerProfileName)) + "'");
    ASSERT_GT(managerProfile_, 0);
}

int ShellDatabaseTest::AddUser(const TestUser& user)
{
    const std::string name = ScrambleText(user.login);
    const std::string fullName = ScrambleText(user.fullName);
    const std::string password = StoredPasswordForm(user.password);
    ClearFieldList();
    AddStrField("User_Name", name);
    AddStrField("Full_Name", fullName);
    AddStrField("User_Password", password);
    AddNumField("Security_Profile_ID", managerProfile_);
    AddBoolField("Supervisor", user.supervisor);
    AddNumField("Password_Days", user.passwordDays);
    // An empty text leaves Password_Changed unset in the row.
    if (!user.passwordChanged.empty()) AddDateField("Password_Changed", user.passwordChanged);
    // The checksum is taken over the same scrambled and stored values written above, so it agrees
    // with the row.
    AddStrField("Checksum", RecordChecksum(UserChecksumText(name, fullName, password, managerProfile_,
                                                            user.supervisor, user.passwordDays)));
    EXPECT_TRUE(InsertRecord("User_Detail"));
    return GetLastInsertKey();
}

std::string ShellDatabaseTest::DaysAgo(int days) { return DateToText(Variant::FromDateTime(Date() - days)); }

std::string ShellDatabaseTest::UserColumn(int userId, const std::string& column)
{
    return MarnovaTest::Rows("Select " + column + " From User_Detail Where User_Detail_ID = " + std::to_string(userId));
}
