// The file routines, each through the path helper.
#include "win/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "rtl/CaseFolding.h"
#include "rtl/DateTime.h"
#include "rtl/FileAccess.h"
#include "rtl/SysUtils.h"
#include "win/Paths.h"

namespace fs = std::filesystem;

namespace {

std::string ForReading(const std::string& name)
{
    return ResolvePath(name, PathAccess::Read);
}

std::string ForWriting(const std::string& name)
{
    return ResolvePath(name, PathAccess::Write);
}

TDateTime ModifiedAt(const struct stat& status)
{
    // Nanoseconds are cut down to whole milliseconds, not rounded: 123999999 ns gives 123 ms.
    return Clock::FromUnixTime(status.st_mtim.tv_sec, static_cast<int>(status.st_mtim.tv_nsec / 1000000));
}

int AttributesOf(std::string_view name, const struct stat& status)
{
    // Only the owner's write bit decides read-only, and a leading dot decides hidden; anything
    // that is neither a folder nor a regular file, such as a device, pipe or socket, is a system
    // file. faArchive is never set.
    int attributes = 0;
    if (S_ISDIR(status.st_mode)) attributes |= faDirectory;
    if (!(status.st_mode & S_IWUSR)) attributes |= faReadOnly;
    if (!name.empty() && name.front() == '.') attributes |= faHidden;
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) attributes |= faSysFile;
    return attributes;
}

// The moment a local TDateTime stands for, as the file system counts it.
timespec UnixTimeOf(TDateTime value)
{
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
    // The broken-down fields count months from zero and years from 1900, so month 1 becomes tm_mon
    // 0; tm_isdst -1 lets mktime decide whether daylight saving applies at that local time.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return timespec{std::mktime(&local), millisecond * 1000000L};
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Renames without replacing an existing target.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the check and the rename one step; EINVAL or ENOSYS mean the flag is
    // not supported here, and any other error is final.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the check and the rename are two steps there.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CopyBytes(int from, int to)
{
    // Copies in 64 KiB chunks until read returns 0; a read or write interrupted by a signal is
    // retried, and a short write carries on from where it stopped.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return false;
            done += put;
        }
    }
}

// The last name of a path as the caller wrote it.
std::string LastName(const std::string& path)
{
    return ExtractFileName(ExcludeTrailingBackslash(path));
}

}  // namespace

