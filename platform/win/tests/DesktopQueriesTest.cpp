// The screen saver's state over the session bus (with a stand-in dbus-send) and help topics shown
// from a folder of pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "testing/RecordingShell.h"
#include "testing/TestWorld.h"
#include "win/HtmlHelp.h"
#include "win/SystemParameters.h"

namespace {

// The script must be executable, or the PATH search will not run it.
void WriteScript(const std::string& path, const std::string& body)
{
    TestWorld::WriteFile(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
}

bool ScreenSaverRunning()
{
    // Starting at 2, which is neither TRUE nor FALSE, lets the check below prove that the call
    // wrote a proper BOOL.
    BOOL running = 2;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETSCREENSAVERRUNNING, 0, &running, 0));
    EXPECT_TRUE(running == TRUE || running == FALSE);
    return running == TRUE;
}

TEST(ScreenSaverTest, AsksTheDesktopsScreenSaverOverTheSessionBus)
{
    const std::string bin = TestWorld::Path("bin/");
    // PATH holds only the test's bin folder, so the dbus-send script written below is the one that
    // runs.
    setenv("PATH", bin.c_str(), 1);
    const std::string answer = TestWorld::Folder() + "answer";
    // The stand-in answers for the service the test names in the file "answer".
    WriteScript(bin + "dbus-send", "read -r service < '" + answer + "'; read -r state < '" + answer + ".state'\n" +
                                       "[ \"$3\" = \"--dest=$service\" ] || { echo 'no such service' >&2; exit 1; }\n" +
                                       "echo \"   boolean $state\"\n");
    // The script reads both files each time it runs, so rewriting them changes its next answer
    // without touching the script.
    auto answerAs = [&](const std::string& service, const std::string& state) {
        TestWorld::WriteFile(answer, service);
        TestWorld::WriteFile(answer + ".state", state);
    };

    answerAs("org.freedesktop.ScreenSaver", "true");
    EXPECT_FALSE(ScreenSaverRunning()) << "without a session bus nobody is asked";

    // The address only has to be set; the script never reads it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
    EXPECT_TRUE(ScreenSaverRunning());
    answerAs("org.freedesktop.ScreenSaver", "false");
    EXPECT_FALSE(ScreenSaverRunning());
    // The script exits with an error unless its third argument names the service in the file. This
    // true can therefore only come from asking the second service.
    answerAs("org.gnome.ScreenSaver", "true");
    EXPECT_TRUE(ScreenSaverRunning()) << "the second service answers when the first is not there";
    answerAs("org.example.Nothing", "true");
    // When neither service answers, the result is false.
    EXPECT_FALSE(ScreenSaverRunning());

    BOOL untouched = 7;
    // An action the function does not handle returns false and leaves the output value as it was.
    EXPECT_FALSE(SystemParametersInfo(0x0030, 0, &untouched, 0));
    EXPECT_EQ(untouched, 7);
}

TEST(HtmlHelpTest, ShowsATopicFromTheFolderOfTheHelpFile)
{
    // The pages live beside the help file, in a folder named after it without its extension.
    const std::string page = TestWorld::Path("Program/marnhelp/Tools/Calculator.Htm");
    TestWorld::WriteFile(page, "<html></html>");
    const std::string helpFile = TestWorld::Folder() + "Program\\marnhelp.chm";

    EXPECT_TRUE(HtmlHelpDisplayTopic(nullptr, helpFile + "::/Tools\\Calculator.Htm"));
    // The topic after "::/" uses backslashes and still matches the page without case.
    EXPECT_TRUE(HtmlHelpDisplayTopic(nullptr, helpFile + "::/tools\\calculator.htm"));
    EXPECT_FALSE(HtmlHelpDisplayTopic(nullptr, helpFile + "::/Tools\\Missing.htm"));
    // A missing page, an empty topic and a help file with no "::" part each fail.
    EXPECT_FALSE(HtmlHelpDisplayTopic(nullptr, helpFile + "::/"));
    EXPECT_FALSE(HtmlHelpDisplayTopic(nullptr, helpFile));
    const std::vector<ShellOpenRequest> opened = TestWorld::Shell().Opened();
    // Only the two calls that succeeded opened anything, and both opened the page by its real
    // path.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].target, page);
    EXPECT_EQ(opened[1].target, page);
}

}  // namespace
