// The program, user and temporary folders.
#include "win/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "rtl/Exceptions.h"
#include "win/Environment.h"

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string path)
{
    // An empty path becomes "/"; a path already ending in a slash comes back unchanged.
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

const fs::path& Executable()
{
    // Read once per process from /proc/self/exe and cached; a failed read leaves an empty path.
    static const fs::path path = [] {
        std::error_code error;
        return fs::read_symlink("/proc/self/exe", error);
    }();
    return path;
}

// The temporary folder of this process, and the TMPDIR it was made under.
std::mutex temporaryMutex;
std::string temporaryFolder;
std::string temporaryBase;
// The process that made the folder; a forked child sees its parent's id here, so it neither reuses
// nor removes the folder.
pid_t temporaryOwner = 0;

void RemoveTemporaryFolder()
{
    std::lock_guard guard(temporaryMutex);
    // A forked child that ends leaves its parent's folder alone.
    if (temporaryFolder.empty() || temporaryOwner != ::getpid()) return;
    std::error_code ignored;
    fs::remove_all(temporaryFolder, ignored);
    temporaryFolder.clear();
}

}  // namespace

std::string ProgramFolder()
{
    std::string configured = Environment::Get("DISC_PROGRAM_FOLDER");
    if (!configured.empty()) {
        std::error_code error;
        // weakly_canonical resolves links in the part of the path that exists; on failure the
        // configured text is kept as written.
        const fs::path canonical = fs::weakly_canonical(fs::absolute(configured), error);
        return WithSlash(error ? configured : canonical.string());
    }
    return WithSlash(Executable().parent_path().string());
}

std::string ProgramName()
{
    return Executable().filename().string();
}

std::string UserFolder()
{
    std::string configured = Environment::Get("DISC_USER_FOLDER");
    // lexically_normal only tidies "." and ".." in the text; links are not resolved.
    if (!configured.empty()) return WithSlash(fs::absolute(configured).lexically_normal().string());
    return WithSlash((fs::path(Environment::DataHome()) / "disc" / ProgramName()).lexically_normal().string());
}

std::string TempFolder()
{
    std::string base = Environment::Get("TMPDIR");
    if (base.empty()) base = "/tmp";
    std::lock_guard guard(temporaryMutex);
    std::error_code error;
    // Reused only while TMPDIR is unchanged, the caller is the creating process and the folder
    // still exists; otherwise this process's old folder is removed and a new one is made.
    if (!temporaryFolder.empty() && temporaryBase == base && temporaryOwner == ::getpid() &&
        fs::is_directory(temporaryFolder, error))
        return temporaryFolder;

    if (!temporaryFolder.empty() && temporaryOwner == ::getpid()) fs::remove_all(temporaryFolder, error);
    std::string pattern = (fs::path(base) / ("disc-" + ProgramName() + "-XXXXXX")).string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern holds the created name
    // afterwards.
    if (!::mkdtemp(pattern.data()))  // mkdtemp makes it with mode 0700
        throw Exception("Cannot create a temporary folder in " + base);
    // The function-local static registers the exit handler once, on the first successful creation.
    static const bool registered = (std::atexit(RemoveTemporaryFolder), true);
    (void)registered;
    temporaryFolder = WithSlash(pattern);
    temporaryBase = base;
    temporaryOwner = ::getpid();
    return temporaryFolder;
}
