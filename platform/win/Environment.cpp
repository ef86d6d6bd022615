// The environment, read for the layer.
#include "win/Environment.h"

#include <cstdlib>

namespace Environment {

std::string Get(const std::string& name)
{
    // An unset variable and one set to the empty string both come back empty, so callers cannot
    // tell them apart.
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::vector<std::string> Folders(const std::string& name, const std::string& fallback)
{
    std::string list = Get(name);
    if (list.empty()) list = fallback;
    std::vector<std::string> folders;
    // The bound is <= so the entry after the last colon is still reached: "a::b" yields "a/" and
    // "b/", and a trailing colon adds only an empty entry, which is dropped.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string folder = list.substr(start, end - start);
        start = end + 1;
        if (folder.empty()) continue;
        if (folder.back() != '/') folder += '/';
        folders.push_back(std::move(folder));
    }
    return folders;
}

std::string DataHome()
{
    const std::string configured = Get("XDG_DATA_HOME");
    return configured.empty() ? Get("HOME") + "/.local/share" : configured;
}

}  // namespace Environment
