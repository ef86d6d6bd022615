// The world each test runs in: a fresh folder of its own (registry root, user folder, data, temporary
// files all below it), the format settings at their defaults and a test clock standing at
// Monday 5 January 2026, 09:00. The test main sets it up before every test and removes it after.
#pragma once

#include <string>

namespace TestWorld {

// The test's own folder, with a trailing slash.
const std::string& Folder();
// A path below the test's folder; the folders on the way are created.
std::string Path(const std::string& relative);

}  // namespace TestWorld
