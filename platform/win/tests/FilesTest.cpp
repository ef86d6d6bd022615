// The file routines, the folder listing with its masks, and the text writer.
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "testing/TestWorld.h"
#include "testing/WritingProcess.h"
#include "win/Drives.h"
#include "win/Files.h"
#include "win/LastError.h"
#include "win/TextFileWriter.h"

namespace fs = std::filesystem;

namespace {

// 5 January 2026, 09:00 local time.
constexpr TDateTime MondayNine = 46027.0 + 9.0 / 24.0;

}  // namespace

TEST(Files, FolderListingsMatchWindowsMasks)
{
    const std::string folder = TestWorld::Path("Email/");
    for (const char* name : {"msg0001.mvm", "MSG0002.MVM", "msg0003.txt", "Company Listing.rtm", "diary.RTM",
                             "readme", ".hidden.rtm"})
        TestWorld::WriteFile(folder + name, "");
    // A folder whose name ends in .rtm checks that masks also match folders, when the attributes
    // allow them.
    fs::create_directories(folder + "Sub.rtm");

    struct Case {
        const char* mask;
        int attributes;
        std::vector<std::string> names;
    };
    // With faAnyFile the results include folders and names starting with a dot; with 0 they
    // include neither. Names come back ordered without case, and "*.*" also matches "readme",
    // which has no dot. Masks match without case, so "msg*.mvm" finds MSG0002.MVM.
    const Case cases[] = {
        {"*.rtm", faAnyFile, {".hidden.rtm", "Company Listing.rtm", "diary.RTM", "Sub.rtm"}},
        {"*.rtm", 0, {"Company Listing.rtm", "diary.RTM"}},  // no folders, no hidden files
        {"msg*.mvm", faAnyFile, {"msg0001.mvm", "MSG0002.MVM"}},
        {"msg000?.*", faAnyFile, {"msg0001.mvm", "MSG0002.MVM", "msg0003.txt"}},
        {"*.*", 0, {"Company Listing.rtm", "diary.RTM", "msg0001.mvm", "MSG0002.MVM", "msg0003.txt", "readme"}},
        {"read*", faAnyFile, {"readme"}},
        {"*.doc", faAnyFile, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        // The folder is written in another case, with a backslash, and still resolves to Email/.
        for (const TSearchRec& entry : FindFiles(TestWorld::Folder() + "EMAIL\\" + c.mask, c.attributes))
            names.push_back(entry.Name);
        EXPECT_EQ(names, c.names) << c.mask;
    }

    const std::vector<TSearchRec> sub = FindFiles(folder + "sub.rtm", faDirectory);
    ASSERT_EQ(sub.size(), 1u);
    // Asking for faDirectory finds the folder by a name in another case, and its Attr carries the
    // directory bit.
    EXPECT_EQ(sub[0].Attr & faDirectory, faDirectory);
    // A missing folder yields an empty list rather than an error.
    EXPECT_TRUE(FindFiles(folder + "Missing\\*.*").empty());
}

TEST(Files, CopyKeepsTheTimeAndRenameNeverReplaces)
{
    const std::string folder = TestWorld::Path("Reports/");
    TestWorld::WriteFile(folder + "Diary.rtm", "layout");
    // The date is set through a name in another case.
    ASSERT_TRUE(FileSetDate(folder + "diary.RTM", MondayNine));
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(folder + "Diary.rtm", age));
    // The tolerance of 1/86400000 of a day is one millisecond.
    EXPECT_NEAR(age, MondayNine, 1.0 / 86400000.0);

    // With true as the last argument, the copy fails when the target exists, as the call after the
    // next check shows.
    ASSERT_TRUE(CopyFile(folder + "DIARY.rtm", folder + "Copy.rtm", true));
    EXPECT_EQ(TestWorld::ReadFile(folder + "Copy.rtm"), "layout");
    TDateTime copied = 0;
    ASSERT_TRUE(FileAge(folder + "Copy.rtm", copied));
    // The copy keeps the source's time exactly, not merely to within a millisecond.
    EXPECT_EQ(copied, age);
    // "copy.RTM" matches the existing Copy.rtm without case, so the copy counts as replacing a
    // file and is refused.
    EXPECT_FALSE(CopyFile(folder + "Diary.rtm", folder + "copy.RTM", true));  // exists, without case
    TestWorld::WriteFile(folder + "Copy.rtm", "mine");
    // A failed copy from a missing source leaves the target as it was.
    EXPECT_FALSE(CopyFile(folder + "Missing.rtm", folder + "Copy.rtm", false));
    EXPECT_EQ(TestWorld::ReadFile(folder + "Copy.rtm"), "mine");
    EXPECT_FALSE(CopyFile(folder + "Diary.rtm", folder + "No Folder\\Copy.rtm", false));
    // Four bytes are the "mine" written above, so neither failed copy touched the file.
    EXPECT_EQ(FileSize(folder + "copy.rtm"), 4);

    // Renaming onto another existing file, here one named in another case, fails and keeps that
    // file's content.
    EXPECT_FALSE(RenameFile(folder + "Diary.rtm", folder + "COPY.RTM"));
    EXPECT_EQ(TestWorld::ReadFile(folder + "Copy.rtm"), "mine");
    // When source and target are the same file, a rename that changes only the case succeeds and
    // changes the name on disk.
    EXPECT_TRUE(RenameFile(folder + "copy.rtm", folder + "COPY.RTM"));  // only the case changes
    EXPECT_TRUE(fs::exists(folder + "COPY.RTM"));
    EXPECT_FALSE(fs::exists(folder + "Copy.rtm"));
    EXPECT_TRUE(RenameFile(folder + "Diary.rtm", folder + "Old Diary.rtm"));
    EXPECT_FALSE(FileExists(folder + "Diary.rtm"));

    // Nothing half-written is left beside the files.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    // Only COPY.RTM and Old Diary.rtm remain, so neither the copy nor the renames left any other
    // file in the folder.
    EXPECT_EQ(entries, 2);
}

