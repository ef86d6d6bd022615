// Reading the environment for the layer: single values, colon-separated folder lists (PATH,
// XDG_DATA_DIRS) and the user's data folder of the XDG base directories.
#pragma once

#include <string>
#include <vector>

namespace Environment {

// The variable's value; empty when it is not set.
std::string Get(const std::string& name);
// The folders of a colon-separated list, each with a trailing slash; empty entries, which would
// mean the working folder, are dropped. `fallback` stands in when the variable is unset or empty.
std::vector<std::string> Folders(const std::string& name, const std::string& fallback);
// $XDG_DATA_HOME, else ~/.local/share; without a trailing slash.
std::string DataHome();

}  // namespace Environment
