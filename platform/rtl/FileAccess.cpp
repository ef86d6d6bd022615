// Reading and replacing whole files with POSIX calls, for TStrings::LoadFromFile and SaveToFile.
#include "rtl/FileAccess.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rtl/Exceptions.h"

namespace FileAccess {

namespace {

// Reads errno at the moment of the call, so it must run before any other system call that could
// change errno.
std::string Reason() { return std::strerror(errno); }

// Null until SetPathResolver installs one; while it is null, names are used as the caller gave
// them.
std::atomic<PathResolver> resolver{nullptr};

std::string Resolved(const std::string& fileName, bool forWriting)
{
    const PathResolver resolve = resolver.load();
    return resolve ? resolve(fileName, forWriting) : fileName;
}

// Closes the descriptor and, unless released, removes the half-written file.
class PendingFile {
public:
    PendingFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PendingFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Sets fd_ to -1 before closing, so the destructor never closes the descriptor a second time,
    // even when close fails.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // Called once the rename has succeeded, so the destructor does not delete the file that now
    // holds the new contents.
    void Release() { path_.clear(); }

private:
    int fd_;
    std::string path_;
};

}  // namespace

void SetPathResolver(PathResolver resolve) { resolver.store(resolve); }

std::string ReadAll(const std::string& fileName)
{
    const int fd = ::open(Resolved(fileName, false).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + Reason());
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as an error.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The message is taken before close, because close may overwrite errno.
            const std::string reason = Reason();
            ::close(fd);
            throw EFOpenError("Cannot read file \"" + fileName + "\". " + reason);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void WriteAll(const std::string& fileName, std::string_view bytes)
{
    const std::string path = Resolved(fileName, true);
    // Messages name the file as the caller knows it.
    const auto fail = [&](const std::string& reason) {
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
    };
    // Created with the usual mode of a new file (the umask applies); a replaced file's mode is kept.
    static std::atomic<unsigned> serial{0};
    std::string temporary;
    int fd = -1;
    // Each try uses a new name of the form "<path>.new-<pid>-<serial>". O_EXCL keeps the code from
    // opening a file that already exists, and EEXIST moves on to the next serial. Any other error
    // stops the loop after the first try.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) fail(Reason());
    // From here on, every failure path through fail throws, and the destructor then closes and
    // removes the temporary file.
    PendingFile pending(fd, temporary);
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) fail(Reason());
        written += static_cast<std::size_t>(put);
    }
    // The data is flushed to disk and the file closed before the rename, so the old file is only
    // replaced once the new one is complete.
    if (::fsync(fd) != 0 || !pending.Close()) fail(Reason());
    if (::rename(pending.path().c_str(), path.c_str()) != 0) fail(Reason());
    pending.Release();
}

}  // namespace FileAccess
