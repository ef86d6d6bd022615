// A file written beside its target and renamed over it when complete (see OutputFile.h).
#include "imageexporter/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "win/Paths.h"

namespace ImageExporter {

OutputFile::OutputFile(std::FILE* stream, std::string temporary, std::string target)
    : stream_(stream), temporary_(std::move(temporary)), target_(std::move(target))
{
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path)
{
    const std::string target = ResolvePath(path, PathAccess::Write);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // An existing folder, or an existing file this process may not write, gives null. For a folder
    // errno is set to EISDIR; otherwise it is left as access set it.
    if (exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        if (S_ISDIR(existing.st_mode)) errno = EISDIR;
        return nullptr;
    }
    // Shared by every Create in the process, so names of the form target.part-<pid>-<n> differ
    // between calls and threads.
    static std::atomic<unsigned> serial{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        // O_EXCL never opens an existing file. A name already taken (EEXIST) moves on to the next
        // serial, up to 100 times; any other error stops at once.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return nullptr;
    // A replaced file keeps its mode; a new one gets the usual mode of a new file.
    if (exists) ::fchmod(fd, existing.st_mode & 07777);
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        // errno is saved so that the close and unlink do not replace the fdopen failure the caller
        // sees.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile(stream, std::move(temporary), target));
}

OutputFile::~OutputFile()
{
    if (stream_) std::fclose(stream_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool OutputFile::Commit()
{
    // The data is flushed and synced before the rename, so the target is replaced only by a
    // complete file.
    bool ok = std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
    // fclose runs even when the sync failed; stream_ is set to null so the destructor does not
    // close it again.
    ok = std::fclose(std::exchange(stream_, nullptr)) == 0 && ok;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
        // Clearing the name keeps the destructor from unlinking the renamed file; on failure the
        // destructor removes the temporary file.
        temporary_.clear();
        return true;
    }
    return false;
}

}  // namespace ImageExporter
