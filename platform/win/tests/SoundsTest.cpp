// Sounds: what is played, refused and beeped, with the recording player of the tests and with the
// desktop player against a stand-in paplay.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "testing/RecordingSounds.h"
#include "testing/TestWorld.h"
#include "win/Sounds.h"

namespace fs = std::filesystem;

namespace {

// The smallest wave file: a RIFF header, a format chunk and an empty data chunk.
const std::string Wave("RIFF\x24\0\0\0WAVE"
                       "fmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
                       "data\0\0\0\0",
                       44);

}  // namespace

TEST(Sounds, WaveFilesPlayAndOtherFilesAreRefused)
{
    const std::string sounds = TestWorld::Path("program/Sounds/");
    TestWorld::WriteFile(sounds + "Email_Received.Wav", Wave);
    TestWorld::WriteFile(sounds + "notes.txt", "not a sound");
    const std::string folder = TestWorld::Folder() + "program\\sounds\\";

    EXPECT_TRUE(sndPlaySound((folder + "EMAIL_RECEIVED.WAV").c_str(), SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(sndPlaySound((folder + "Email_Received.Wav").c_str(), SND_SYNC));
    EXPECT_TRUE(sndPlaySound(nullptr, 0));
    EXPECT_FALSE(sndPlaySound((folder + "notes.txt").c_str(), SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(sndPlaySound((folder + "Missing.wav").c_str(), SND_ASYNC));  // the default beep instead
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));

    const auto played = TestWorld::Sounds().Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, sounds + "Email_Received.Wav");
    EXPECT_FALSE(played[0].waited);
    EXPECT_TRUE(played[1].waited);
    EXPECT_EQ(TestWorld::Sounds().Stops(), 1);
    EXPECT_EQ(TestWorld::Sounds().Beeps(), (std::vector<UINT>{MB_OK, MB_ICONEXCLAMATION}));
}

TEST(Sounds, TheDesktopPlayerUsesWhatThereIsAndNeverFails)
{
    const std::string bin = TestWorld::Path("bin/");
    const std::string trace = TestWorld::Folder() + "played";
    TestWorld::WriteFile(bin + "paplay", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + trace + "'\n");
    fs::permissions(bin + "paplay", fs::perms::owner_all);
    const std::string wave = TestWorld::Path("Marnova_Logon.Wav");
    TestWorld::WriteFile(wave, Wave);
    SetSoundBackend(nullptr);

    setenv("PATH", bin.c_str(), 1);
    EXPECT_TRUE(sndPlaySound(wave.c_str(), SND_SYNC));  // returns once the player has ended
    EXPECT_EQ(TestWorld::ReadFile(trace), wave + "\n");

    setenv("PATH", TestWorld::Path("empty/").c_str(), 1);
    EXPECT_TRUE(sndPlaySound(wave.c_str(), SND_ASYNC));
    EXPECT_TRUE(sndPlaySound(wave.c_str(), SND_SYNC));
    EXPECT_TRUE(MessageBeep(MB_ICONHAND));
}
