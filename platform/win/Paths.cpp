// The path helper: Windows-form paths to real ones, the drive folders, and the overlay of the
// program folder by the user folder. Installs itself as the run-time library's path resolver.
#include "win/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "rtl/CaseFolding.h"
#include "rtl/FileAccess.h"
#include "win/Environment.h"
#include "win/Folders.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Drive letter and backslashes; nothing is looked up yet.
std::string LinuxForm(std::string_view path)
{
    std::string out;
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        out = DriveFolder(path[0]);
        path.remove_prefix(2);
        while (!path.empty() && (path.front() == '\\' || path.front() == '/')) path.remove_prefix(1);
    }
    for (const char c : path) out += c == '\\' ? '/' : c;
    return out;
}

// The entry of `folder` that is `name` without regard to case; of several, the first in byte order,
// so that the choice does not depend on the order of the folder.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (CaseFolding::CompareIgnoringCase(candidate, name) == 0 && (!found || candidate < *found))
            found = std::string(candidate);
    }
    ::closedir(dir);
    return found;
}

// Each name of a slash path matched against what exists, exact match first.
std::string MatchCase(const std::string& path)
{
    if (path.empty() || Exists(path)) return path;
    std::string out = path.front() == '/' ? "/" : "";
    bool missing = false;  // from here on nothing exists to match against
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        std::string candidate = out + name;
        if (!missing && name != "." && name != ".." && !Exists(candidate)) {
            if (const auto found = FindIgnoringCase(out, name)) candidate = out + *found;
            else missing = true;
        }
        out = candidate + "/";
    }
    if (path.back() != '/' && out.size() > 1) out.pop_back();
    return out;
}

// The folder a path is in; a trailing slash of the path does not count.
std::string ParentOf(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return fs::path(path).parent_path().string();
}

// The part of `path` below `folder` (which ends with a slash), when `path` is the folder or in it.
bool Inside(const std::string& path, const std::string& folder, std::string& rest)
{
    if (path == std::string_view(folder).substr(0, folder.size() - 1)) {
        rest.clear();
        return true;
    }
    if (!path.starts_with(folder)) return false;
    rest = path.substr(folder.size());
    return true;
}

// Where a resolved path inside the program folder has its copy in the user folder; false for
// paths outside it (and for paths already in the user folder, wherever that is).
bool OverlayOf(const std::string& real, std::string& program, std::string& overlay)
{
    program = ProgramFolder();
    const std::string user = UserFolder();
    // "Program/../x" is not inside the program folder, whatever its first letters say.
    const std::string normal = fs::path(real).lexically_normal().string();
    std::string rest;
    if (user == program || Inside(normal, user, rest) || !Inside(normal, program, rest)) return false;
    overlay = MatchCase(user + rest);
    return true;
}

std::string ResolveForRunTime(const std::string& fileName, bool forWriting)
{
    return ResolvePath(fileName, forWriting ? PathAccess::Write : PathAccess::Read);
}

const bool resolverInstalled = (FileAccess::SetPathResolver(&ResolveForRunTime), true);

}  // namespace

// The link options of the library name this symbol, so that this file, and with it the resolver
// it installs, is linked into every program that links the library.
extern "C" const bool disc_win_path_resolver = resolverInstalled;

std::string ResolvePath(std::string_view path, PathAccess access)
{
    const std::string real = MatchCase(LinuxForm(path));
    std::string program, overlay;
    if (!OverlayOf(real, program, overlay)) return real;
    if (access == PathAccess::Read) return Exists(overlay) ? overlay : real;
    const std::string parent = ParentOf(overlay);
    if (!IsFolder(parent) && IsFolder(ParentOf(real))) {
        std::error_code ignored;
        fs::create_directories(parent, ignored);
    }
    return overlay;
}

std::vector<std::string> ResolveFolderLayers(std::string_view folder)
{
    const std::string real = MatchCase(LinuxForm(folder));
    std::vector<std::string> layers;
    std::string program, overlay;
    if (OverlayOf(real, program, overlay) && IsFolder(overlay)) layers.push_back(overlay);
    if (IsFolder(real.empty() ? "." : real)) layers.push_back(real.empty() ? "." : real);
    return layers;
}

std::string DriveFolder(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    std::string folder = Environment::Get(std::string("DISC_DRIVE_") + upper);
    if (folder.empty()) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(upper)));
        folder = (fs::path(Environment::DataHome()) / "disc" / "drives" / std::string(1, lower)).string();
        std::error_code ignored;
        fs::create_directories(folder, ignored);
    }
    if (folder.back() != '/') folder += '/';
    return folder;
}
