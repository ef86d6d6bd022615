#include "RastixTestHost.h"

#include <mutex>

namespace {

std::recursive_mutex lock;
int live = 0;
RastixTestHost* current = nullptr;

}  // namespace

RastixTestHost::RastixTestHost()
{
    std::lock_guard guard(lock);
    ++live;
}

RastixTestHost::~RastixTestHost()
{
    std::lock_guard guard(lock);
    if (live > 0) --live;
    if (live == 0) RastixTerminate();
    if (current == this) current = nullptr;
}

bool RastixTestHost::Init()
{
    std::lock_guard guard(lock);
    if (!MakeCurrent()) return false;
    RastixGetVersion();
    return true;  // the test fixture installed the allocator callbacks
}

bool RastixTestHost::MakeCurrent()
{
    std::lock_guard guard(lock);
    if (current && current != this) {
        const auto size = static_cast<std::size_t>(RastixGetContextSize());
        if (current->saved_.size() != size) current->saved_.assign(size, 0);
        if (RastixSaveContext(current->saved_.data()) != 0) return false;
        // A context without a buffer keeps whatever state is loaded: a new region starts from the
        // previous owner's.
        if (!saved_.empty() && RastixRestoreContext(saved_.data()) != 0) return false;
    }
    current = this;
    return true;
}

bool RastixTestHost::SetTargetDib(int width, int height, int bits, void* pixels, std::uint32_t mode, bool alpha)
{
    std::lock_guard guard(lock);
    if (!MakeCurrent()) return false;
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biCompression = alpha && bits == 32 ? 0x80000001u : 0;
    header.biXPelsPerMeter = header.biYPelsPerMeter = 1000;
    const bool ok = RastixSetTargetDib(&header, pixels, mode) == 0;
    RastixClearChangedRect();
    return ok;
}

bool RastixTestHost::SetMatrix(const RastixMatrix& matrix)
{
    std::lock_guard guard(lock);
    return MakeCurrent() && RastixSetMatrix(&matrix) == 0;
}

bool RastixTestHost::SetAntialias(int flag)
{
    std::lock_guard guard(lock);
    return MakeCurrent() && RastixSetAntialias(flag) == 0;
}

bool RastixTestHost::SetColour(RastixColour colour, std::uint32_t transparency)
{
    std::lock_guard guard(lock);
    return MakeCurrent() && RastixSetColour(colour, transparency) == 0;
}

bool RastixTestHost::FillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                              std::uint32_t rule)
{
    std::lock_guard guard(lock);
    return MakeCurrent() && RastixFillPath(points, verbs, count, rule) == 0;
}

int RastixTestHost::TestFillPath(const RastixPoint* points, const std::uint8_t* verbs, std::int32_t count,
                                 std::uint32_t rule)
{
    std::lock_guard guard(lock);
    return MakeCurrent() ? RastixTestFillPath(points, verbs, count, rule) : 0;
}

bool RastixTestHost::GetChangedRect(RastixRect* rect)
{
    std::lock_guard guard(lock);
    return MakeCurrent() && RastixGetChangedRect(rect) == 0;
}
