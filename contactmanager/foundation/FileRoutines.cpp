// Folders and files; see FileRoutines.h.
#include "foundation/FileRoutines.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "foundation/Globals.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "win/Files.h"
#include "win/Folders.h"
#include "win/Paths.h"

namespace {

// Every CopyFileData read takes a chunk of this size, so the copy moves in blocks of 8192 bytes.
constexpr std::size_t BlockSize = 8192;

// Turns an errno value into EInOutError carrying the system's message text; every failing system
// call in this file reports through it, so callers see one exception class.
[[noreturn]] void RaiseInOutError(int error)
{
    throw EInOutError(std::strerror(error));
}

// Whether the folder is the root of its file system: it lies on another device than the folder
// above it, or is its own parent.
bool IsMountPoint(const std::string& folder)
{
    struct stat self {}, parent {};
    // If either stat fails, this raises. Different st_dev values catch a folder with another file
    // system mounted on it; equal inodes catch "/", whose ".." is itself.
    if (::stat(folder.c_str(), &self) != 0 || ::stat((folder + "/..").c_str(), &parent) != 0) RaiseInOutError(errno);
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

// Gives the owner back the right to change the folder, so that its entries can be removed.
void MakeWritable(const std::string& path, const struct stat& status)
{
    // chmod runs only when the owner's write bit is missing, and it keeps the other permission
    // bits (07777 strips the file type). Without write permission on the folder, unlinking its
    // entries or removing its sub-folders fails.
    if ((status.st_mode & S_IWUSR) == 0 && ::chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR) != 0)
        RaiseInOutError(errno);
}

// Removes every entry below the folder, depth first, but keeps the folder itself. lstat means a
// link to a folder is unlinked, not descended into. The first failure raises and stops the walk,
// leaving the remaining entries in place.
void DeleteContents(const std::string& folder)
{
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) RaiseInOutError(errno);
    while (true) {
        // readdir returns null both at the end of the listing and on an error; only this errno
        // reset tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (!entry) {
            if (errno != 0) RaiseInOutError(errno);
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) RaiseInOutError(errno);
        if (S_ISDIR(status.st_mode)) {
            // A sub-folder is made writable before its contents go, then removed once it is empty.
            MakeWritable(path, status);
            DeleteContents(path);
            if (::rmdir(path.c_str()) != 0) RaiseInOutError(errno);
        } else if (::unlink(path.c_str()) != 0) {
            RaiseInOutError(errno);
        }
    }
}

}  // namespace

std::string GetAppPath()
{
    // Refreshes the global AppPath on every call, so the global always holds the value last
    // returned.
    AppPath = ProgramFolder();
    return AppPath;
}

std::string AddBackslash(const std::string& path)
{
    return IncludeTrailingBackslash(path);
}

bool EnsureFolder(const std::string& path)
{
    return ForceDirectories(path);
}

void MakeFolder(const std::string& path)
{
    // An empty path is reported as a missing entry instead of being handed to create_directories.
    if (path.empty()) RaiseInOutError(ENOENT);
    const std::string folder = ResolvePath(path, PathAccess::Write);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports no error when the path already exists as a plain file, so the
    // path is checked as a folder afterwards. A file in its place gives not_a_directory.
    if (!error && !std::filesystem::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    if (error) throw EInOutError(error.message());
}

bool CopyFileData(const std::string& source, const std::string& target)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(OpenFileDenyingWrites(source, "rb"), std::fclose);
    if (!in) return false;

    // The target is made absolute so the partial file lies in the same folder, and the final
    // rename replaces the target within one file system.
    const std::string to = std::filesystem::absolute(ResolvePath(target, PathAccess::Write)).string();
    static std::atomic<unsigned> serial{0};
    // The process id plus a per-process counter keep the partial names of concurrent copies apart.
    // O_EXCL refuses any name that already exists.
    const std::string partial = to + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    const int out = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) throw EFCreateError("Cannot create file \"" + target + "\". " + std::strerror(errno));

    std::array<char, BlockSize> block;
    bool readFailed = false;
    int writeError = 0;
    while (true) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in.get());
        // write may take fewer bytes than asked or be interrupted. The inner loop resends the
        // rest, retries on EINTR and stops at the first other error.
        for (std::size_t done = 0; done < got && writeError == 0;) {
            const ssize_t put = ::write(out, block.data() + done, got - done);
            if (put < 0) {
                if (errno != EINTR) writeError = errno;
            } else {
                done += static_cast<std::size_t>(put);
            }
        }
        if (writeError != 0) break;
        // A short read ends the loop; ferror tells a read error apart from the end of the file.
        if (got < block.size()) {
            readFailed = std::ferror(in.get()) != 0;
            break;
        }
    }
    // fsync and close come before the rename, so the target is replaced only by data that reached
    // the disk. A close error counts only when nothing failed earlier.
    if (writeError == 0 && !readFailed && ::fsync(out) != 0) writeError = errno;
    if (::close(out) != 0 && writeError == 0 && !readFailed) writeError = errno;
    if (writeError == 0 && !readFailed && ::rename(partial.c_str(), to.c_str()) != 0) writeError = errno;
    // On any failure the partial file is removed. A read failure returns false, while a write
    // failure raises EFCreateError.
    if (writeError != 0 || readFailed) {
        ::unlink(partial.c_str());
        if (readFailed) return false;
        throw EFCreateError("Cannot write file \"" + target + "\". " + std::strerror(writeError));
    }
    return true;
}

void ListFiles(const std::string& folder, const std::string& extension, TStrings* list)
{
    list->Clear();
    // The pattern is folder + "*." + extension; for example "C:\Docs\" and "pdf" give
    // "C:\Docs\*.pdf". Each found name is prefixed with the folder again.
    for (const TSearchRec& found : FindFiles(folder + "*." + extension, faAnyFile)) list->Add(folder + found.Name);
}

void DeleteFolderTree(const std::string& path)
{
    if (!DirectoryExists(path)) return;
    // Inside the program folder only the user's own copy can go; the shipped files stay.
    std::string folder = ResolvePath(path, PathAccess::Write);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        // A folder that vanished between the existence check and lstat counts as already deleted.
        if (errno == ENOENT) return;
        RaiseInOutError(errno);
    }
    // A link that stands for the folder goes itself; what it points to is not this tree.
    if (S_ISLNK(status.st_mode)) {
        if (::unlink(folder.c_str()) != 0) RaiseInOutError(errno);
        return;
    }
    // The mount-point test is made before anything is deleted, while the folder still exists. A
    // root then keeps itself and only its contents go.
    const bool driveRoot = IsMountPoint(folder);
    MakeWritable(folder, status);
    DeleteContents(folder);
    if (!driveRoot && ::rmdir(folder.c_str()) != 0) RaiseInOutError(errno);
}

std::string GetTempFolder()
{
    return TempFolder();
}
