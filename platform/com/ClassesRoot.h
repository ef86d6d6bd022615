// Inside the run time: texts under HKEY_CLASSES_ROOT, where classes, ProgIDs, interfaces and type
// libraries are registered. Paths are written with backslashes; an empty value name is the key's
// default value.
#pragma once

#include <string>

#include "win/WinTypes.h"

namespace ClassesRoot {

// False when the key or the value is missing or not a string.
bool ReadText(const std::string& key, const std::string& name, std::string& text);
bool KeyExists(const std::string& key);
// Creates the key (and the keys on the way) and sets the string value; answers the registry's
// error code.
LONG WriteText(const std::string& key, const std::string& name, const std::string& text);
LONG CreateKey(const std::string& key);
// Deletes the key with everything below it; a missing key is no error.
LONG DeleteTree(const std::string& key);
// Deletes the key when nothing is left in it (no values, no subkeys); a missing key is no error.
LONG DeleteIfEmpty(const std::string& key);

}  // namespace ClassesRoot
