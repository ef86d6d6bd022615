// The shell: what ShellExecute and FindExecutable answer and hand on, with the recording shell of
// the tests, and the desktop backend against stand-in xdg-mime and xdg-open programs.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "testing/RecordingShell.h"
#include "testing/TestWorld.h"
#include "win/Paths.h"
#include "win/Shell.h"

namespace fs = std::filesystem;

namespace {

// Returns ShellExecute's code unchanged: values above 32 mean success, smaller values are SE_ERR
// codes. The "c:\\" working directory shows up in the record as DriveFolder('c').
INT_PTR Open(const std::string& file, const char* verb = nullptr, const char* parameters = nullptr)
{
    return ShellExecute(nullptr, verb, file.c_str(), parameters, "c:\\", SW_SHOWNORMAL);
}

// Prepends a /bin/sh line and sets the permissions to owner read, write and execute only, so the
// desktop backend can start the file as a program.
void WriteScript(const std::string& path, const std::string& body)
{
    TestWorld::WriteFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
}

// The stand-in programs start detached; their traces appear a moment later.
std::string AwaitFile(const std::string& path)
{
    // Polls every 10 ms, up to 500 times (about five seconds), then waits 20 ms more so a writer
    // that has just created the file can finish. If the file never appears it is still read.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return TestWorld::ReadFile(path);
}

}  // namespace

TEST(Shell, OpensFilesFoldersAndAddressesWithTheirPrograms)
{
    const std::string data = TestWorld::Path("Data/");
    TestWorld::WriteFile(data + "Attached Files/Minutes.doc", "");

    // Backslashes and a different letter case under the test folder still reach the real file; the
    // record keeps its on-disk spelling, as opened[0].target shows.
    EXPECT_GT(Open(TestWorld::Folder() + "DATA\\attached files\\minutes.DOC"), 32);
    EXPECT_GT(Open(data + "Attached Files\\", "explore"), 32);
    EXPECT_GT(Open("www.example.com"), 32);
    EXPECT_GT(Open("mailto:anna@example.com"), 32);

    // Requests are recorded in call order, one per successful Open.
    const auto opened = TestWorld::Shell().Opened();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].target, data + "Attached Files/Minutes.doc");
    EXPECT_EQ(opened[0].program, "viewer-for-doc");
    EXPECT_EQ(opened[0].directory, DriveFolder('c'));
    EXPECT_FALSE(opened[0].isAddress);
    EXPECT_EQ(opened[1].program, "file-manager");
    EXPECT_EQ(opened[2].target, "http://www.example.com");
    EXPECT_EQ(opened[2].program, "web-browser");
    EXPECT_TRUE(opened[2].isAddress);
    EXPECT_EQ(opened[3].program, "mail-client");
}

TEST(Shell, AnswersTheShellsErrorCodes)
{
    const std::string data = TestWorld::Path("Data/");
    TestWorld::WriteFile(data + "notes.xyz", "");
    TestWorld::WriteFile(data + "notes.txt", "");
    struct Case {
        std::string file;
        const char* verb;
        INT_PTR code;
    };
    // Each case pairs a file and an optional verb with the code Open must return.
    const Case cases[] = {
        {data + "notes.xyz", nullptr, SE_ERR_NOASSOC},  // no program for the extension
        {data + "missing.txt", nullptr, SE_ERR_FNF},
        {data + "Missing\\notes.txt", nullptr, SE_ERR_PNF},
        {data + "notes.txt", "print", SE_ERR_NOASSOC},  // a verb nobody offers
        {data + "notes.txt", "explore", SE_ERR_NOASSOC},
        {"", nullptr, SE_ERR_FNF},
    };
    // The streamed file and verb name the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(Open(c.file, c.verb), c.code) << c.file << " " << (c.verb ? c.verb : "");
    // Failed requests add nothing to the record.
    EXPECT_TRUE(TestWorld::Shell().Opened().empty());
    EXPECT_EQ(ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, SW_SHOW), SE_ERR_FNF);

    // The extension matches without regard to case: ".XYZ" serves "notes.xyz". Dissociate takes
    // "txt" without the dot.
    TestWorld::Shell().Associate(".XYZ", "xyz-editor");
    EXPECT_GT(Open(data + "notes.xyz"), 32);
    TestWorld::Shell().Dissociate("txt");
    EXPECT_EQ(Open(data + "notes.txt"), SE_ERR_NOASSOC);
}

