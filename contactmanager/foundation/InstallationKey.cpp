// The key file of InstallationKey.h. A new key is written to a temporary file beside the target
// and linked to the key file's name, which fails when the name exists: two workstations making
// the workgroup at the same moment cannot overwrite each other's key, and no reader ever sees a
// half-written file.
#include "foundation/InstallationKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <sodium.h>

#include "foundation/Globals.h"
#include "rtl/Exceptions.h"
#include "win/Paths.h"

namespace {

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Writes the key to `temporary` and links it to `path`; 1 when made, 0 when `path` exists, -1
// with `error` set on failure. Where the file system has no hard links the key file is made in
// place, exclusively.
int PublishKey(const std::string& path, std::string& temporary, const unsigned char* key, int& error)
{
    const auto written = [&](FileDescriptor& file) {
        // The group through which the data path is shared reads the key too; nobody else.
        return ::fchmod(file.Get(), 0640) == 0 && WriteAll(file.Get(), key, InstallationKeySize) &&
               ::fsync(file.Get()) == 0 && ::close(file.Release()) == 0;
    };
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) {
        error = errno;
        return -1;
    }
    if (!written(file)) {
        error = errno;
        ::unlink(temporary.c_str());
        return -1;
    }
    const int linked = ::link(temporary.c_str(), path.c_str());
    error = errno;
    ::unlink(temporary.c_str());
    if (linked == 0) return 1;
    if (error == EEXIST) return 0;
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS) return -1;

    FileDescriptor direct(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (direct.Get() < 0) {
        error = errno;
        return error == EEXIST ? 0 : -1;
    }
    if (written(direct)) return 1;
    error = errno;
    ::unlink(path.c_str());
    return -1;
}

}  // namespace

std::string InstallationKeyFile(const std::string& dataPath) { return dataPath + InstallationKeyFileName; }

bool CreateInstallationKey(const std::string& dataPath)
{
    if (sodium_init() < 0) throw EFCreateError("The cryptography library cannot start");
    const std::string path = ResolvePath(InstallationKeyFile(dataPath), PathAccess::Write);
    if (::access(path.c_str(), F_OK) == 0) return false;

    unsigned char key[InstallationKeySize];
    randombytes_buf(key, sizeof key);
    std::string temporary = path + ".XXXXXX";
    int error = 0;
    const int result = PublishKey(path, temporary, key, error);
    sodium_memzero(key, sizeof key);
    if (result < 0) throw EFCreateError("Cannot make the workgroup key file " + path + ": " + std::strerror(error));
    return result > 0;
}

std::string InstallationKey()
{
    const std::string path = ResolvePath(InstallationKeyFile(DataPath));
    const auto refuse = [&](const std::string& why) -> std::string {
        throw EFOpenError("The Workgroup Key File " + path + " " + why +
                          "\r\rPlease Contact Your System Administrator");
    };
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return refuse(errno == ENOENT ? "Does Not Exist" : "Cannot Be Read");
    std::string key(InstallationKeySize + 1, '\0');
    std::size_t got = 0;
    while (got < key.size()) {
        const ssize_t n = ::read(file.Get(), key.data() + got, key.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse("Cannot Be Read");
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got != static_cast<std::size_t>(InstallationKeySize)) return refuse("Is Damaged");
    key.resize(got);
    return key;
}
