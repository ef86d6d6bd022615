// Fuzz target of the document reader: any bytes, fed whole and in pieces, must load without a
// crash, a leak or a hang, and both ways must read the same records. Built with clang's libFuzzer
// when DISC_FUZZ is on; otherwise FuzzReplay.cpp drives it over a corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DocumentFeeding.h"
#include "docengine/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const LoadOutcome whole = LoadWhole(bytes);
    // Piece sizes from the data itself, so that every input picks its own cuts.
    const std::uint32_t seed = size ? data[size / 2] * 131u + data[0] : 0;
    const LoadOutcome pieces = seed % 2 ? LoadBytewise(bytes) : LoadInRandomPieces(bytes, seed);
    if (whole.Succeeded() != pieces.Succeeded() || whole.records != pieces.records) {
        std::fprintf(stderr, "whole and pieces differ\n--- whole (%d)\n%s--- pieces (%d)\n%s", whole.finalResult,
                     whole.records.c_str(), pieces.finalResult, pieces.records.c_str());
        std::abort();
    }
    return 0;
}
