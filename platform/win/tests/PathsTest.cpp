// The path helper and the folders: Windows-form paths against a real folder, drive letters, the
// user folder over the program folder, and the private temporary folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "rtl/StringList.h"
#include "testing/TestWorld.h"
#include "win/Files.h"
#include "win/Folders.h"
#include "win/Paths.h"

namespace fs = std::filesystem;

namespace {

// The data folder of a workgroup as the file system holds it.
class DataFolder : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Reports.Ini", "marnova.MDB", "Reports/Company Listing.rtm", "Both.txt",
                                 "both.txt", "Gr\xC3\xBC\xC3\x9F" "e.txt"})
            TestWorld::WriteFile(data + name, "");
    }

    const std::string data = TestWorld::Path("Data/");
};

}  // namespace

TEST_F(DataFolder, NamesMatchExactlyFirstAndOtherwiseWithoutCase)
{
    struct Case {
        const char* written;
        const char* real;
    };
    const Case cases[] = {
        {"Reports.Ini", "Reports.Ini"},
        {"reports.ini", "Reports.Ini"},
        {"REPORTS.INI", "Reports.Ini"},
        {"Marnova.MDB", "marnova.MDB"},
        {"REPORTS\\company listing.RTM", "Reports/Company Listing.rtm"},
        {"reports\\", "Reports/"},
        {"Reports\\New Listing.rtm", "Reports/New Listing.rtm"},  // a new file in a folder that exists
        {"Missing\\Sub\\X.txt", "Missing/Sub/X.txt"},           // nothing to match: as written
        {"both.txt", "both.txt"},                               // the exact name wins
        {"BOTH.TXT", "Both.txt"},                               // of two candidates, the first in byte order
        {"GR\xC3\x9C\xC3\x9F" "E.TXT", "Gr\xC3\xBC\xC3\x9F" "e.txt"},  // accented letters fold too
        {".\\reports.ini", "./Reports.Ini"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(data + c.written), data + c.real) << c.written;
}

TEST_F(DataFolder, RelativeNamesAreFoundInTheWorkingFolder)
{
    const fs::path before = fs::current_path();
    fs::current_path(data);
    EXPECT_EQ(ResolvePath("reports\\company listing.rtm"), "Reports/Company Listing.rtm");
    EXPECT_TRUE(FileExists("MARNOVA.mdb"));
    fs::current_path(before);
}

TEST_F(DataFolder, DriveLettersStandForConfiguredFolders)
{
    setenv("DISC_DRIVE_C", data.c_str(), 1);
    EXPECT_EQ(ResolvePath("C:\\reports.ini"), data + "Reports.Ini");
    EXPECT_EQ(ResolvePath("c:\\Reports\\"), data + "Reports/");
    EXPECT_EQ(ResolvePath("c:"), data);
    EXPECT_TRUE(FileExists("C:\\MARNOVA.MDB"));
    unsetenv("DISC_DRIVE_C");

    // Without a setting, a folder per drive under the user's data folder, there from the start.
    const std::string drive = std::string(std::getenv("XDG_DATA_HOME")) + "/disc/drives/d/";
    EXPECT_EQ(DriveFolder('D'), drive);
    EXPECT_TRUE(fs::is_directory(drive));
    EXPECT_EQ(ResolvePath("D:\\Backups\\Marnova.zip"), drive + "Backups/Marnova.zip");
}

TEST_F(DataFolder, RunTimeFilesGoThroughThePathHelper)
{
    TestWorld::WriteFile(data + "Reports/reports.ini", "[Company Listing]\r\ntype=company\r\n");
    TStringList lines;
    lines.LoadFromFile(data + "REPORTS\\REPORTS.INI");
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], "type=company");
    lines.SaveToFile(data + "reports\\Copy.INI");
    EXPECT_TRUE(fs::exists(data + "Reports/Copy.INI"));
}

