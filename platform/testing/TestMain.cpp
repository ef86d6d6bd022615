// The main of every test program: GoogleTest with a listener that gives each test a fresh world
// (see TestWorld.h), so that no test sees another's registry, files or time.
#include "testing/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rtl/Clock.h"
#include "rtl/FormatSettings.h"
#include "testing/RecordingShell.h"
#include "testing/RecordingSounds.h"

namespace fs = std::filesystem;

namespace {

std::string folder;
std::string tmpBase;  // TMPDIR as the test program found it
std::shared_ptr<RecordingShell> shell;
std::shared_ptr<RecordingSounds> sounds;

// Variables a test may change for itself (the program's PATH, where the program folder and the
// drives are, the desktop's session bus); each test ends by putting back what the program started
// with.
std::vector<std::pair<std::string, std::optional<std::string>>> startingEnvironment;

void RememberEnvironment()
{
    std::vector<std::string> names{"PATH", "DISC_PROGRAM_FOLDER", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
    for (char drive = 'A'; drive <= 'Z'; ++drive) names.push_back(std::string("DISC_DRIVE_") + drive);
    for (const std::string& name : names) {
        const char* value = std::getenv(name.c_str());
        startingEnvironment.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
}

void RestoreEnvironment()
{
    for (const auto& [name, value] : startingEnvironment) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
}

struct Layer {
    std::function<void()> setUp;
    std::function<void()> tearDown;
};

std::vector<Layer>& Layers()
{
    static std::vector<Layer> layers;
    return layers;
}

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
        for (const char* sub : {"registry", "user", "home", "tmp", "run"}) fs::create_directories(folder + sub);
        fs::permissions(folder + "run", fs::perms::owner_all);
        setenv("DISC_REGISTRY_ROOT", (folder + "registry").c_str(), 1);
        setenv("DISC_USER_FOLDER", (folder + "user").c_str(), 1);
        setenv("HOME", (folder + "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "home/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "home/.local/share").c_str(), 1);
        setenv("TMPDIR", (folder + "tmp").c_str(), 1);
        // No session bus of the desktop: nothing a test does asks the person's screen saver.
        setenv("XDG_RUNTIME_DIR", (folder + "run").c_str(), 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        FormatSettings = TFormatSettings{};
        Clock::UseTestClock(TestStart);
        shell = std::make_shared<RecordingShell>();
        SetShellBackend(shell);
        sounds = std::make_shared<RecordingSounds>();
        SetSoundBackend(sounds);
        for (const Layer& layer : Layers())
            if (layer.setUp) layer.setUp();
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        for (auto layer = Layers().rbegin(); layer != Layers().rend(); ++layer)
            if (layer->tearDown) layer->tearDown();
        const bool keep = std::getenv("DISC_KEEP_TEST_FILES") && info.result()->Failed();
        if (keep) {
            std::fprintf(stderr, "test files kept in %s\n", folder.c_str());
        } else {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
        setenv("TMPDIR", tmpBase.c_str(), 1);
        RestoreEnvironment();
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

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void AddLayer(std::function<void()> setUp, std::function<void()> tearDown)
{
    Layers().push_back({std::move(setUp), std::move(tearDown)});
}

RecordingShell& Shell() { return *shell; }
RecordingSounds& Sounds() { return *sounds; }

}  // namespace TestWorld

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    RememberEnvironment();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
