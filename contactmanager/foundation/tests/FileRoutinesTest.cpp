// Folders and files: trailing backslashes, making folders, the block copy that never leaves half a
// target, listing files of a kind, deleting a tree with read-only parts, and the private folder
// for temporary copies.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FoundationTest.h"
#include "foundation/FileRoutines.h"
#include "foundation/Globals.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "testing/TestWorld.h"
#include "testing/WritingProcess.h"
#include "win/Folders.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing of its own: FoundationTest::SetUp resets the program-wide state, sets the day-first
// date format and logs in user 3 before each test.
class FileRoutinesTest : public FoundationTest {};

// Uses lstat, so a symbolic link counts as present in its own right and is not followed; the
// tree-deletion test needs this to show the link itself is gone.
bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A trailing "/" counts as an ending separator just as "\\" does, so only a path with neither gets
// "\\" added; an empty path becomes just "\\".
TEST_F(FileRoutinesTest, AddBackslashEndsAPathWithOne)
{
    EXPECT_EQ(AddBackslash("C:\\Data\\"), "C:\\Data\\");
    EXPECT_EQ(AddBackslash("C:\\Data"), "C:\\Data\\");
    EXPECT_EQ(AddBackslash("/srv/marnova/"), "/srv/marnova/");
    EXPECT_EQ(AddBackslash(""), "\\");
}

TEST_F(FileRoutinesTest, GetAppPathIsTheProgramFolder)
{
    const std::string folder = TestWorld::Path("Program Files/Marnova/");
    // The third argument 1 overwrites any value left by an earlier test; after GetAppPath the
    // global AppPath holds the same folder.
    setenv("DISC_PROGRAM_FOLDER", folder.c_str(), 1);
    EXPECT_EQ(GetAppPath(), folder);
    EXPECT_EQ(AppPath, folder);
}

TEST_F(FileRoutinesTest, FoldersAreMadeWithTheirParents)
{
    // Three levels are missing below the test folder; EnsureFolder must make every parent, which
    // the check then reads back through a "/"-separated path.
    const std::string data = TestWorld::Folder() + "Data\\Meeting Minutes\\2026\\";
    EXPECT_TRUE(EnsureFolder(data));
    EXPECT_TRUE(fs::is_directory(TestWorld::Folder() + "Data/Meeting Minutes/2026"));
    EXPECT_TRUE(EnsureFolder(data));  // already there
    MakeFolder(TestWorld::Folder() + "data\\Reports");  // the existing "Data", whatever its case
    EXPECT_TRUE(fs::is_directory(TestWorld::Folder() + "Data/Reports"));

    // A plain file named Email stands where a folder is needed. EnsureFolder reports this with
    // false, while MakeFolder raises EInOutError for the same path.
    TestWorld::WriteFile(TestWorld::Path("Data/Email"), "a file in the way");
    EXPECT_FALSE(EnsureFolder(TestWorld::Folder() + "Data\\Email\\Inbox"));
    EXPECT_THROW(MakeFolder(TestWorld::Folder() + "Data\\Email\\Inbox"), EInOutError);
    EXPECT_FALSE(EnsureFolder(""));
}

TEST_F(FileRoutinesTest, CopyFileDataCopiesEveryBlock)
{
    // Shorter than a block, exactly two blocks (the last read comes back empty), and a short last
    // block.
    for (const std::size_t size : {std::size_t{10}, std::size_t{16384}, std::size_t{20000}}) {
        // The bytes repeat only every 251 positions, so a block written at the wrong offset or a
        // block left out shows up as a mismatch.
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
        const std::string source = TestWorld::Path("Attached Files/report.doc");
        TestWorld::WriteFile(source, bytes);
        const std::string target = TestWorld::Path("Backup/report.doc");
        // The old target is longer than the 10-byte case, so any tail left behind after the copy
        // would fail the comparison below.
        TestWorld::WriteFile(target, "an older, longer copy of the file that the new one replaces whole");
        EXPECT_TRUE(CopyFileData(source, target)) << size;
        EXPECT_EQ(TestWorld::ReadFile(target), bytes) << size;
    }
    // After three copies only report.doc stays in Backup, so whatever the copy writes on the way
    // is not left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(TestWorld::Path("Backup/")), fs::directory_iterator()), 1)
        << "no partial file is left beside the target";
}