TEST(Shell, ProgramFilesAreStartedThemselves)
{
    const std::string program = TestWorld::Path("bin/launch.sh");
    WriteScript(program, "exit 0\n");
    // The parameters reach the record verbatim, quotes included.
    EXPECT_GT(Open(program, "open", "--file \"My Notes.txt\""), 32);
    const auto opened = TestWorld::Shell().Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isProgram);
    EXPECT_EQ(opened[0].program, program);
    EXPECT_EQ(opened[0].parameters, "--file \"My Notes.txt\"");
}

TEST(Shell, FindExecutableNamesTheProgram)
{
    const std::string data = TestWorld::Path("Data/");
    TestWorld::WriteFile(data + "Marnova.txt", "");
    TestWorld::WriteFile(data + "Marnova.xyz", "");
    // The buffer is filled beforehand so the checks can tell it was overwritten, and cleared on
    // failure.
    char program[MAX_PATH] = "unchanged";
    // A relative name in a different case is resolved against the directory argument.
    EXPECT_GT(FindExecutable("marnova.TXT", data.c_str(), program), 32);
    EXPECT_STREQ(program, "viewer-for-txt");
    EXPECT_EQ(FindExecutable((data + "Marnova.xyz").c_str(), nullptr, program), SE_ERR_NOASSOC);
    EXPECT_STREQ(program, "");
    EXPECT_EQ(FindExecutable((data + "Missing.txt").c_str(), nullptr, program), SE_ERR_FNF);
}

TEST(Shell, TheDesktopShellAsksXdgAndNeverAShell)
{
    // Stand-ins for xdg-mime and xdg-open, and a desktop entry for plain text.
    const std::string bin = TestWorld::Path("bin/");
    const std::string trace = TestWorld::Folder() + "opened";
    WriteScript(bin + "xdg-mime",
                "if [ \"$2\" = filetype ]; then case \"$3\" in *.txt) echo text/plain;; *) echo application/x-other;; "
                "esac; fi\n"
                "if [ \"$2\" = default ] && [ \"$3\" = text/plain ]; then echo stub-editor.desktop; fi\n"
                "if [ \"$2\" = default ] && [ \"$3\" = x-scheme-handler/https ]; then echo stub-editor.desktop; fi\n");
    WriteScript(bin + "xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + trace + "'\n");
    WriteScript(bin + "stub-editor", "exit 0\n");
    // FindExecutable is expected to take the first word of Exec and find it on PATH, giving bin +
    // "stub-editor".
    TestWorld::WriteFile(std::string(std::getenv("XDG_DATA_HOME")) + "/applications/stub-editor.desktop",
                         "[Desktop Entry]\nName=Editor\nExec=stub-editor %f\n");
    setenv("PATH", bin.c_str(), 1);
    SetShellBackend(nullptr);

    // A name that a shell would take apart, or run a command from, arrives as one argument.
    const std::string file = TestWorld::Path("Data/notes $(touch pwned) 'x'.txt");
    TestWorld::WriteFile(file, "");
    EXPECT_GT(Open(file), 32);
    // A single traced line equal to the full name means the name arrived as one argument. The
    // missing "pwned" file shows the $(...) inside it never ran.
    EXPECT_EQ(AwaitFile(trace), file + "\n");
    EXPECT_FALSE(fs::exists(TestWorld::Folder() + "pwned"));

    char program[MAX_PATH];
    EXPECT_GT(FindExecutable(file.c_str(), nullptr, program), 32);
    EXPECT_EQ(std::string(program), bin + "stub-editor");

    const std::string other = TestWorld::Path("Data/notes.xyz");
    TestWorld::WriteFile(other, "");
    EXPECT_EQ(Open(other), SE_ERR_NOASSOC);
    EXPECT_EQ(Open("http://example.com"), SE_ERR_NOASSOC);
    // Removing the old trace makes AwaitFile wait for the new one.
    fs::remove(trace);
    // The space in the address is passed on unchanged.
    EXPECT_GT(Open("https://example.com/a b"), 32);
    EXPECT_EQ(AwaitFile(trace), "https://example.com/a b\n");

    // Without xdg-utils nothing has a program.
    setenv("PATH", TestWorld::Path("empty/").c_str(), 1);
    // Once xdg-mime cannot be found, an existing file yields SE_ERR_NOASSOC rather than
    // SE_ERR_FNF.
    EXPECT_EQ(Open(file), SE_ERR_NOASSOC);
}