TEST(Files, FoldersAreMadeAndRemoved)
{
    const std::string root = TestWorld::Folder();
    // The trailing backslash is allowed, and both levels are made.
    EXPECT_TRUE(ForceDirectories(root + "Data\\Meeting Minutes\\"));
    EXPECT_TRUE(DirectoryExists(root + "data\\meeting minutes"));
    // FileExists is false for a folder.
    EXPECT_FALSE(FileExists(root + "Data\\Meeting Minutes"));
    EXPECT_TRUE(CreateDir(root + "DATA\\Attached Files"));
    EXPECT_TRUE(fs::is_directory(root + "Data/Attached Files"));
    // Making a folder that already exists fails.
    EXPECT_FALSE(CreateDir(root + "Data\\Attached Files"));
    TestWorld::WriteFile(root + "Data/Attached Files/Marnova00000001.doc", "");
    // A folder that still holds a file is not removed, and DeleteFile refuses a folder.
    EXPECT_FALSE(RemoveDir(root + "Data\\Attached Files"));
    EXPECT_FALSE(DeleteFile(root + "Data\\Attached Files"));
    EXPECT_TRUE(DeleteFile(root + "Data\\Attached Files\\MARNOVA00000001.DOC"));
    EXPECT_TRUE(RemoveDir(root + "Data\\Attached Files"));
    // An empty path makes nothing and reports false.
    EXPECT_FALSE(ForceDirectories(""));
}

TEST(Files, ReadOnlyIsTheOwnersWritePermission)
{
    const std::string file = TestWorld::Path("notes.txt");
    TestWorld::WriteFile(file, "x");
    EXPECT_EQ(FileGetAttr(file) & faReadOnly, 0);
    ASSERT_TRUE(FileSetAttr(file, faReadOnly));
    EXPECT_EQ(FileGetAttr(file) & faReadOnly, faReadOnly);
    ASSERT_TRUE(FileSetAttr(file, 0));
    // Once read-only is cleared, a plain file reports no attributes at all.
    EXPECT_EQ(FileGetAttr(file), 0);
    // A missing file reports -1, not 0.
    EXPECT_EQ(FileGetAttr(TestWorld::Folder() + "missing"), -1);
    EXPECT_EQ(FileGetAttr(TestWorld::Folder()) & faDirectory, faDirectory);
}

TEST(Files, WholeFilesAreReadAndReplaced)
{
    // Path makes the Options folder. The write below names it as OPTIONS and still lands in it,
    // while the new file keeps the case written.
    const std::string file = TestWorld::Path("Options/Button.NGL");  // a new file takes the name as written
    // The nine bytes hold an embedded null, so the length is given explicitly; the routines must
    // keep bytes past the null.
    WriteFileBytes(TestWorld::Folder() + "OPTIONS\\Button.NGL", std::string("Glintra\0\xff", 9));
    EXPECT_EQ(TestWorld::ReadFile(file), std::string("Glintra\0\xff", 9));
    EXPECT_EQ(ReadFileBytes(TestWorld::Folder() + "options\\BUTTON.ngl"), std::string("Glintra\0\xff", 9));
    // Reading a missing file throws EFOpenError, and writing into a missing folder throws
    // EFCreateError.
    EXPECT_THROW(ReadFileBytes(TestWorld::Folder() + "missing.ngl"), EFOpenError);
    EXPECT_THROW(WriteFileBytes(TestWorld::Folder() + "No Folder\\x.ngl", "x"), EFCreateError);
}