TEST_F(FileRoutinesTest, CopyFileDataLeavesTheTargetWhenTheSourceCannotBeRead)
{
    const std::string target = TestWorld::Path("Backup/Marnova.zip");
    TestWorld::WriteFile(target, "yesterday's backup");

    EXPECT_FALSE(CopyFileData(TestWorld::Path("missing.zip"), target));
    EXPECT_EQ(TestWorld::ReadFile(target), "yesterday's backup");

    const std::string busy = TestWorld::Path("busy.zip");
    {
        // The writer is destroyed at the closing brace, before the target is read again.
        WritingProcess writer(busy);  // another program still writes it
        EXPECT_FALSE(CopyFileData(busy, target));
    }
    EXPECT_EQ(TestWorld::ReadFile(target), "yesterday's backup");

    // Backup exists from the write above, but this name was never made: a failed copy must not
    // create it.
    const std::string fresh = TestWorld::Folder() + "Backup/never-made.zip";
    EXPECT_FALSE(CopyFileData(TestWorld::Path("missing.zip"), fresh));
    EXPECT_FALSE(Exists(fresh)) << "no empty target is made";
}

TEST_F(FileRoutinesTest, CopyFileDataRaisesWhenTheTargetCannotBeWritten)
{
    const std::string source = TestWorld::Path("report.doc");
    TestWorld::WriteFile(source, "contents");
    // A missing target folder raises EFCreateError, while an unreadable source only returns false.
    EXPECT_THROW(CopyFileData(source, TestWorld::Folder() + "No Such Folder\\report.doc"), EFCreateError);
}

TEST_F(FileRoutinesTest, ListFilesGivesTheFilesOfAKindWithTheirFolder)
{
    const std::string folder = TestWorld::Path("Reports/");
    for (const char* name : {"Activity.rtm", "Company Listing.RTM", "Reports.Ini", "Old.rtm.bak"})
        TestWorld::WriteFile(folder + name, "x");
    TStringList list;
    // This leftover entry must be gone afterwards, so ListFiles empties the list before it fills
    // it.
    list.Add("left over from before");
    // The kind is given without a dot and matched on the last extension, whatever its case: ".RTM"
    // counts, while ".rtm.bak" and ".Ini" do not.
    ListFiles(folder, "rtm", &list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), folder + "Activity.rtm");
    EXPECT_EQ(list.Strings(1), folder + "Company Listing.RTM");
}

TEST_F(FileRoutinesTest, DeleteFolderTreeRemovesReadOnlyFilesAndFolders)
{
    const std::string top = TestWorld::Path("Temp/");
    TestWorld::WriteFile(top + "a.txt", "a");
    TestWorld::WriteFile(top + "Sub/b.txt", "b");
    TestWorld::WriteFile(top + "Sub/Deeper/c.txt", "c");
    ::chmod((top + "a.txt").c_str(), 0444);
    ::chmod((top + "Sub/Deeper/c.txt").c_str(), 0444);
    ::chmod((top + "Sub/Deeper").c_str(), 0555);
    ::chmod((top + "Sub").c_str(), 0555);

    // A link inside the tree goes as a link; what it points to stays.
    const std::string outside = TestWorld::Path("Keep/precious.txt");
    TestWorld::WriteFile(outside, "keep me");
    // A directory link inside the tree points at Keep, outside it.
    fs::create_directory_symlink(TestWorld::Path("Keep"), top + "link");

    // The name is given as "TEMP\\" though the folder is "Temp", and Sub and Deeper are read-only
    // (0555), so their contents can only go once the folders can be written again.
    DeleteFolderTree(TestWorld::Folder() + "TEMP\\");
    EXPECT_FALSE(Exists(TestWorld::Folder() + "Temp"));
    EXPECT_EQ(TestWorld::ReadFile(outside), "keep me");

    EXPECT_NO_THROW(DeleteFolderTree(TestWorld::Folder() + "Temp\\"));  // gone already: nothing happens
}

TEST_F(FileRoutinesTest, TemporaryCopiesGoToAPrivateFolder)
{
    const std::string folder = GetTempFolder();
    EXPECT_EQ(folder.back(), '/');
    // rfind with position 0 can only match at the start, so this tests that the folder begins with
    // the run's test folder.
    EXPECT_EQ(folder.rfind(TestWorld::Folder(), 0), 0u) << "under this run's own TMPDIR";
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, ::getuid());
}

}  // namespace
