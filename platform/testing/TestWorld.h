// The world each test runs in: a fresh folder of its own (registry root, user folder, data, temporary
// files all below it), the format settings at their defaults, a test clock standing at
// Monday 5 January 2026, 09:00, a recording shell and sound player in place of the desktop's, and
// no session bus, so that no test starts a program, makes a sound or asks the desktop anything. The test main sets it up before every test
// and removes it after.
#pragma once

#include <functional>
#include <string>

class RecordingShell;
class RecordingSounds;

namespace TestWorld {

// The test's own folder, with a trailing slash.
const std::string& Folder();
// A path below the test's folder; the folders on the way are created.
std::string Path(const std::string& relative);

// A file's bytes, and a file written with the folders on the way (both as the path stands).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// What the test asked the shell to open, and what it played (testing/RecordingShell.h,
// testing/RecordingSounds.h).
RecordingShell& Shell();
RecordingSounds& Sounds();

// Layers above add what each test's world needs of them (the form layer: its test driver and a
// clean slate of forms): `setUp` runs once the world is made, `tearDown` before it is taken away,
// in the opposite order of adding. Meant to be called while the program starts.
void AddLayer(std::function<void()> setUp, std::function<void()> tearDown);

}  // namespace TestWorld