bool FileExists(const std::string& fileName)
{
    struct stat status {};
    return ::stat(ForReading(fileName).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool DirectoryExists(const std::string& folder)
{
    struct stat status {};
    return ::stat(ForReading(folder).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool DeleteFile(const std::string& fileName)
{
    const std::string path = ForWriting(fileName);
    struct stat status {};
    // lstat, not stat: a symbolic link to a folder is unlinked as a link, while a real folder is
    // refused with EISDIR before unlink is tried.
    if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName)
{
    const std::string from = ForReading(oldName);
    std::string to = ForWriting(newName);
    // A new name that differs only in case finds the file itself; it is renamed to the name as written.
    if (SameFile(from, to)) {
        // For example, renaming "reports.ini" to "REPORTS.INI" rebuilds the target as
        // "REPORTS.INI" in the resolved folder; an unchanged name needs no call at all.
        to = (fs::path(to).parent_path() / LastName(newName)).string();
        if (to == from) return true;
    }
    return RenameNoReplace(from, to);
}

bool CopyFile(const std::string& existingName, const std::string& newName, bool failIfExists)
{
    const std::string from = ForReading(existingName);
    const std::string to = ForWriting(newName);
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    struct stat status {};
    if (::fstat(source, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(source);
        errno = EISDIR;
        return false;
    }
    static std::atomic<unsigned> serial{0};
    // The temporary name beside the target carries the process id and a per-process atomic
    // counter, so concurrent copies in one process or several never share it; O_EXCL refuses a
    // leftover of that name.
    const std::string temporary = to + ".copy-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    const int target = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777);
    if (target < 0) {
        ::close(source);
        return false;
    }
    const timespec times[2] = {{0, UTIME_NOW}, status.st_mtim};
    // fsync before the rename means the target name only ever points at complete contents; a
    // failed close also fails the copy.
    bool ok = CopyBytes(source, target) && ::futimens(target, times) == 0 && ::fsync(target) == 0;
    ok = ::close(target) == 0 && ok;
    ::close(source);
    // With failIfExists an existing target makes the last step fail and is left untouched;
    // otherwise rename replaces it in one step.
    if (ok) ok = failIfExists ? RenameNoReplace(temporary, to) : ::rename(temporary.c_str(), to.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
    }
    return ok;
}

bool CreateDir(const std::string& folder)
{
    return ::mkdir(ForWriting(folder).c_str(), 0777) == 0;
}

bool ForceDirectories(const std::string& folder)
{
    if (folder.empty()) return false;
    const std::string path = ForWriting(folder);
    std::error_code error;
    // Errors are not reported here; success is judged by whether the path is a folder afterwards,
    // so an existing folder answers true and an existing file of that name false.
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool RemoveDir(const std::string& folder)
{
    return ::rmdir(ForWriting(folder).c_str()) == 0;
}

bool FileAge(const std::string& fileName, TDateTime& modified)
{
    struct stat status {};
    if (::stat(ForReading(fileName).c_str(), &status) != 0) return false;
    modified = ModifiedAt(status);
    return true;
}

bool FileSetDate(const std::string& fileName, TDateTime modified)
{
    const timespec times[2] = {{0, UTIME_OMIT}, UnixTimeOf(modified)};
    return ::utimensat(AT_FDCWD, ForReading(fileName).c_str(), times, 0) == 0;
}

std::int64_t FileSize(const std::string& fileName)
{
    struct stat status {};
    if (::stat(ForReading(fileName).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return -1;
    return status.st_size;
}

int FileGetAttr(const std::string& fileName)
{
    const std::string path = ForReading(fileName);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return -1;
    return AttributesOf(LastName(path), status);
}

bool FileSetAttr(const std::string& fileName, int attributes)
{
    const std::string path = ForReading(fileName);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    // Read-only clears the write bits of owner, group and others; clearing it gives back only the
    // owner's. Other attribute bits are not looked at, and the file-type bits are masked off
    // before chmod.
    const mode_t mode = (attributes & faReadOnly) ? status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)
                                                  : status.st_mode | S_IWUSR;
    return ::chmod(path.c_str(), mode & 07777) == 0;
}

bool MatchesMask(std::string_view name, std::string_view mask)
{
    if (mask == "*.*" || mask == "*") return true;
    // Both sides are folded to lower case one code point at a time, so matching ignores case
    // beyond ASCII too.
    const auto codePoints = [](std::string_view text) {
        std::u32string out;
        for (std::size_t i = 0; i < text.size();) out += CaseFolding::ToLower(CaseFolding::NextCodePoint(text, i));
        return out;
    };
    const std::u32string text = codePoints(name), pattern = codePoints(mask);
    // The classic wildcard walk: remember the last '*' and where it started to match, and let it
    // take one more character whenever the rest fails.
    std::size_t t = 0, p = 0, star = std::u32string::npos, resume = 0;
    // Trace of "ab.rtm" against "*.r?m": '*' is noted with resume 0; '.' fails on 'a' and then on
    // 'b', each retry moving resume on by one, until '.', 'r', '?' and 'm' match and the pattern
    // is used up.
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
            ++t, ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            resume = t;
        } else if (star != std::u32string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

std::vector<TSearchRec> FindFiles(const std::string& pattern, int attributes)
{
    // Splits at the last '\' or '/'; the folder part keeps its separator, and a pattern with
    // neither passes an empty folder part and uses the whole pattern as the mask.
    const std::size_t separator = pattern.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : pattern.substr(0, separator + 1);
    const std::string mask = separator == std::string::npos ? pattern : pattern.substr(separator + 1);
    // Only these three bits filter: an entry is kept only when every one of them it carries is
    // asked for. A hidden folder such as ".git" has faDirectory and faHidden, so asking for
    // faDirectory alone drops it; faReadOnly never excludes anything.
    const int special = faHidden | faSysFile | faDirectory;

    std::vector<TSearchRec> found;
    std::vector<std::string> earlier;  // the names of the layers listed so far hide the same names
    const auto hiddenByEarlier = [&](const std::string& name) {
        return std::any_of(earlier.begin(), earlier.end(), [&](const std::string& other) {
            return CaseFolding::CompareIgnoringCase(other, name) == 0;
        });
    };
    // Layers are walked in the order ResolveFolderLayers gives them; a name in an earlier layer
    // hides any name in a later one that equals it ignoring case.
    for (const std::string& layer : ResolveFolderLayers(folder)) {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(layer.c_str())) {
            while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
            ::closedir(dir);
        }
        for (const std::string& name : names) {
            if (name == "." || name == ".." || !MatchesMask(name, mask) || hiddenByEarlier(name)) continue;
            struct stat status {};
            if (::stat((fs::path(layer) / name).c_str(), &status) != 0) continue;
            TSearchRec entry{name, S_ISDIR(status.st_mode) ? 0 : status.st_size, AttributesOf(name, status),
                             ModifiedAt(status)};
            if ((entry.Attr & special & ~attributes) == 0) found.push_back(std::move(entry));
        }
        // Every name of this layer is recorded, including those the mask or the attributes left
        // out, so they still hide the same names in later layers.
        earlier.insert(earlier.end(), names.begin(), names.end());
    }
    std::sort(found.begin(), found.end(), [](const TSearchRec& a, const TSearchRec& b) {
        const int order = CaseFolding::CompareIgnoringCase(a.Name, b.Name);
        // Case-insensitive order comes first, then byte order between names that are equal
        // ignoring case, so "A" sorts before "a" and the order is fully determined.
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    return found;
}

std::FILE* OpenFileDenyingWrites(const std::string& fileName, const char* mode)
{
    const std::string_view kind(mode ? mode : "");
    // Only a read mode is taken: it must start with 'r' and have no '+'. The 'b' of "rb" makes no
    // difference, because the stream is opened with "r".
    if (kind.empty() || kind.front() != 'r' || kind.find('+') != std::string_view::npos) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = ::open(ForReading(fileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return nullptr;
    }
    // A read lease is refused while the file is open for writing anywhere; taking one and handing it
    // back at once asks exactly that. File systems that grant no leases, and files of other owners,
    // cannot be asked and are opened.
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    } else if (errno == EAGAIN) {
        ::close(fd);
        errno = ETXTBSY;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "r");
    if (!stream) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

std::string ReadFileBytes(const std::string& fileName)
{
    return FileAccess::ReadAll(fileName);
}

void WriteFileBytes(const std::string& fileName, std::string_view bytes)
{
    FileAccess::WriteAll(fileName, bytes);
}