TEST(Folders, TheUserFolderOverlaysTheProgramFolder)
{
    const std::string program = TestWorld::Path("program/");
    setenv("DISC_PROGRAM_FOLDER", program.c_str(), 1);
    const std::string user = UserFolder();
    TestWorld::WriteFile(program + "Report.Dat", "shipped");
    TestWorld::WriteFile(program + "Reports/Company Listing.rtm", "shipped");
    TestWorld::WriteFile(program + "Reports/Diary.rtm", "shipped");
    EXPECT_EQ(ProgramFolder(), program);

    // Reads find the shipped file until the user has a copy; writes make that copy.
    EXPECT_EQ(ResolvePath(program + "report.dat"), program + "Report.Dat");
    EXPECT_EQ(ResolvePath(program + "Reports\\Report.Mdb", PathAccess::Write), user + "Reports/Report.Mdb");
    EXPECT_TRUE(fs::is_directory(user + "Reports"));  // made, as the program folder has it
    EXPECT_EQ(ResolvePath(program + "..\\outside.txt", PathAccess::Write), program + "../outside.txt");
    ASSERT_TRUE(CopyFile(program + "Report.Dat", program + "Reports\\Report.Mdb", false));
    EXPECT_EQ(ReadFileBytes(program + "reports\\report.mdb"), "shipped");
    EXPECT_TRUE(FileExists(program + "Reports\\Report.Mdb"));
    EXPECT_FALSE(fs::exists(program + "Reports/Report.Mdb"));

    WriteFileBytes(program + "Reports\\Diary.rtm", "changed");
    EXPECT_EQ(ReadFileBytes(program + "Reports\\Diary.rtm"), "changed");
    EXPECT_EQ(ReadFileBytes(program + "Reports\\Company Listing.rtm"), "shipped");

    // A folder the program folder lacks is made in the user folder by whoever asks for it.
    EXPECT_FALSE(DirectoryExists(program + "Marnova Today\\Images\\"));
    ASSERT_TRUE(ForceDirectories(program + "Marnova Today\\Images\\"));
    EXPECT_TRUE(fs::is_directory(user + "Marnova Today/Images"));
    EXPECT_TRUE(DirectoryExists(program + "marnova today\\images"));
    WriteFileBytes(program + "Marnova Today\\Images\\Logo.gif", "GIF89a");
    EXPECT_TRUE(fs::exists(user + "Marnova Today/Images/Logo.gif"));

    // A listing shows both, the user's copy in place of the shipped one.
    std::vector<std::string> names;
    for (const TSearchRec& entry : FindFiles(program + "Reports\\*.RTM")) names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Company Listing.rtm", "Diary.rtm"}));
    std::vector<std::string> all;
    for (const TSearchRec& entry : FindFiles(program + "Reports\\*.*")) all.push_back(entry.Name);
    EXPECT_EQ(all, (std::vector<std::string>{"Company Listing.rtm", "Diary.rtm", "Report.Mdb"}));

    // Deleting removes the user's copy; the shipped file stays.
    EXPECT_TRUE(DeleteFile(program + "Reports\\Diary.rtm"));
    EXPECT_EQ(ReadFileBytes(program + "Reports\\Diary.rtm"), "shipped");
    EXPECT_FALSE(DeleteFile(program + "Reports\\Diary.rtm"));
}

TEST(Folders, DefaultsComeFromTheExecutableAndTheDataFolder)
{
    unsetenv("DISC_PROGRAM_FOLDER");
    unsetenv("DISC_USER_FOLDER");
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), executable.parent_path().string() + "/");
    EXPECT_EQ(ProgramName(), executable.filename().string());
    EXPECT_EQ(UserFolder(), std::string(std::getenv("XDG_DATA_HOME")) + "/disc/" + ProgramName() + "/");
}

TEST(Folders, TheTemporaryFolderIsPrivateAndGoesWithTheProcess)
{
    const std::string folder = TempFolder();
    EXPECT_EQ(folder, TempFolder());
    EXPECT_EQ(fs::path(folder).parent_path().parent_path(), fs::path(std::getenv("TMPDIR")));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    // Another process has its own, removed when it ends; a child's end leaves the parent's.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    if (child == 0) {
        const std::string own = TempFolder();
        const std::string inherited = folder;
        TestWorld::WriteFile(own + "work.htm", "x");
        const bool separate = own != inherited;
        if (write(pipeFds[1], own.c_str(), own.size()) < 0) _exit(2);
        std::exit(separate ? 0 : 1);  // a normal end, with the handlers that run at exit
    }
    close(pipeFds[1]);
    char buffer[4096] = {};
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(got, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(buffer));
    EXPECT_TRUE(fs::is_directory(folder));
}
