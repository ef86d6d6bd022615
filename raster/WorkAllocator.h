// The host's allocate and release callbacks, through which every work buffer of the rasteriser comes
// and goes (the library allocates nothing on its own). An allocation fails with
// RastixErrorNoAllocator while either callback is missing, so that whatever is allocated can always be
// given back, and with RastixErrorNoMemory when the host returns null.
#pragma once

#include <cstdint>

#include "raster/RastixTypes.h"

class WorkAllocator {
public:
    void SetHandlers(RastixAllocate allocate, RastixRelease release)
    {
        allocate_ = allocate;
        release_ = release;
    }
    bool HasHandlers() const { return allocate_ && release_; }
    bool CanRelease() const { return release_ != nullptr; }

    // Throws RasterFailure on a missing callback or a null result.
    void* Allocate(std::uint32_t size) const;
    // Releasing null does nothing; without a release callback the block is left (never thrown, since
    // releases run on the failure path too).
    void Release(void* block) const
    {
        if (block && release_) release_(block);
    }

private:
    RastixAllocate allocate_ = nullptr;
    RastixRelease release_ = nullptr;
};