TEST(TextFileWriter, WritesCrLfAsTextModeStreamsDid)
{
    const std::string page = TestWorld::Path("Export/Index.htm");
    {
        // The file is written when the writer leaves the block. WriteLine ends lines with CR LF,
        // and Write turns each LF into CR LF, so "</body>\r\n" becomes "</body>\r\r\n".
        TextFileWriter writer(TestWorld::Folder() + "EXPORT\\Index.htm");
        writer.WriteLine("<html>");
        writer.Write("<body>\n\n</body>\r\n");
        writer.WriteLine("</html>");
    }
    EXPECT_EQ(TestWorld::ReadFile(page), "<html>\r\n<body>\r\n\r\n</body>\r\r\n</html>\r\n");

    // A writer in the default mode replaces the earlier content; LineEnds::Lf ends lines with a
    // bare LF.
    TextFileWriter unix(page, LineEnds::Lf);
    unix.WriteLine("a");
    unix.Close();
    EXPECT_EQ(TestWorld::ReadFile(page), "a\n");

    // Appending adds to the end; a new log is made.
    const std::string log = TestWorld::Path("Data/Reports.Log");
    for (const char* line : {"first", "second"}) {
        // Each pass opens the log afresh in append mode. The first pass makes the file, and the
        // second adds to its end.
        TextFileWriter writer(log, LineEnds::CrLf, TextFileWriter::Mode::Append);
        writer.WriteLine(line);
    }
    EXPECT_EQ(TestWorld::ReadFile(log), "first\r\nsecond\r\n");
}

TEST(TextFileWriter, AFailureHalfWayLeavesTheOldFile)
{
    const std::string page = TestWorld::Path("index.htm");
    TestWorld::WriteFile(page, "old");
    try {
        TextFileWriter writer(page);
        writer.WriteLine("<html>");
        // The exception leaves the writer's scope by unwinding, and the file keeps "old", unlike
        // the normal end of scope above, which replaced the content.
        throw std::runtime_error("export failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TestWorld::ReadFile(page), "old");

    TextFileWriter nowhere(TestWorld::Folder() + "No Folder\\index.htm");
    nowhere.WriteLine("x");
    // Writing into a missing folder does not fail at once; the error comes from Close as
    // EFCreateError.
    EXPECT_THROW(nowhere.Close(), EFCreateError);
}

TEST(Files, AFileOpenForWritingElsewhereCannotBeOpenedDenyingWrites)
{
    const std::string path = TestWorld::Path("Pictures/photo.jpg");
    TestWorld::WriteFile(path, "bytes");

    std::FILE* stream = OpenFileDenyingWrites(path, "rb");
    ASSERT_NE(stream, nullptr);
    // Six zeroed bytes leave a terminator after the five read, so EXPECT_STREQ can compare them.
    char bytes[6] = {};
    EXPECT_EQ(std::fread(bytes, 1, 5, stream), 5u);
    EXPECT_STREQ(bytes, "bytes");
    std::fclose(stream);

    {
        // While the writer object exists, another process holds the file open for writing. The
        // open fails with a sharing violation, set as the last error.
        const WritingProcess writer(path);
        EXPECT_EQ(OpenFileDenyingWrites(path, "rb"), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    stream = OpenFileDenyingWrites(path, "rb");
    // Once that process is gone, the same open works again.
    EXPECT_NE(stream, nullptr);
    if (stream) std::fclose(stream);

    // A missing file, a folder and a mode that allows writing each fail with their own last error.
    EXPECT_EQ(OpenFileDenyingWrites(TestWorld::Folder() + "missing.jpg", "rb"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(OpenFileDenyingWrites(TestWorld::Folder() + "Pictures", "rb"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(OpenFileDenyingWrites(path, "r+b"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Files, DriveTypesTellRemovableDrivesFromTheRest)
{
    EXPECT_EQ(GetDriveType(TestWorld::Folder() + "Missing/"), DRIVE_NO_ROOT_DIR);
    TestWorld::WriteFile(TestWorld::Path("file.txt"), "x");
    // A path must name an existing folder to count as a drive.
    EXPECT_EQ(GetDriveType(TestWorld::Path("file.txt")), DRIVE_NO_ROOT_DIR) << "a file is no drive";
    const UINT here = GetDriveType(TestWorld::Folder());
    // The test folder may be fixed, a RAM disk or remote, but never removable.
    EXPECT_TRUE(here == DRIVE_FIXED || here == DRIVE_RAMDISK || here == DRIVE_REMOTE) << here;
    if (fs::is_directory("/dev/shm")) {
        EXPECT_EQ(GetDriveType("/dev/shm/"), DRIVE_RAMDISK);
    }
}
