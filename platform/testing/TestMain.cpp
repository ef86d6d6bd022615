// The main of every test program: GoogleTest with a listener that gives each test a fresh world
// (see TestWorld.h), so that no test sees another's registry, files or time.
#include "testing/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rtl/Clock.h"
#include "rtl/FormatSettings.h"

namespace fs = std::filesystem;

namespace {

std::string folder;
std::string tmpBase;  // TMPDIR as the test program found it

// 5 January 2026 09:00: a Monday, early in a month and a year, far from leap days.
constexpr TDateTime TestStart = 46027.0 + 9.0 / 24.0;

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        if (tmpBase.empty()) tmpBase = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
        std::string pattern = (fs::path(tmpBase) / "disc-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            perror("mkdtemp");
            std::abort();
        }
        folder = pattern + "/";
        for (const char* sub : {"registry", "user", "home", "tmp"}) fs::create_directories(folder + sub);
        setenv("DISC_REGISTRY_ROOT", (folder + "registry").c_str(), 1);
        setenv("DISC_USER_FOLDER", (folder + "user").c_str(), 1);
        setenv("HOME", (folder + "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "home/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "home/.local/share").c_str(), 1);
        setenv("TMPDIR", (folder + "tmp").c_str(), 1);
        FormatSettings = TFormatSettings{};
        Clock::UseTestClock(TestStart);
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        const bool keep = std::getenv("DISC_KEEP_TEST_FILES") && info.result()->Failed();
        if (keep) {
            std::fprintf(stderr, "test files kept in %s\n", folder.c_str());
        } else {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
        setenv("TMPDIR", tmpBase.c_str(), 1);
    }
};

}  // namespace

namespace TestWorld {

const std::string& Folder() { return folder; }

std::string Path(const std::string& relative)
{
    const fs::path path = fs::path(folder) / relative;
    fs::create_directories(path.parent_path());
    return path.string();
}

}  // namespace TestWorld

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
