// TFileSearch: mapping the file; see FileSearch.h.
#include "foundation/FileSearch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "win/Files.h"
#include "win/Paths.h"

TFileSearch::~TFileSearch()
{
    CloseFile();
}

void TFileSearch::CloseFile()
{
    if (view_) ::munmap(view_, viewSize_);
    view_ = nullptr;
    viewSize_ = 0;
    filename_.clear();
    SetBuffer(nullptr, 0);
}

void TFileSearch::SetFilename(const std::string& name)
{
    CloseFile();
    if (name.empty() || !FileExists(name)) return;

    const int file = ::open(ResolvePath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    // Offsets are 32-bit positive numbers, as the results are.
    constexpr std::int64_t Limit = std::int64_t{1} << 31;
    if (::fstat(file, &status) != 0 || status.st_size <= 0 || status.st_size >= Limit) {
        ::close(file);
        return;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The view keeps the file; its descriptor is not needed any more.
    ::close(file);
    if (view == MAP_FAILED) return;
    ::madvise(view, size, MADV_SEQUENTIAL);

    view_ = view;
    viewSize_ = size;
    SetBuffer(static_cast<const char*>(view), static_cast<int>(size));
    filename_ = name;
}
