// Fuzz target of the GIF importer: any bytes as a GIF file, through GetDetails and, for pictures
// of a size worth decoding, Decode into a bitmap of exactly the size reported, so that the address
// sanitizer sees every write outside it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../GifImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file) return 0;
    GifImporter importer(file);
    UINT width = 0, height = 0, depth = 0;
    if (FAILED(importer.GetDetails(width, height, depth))) return 0;
    if (std::uint64_t{width} * height > 4u << 20) return 0;
    std::vector<BYTE> bitmap(std::size_t{width} * height * 4);
    importer.Decode(bitmap.data());
    return 0;
}
