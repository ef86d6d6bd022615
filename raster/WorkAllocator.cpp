/*
 * Passes the requested size to the host's allocate callback, failing first when either callback is
 * missing.
 */
#include "raster/WorkAllocator.h"

#include "raster/RasterFailure.h"

void* WorkAllocator::Allocate(std::uint32_t size) const
{
    if (!HasHandlers()) RasterFail(RastixErrorNoAllocator);
    void* block = allocate_(size);
    if (!block) RasterFail(RastixErrorNoMemory);
    return block;
}
