// The step machine that bitmap sources share.
#include "docengine/DRBmpRef.h"

#include <algorithm>

#include "docengine/CCFile.h"
#include "docengine/CNembFile.h"

namespace {

// The name is at most NameBufferSize code units of two bytes.
constexpr std::size_t NameBytes = 2 * DRBmpRef::NameBufferSize;
constexpr std::size_t PassOverPiece = 4096;

}  // namespace

bool DRBmpRef::CanRead(std::size_t n) const
{
    return stream->Readable(n) >= n || stream->IsInputComplete();
}

bool DRBmpRef::ReadBodyBytes(CNembFile& reader, void* buffer, std::size_t n)
{
    if (n > BodyLeft()) return false;
    if (!reader.ReadStreamBytes(buffer, n)) return false;
    consumed += n;
    return true;
}

std::size_t DRBmpRef::Fail()
{
    bitmap.Clear();
    ok = false;
    return 0;
}

bool DRBmpRef::ReadIncrementally(CNembFile& reader, std::uint32_t, std::uint32_t size, std::uint32_t number)
{
    if (!started) {
        started = true;
        bodySize = size;
        stream = reader.GetStream();
        recordNumber = number;
    }
    bytesWanted = 1;
    while (ok) {
        std::size_t wanted = 0;
        switch (step) {
        case 0:
            // A small bitmap near the end of the data is read with what there is once no more
            // input can come; it never waits for bytes beyond its own body.
            wanted = std::min(NameBytes, BodyLeft());
            if (!CanRead(wanted)) {
                bytesWanted = wanted - stream->Readable(wanted);
                return ok;
            }
            step = 1;
            continue;
        case 1:
            if (!ReadName(reader)) return ok = false;
            step = 2;
            wanted = 1;
            break;
        case 2: wanted = ReadPalette(reader); break;
        case 3: wanted = ReadPaletteEntries(reader); break;
        case 4:
            step = 5;
            [[fallthrough]];
        case 5:
            bytesWanted = ReadPixels(reader);
            if (step != 6 || !ok) return ok;
            continue;
        default:
            if (!PassOverRest(reader)) return ok;
            bytesWanted = 0;
            return ok;
        }
        if (!ok) return false;
        wanted = std::min(wanted, BodyLeft());
        if (!CanRead(wanted)) {
            bytesWanted = wanted - stream->Readable(wanted);
            return ok;
        }
    }
    return ok;
}

bool DRBmpRef::ReadName(CNembFile& reader)
{
    for (std::size_t units = 0; units < NameBufferSize; ++units) {
        std::uint8_t unit[2];
        if (!ReadBodyBytes(reader, unit, 2)) return false;
        if (unit[0] == 0 && unit[1] == 0) return true;
    }
    return false;
}

bool DRBmpRef::PassOverRest(CNembFile& reader)
{
    std::uint8_t piece[PassOverPiece];
    while (BodyLeft() > 0) {
        const std::size_t n = stream->Readable(std::min(BodyLeft(), PassOverPiece));
        if (n == 0) {
            if (stream->IsInputComplete()) {
                Fail();
                return false;
            }
            bytesWanted = std::min(BodyLeft(), PassOverPiece);
            return false;
        }
        if (!ReadBodyBytes(reader, piece, n)) {
            Fail();
            return false;
        }
    }
    return true;
}

std::size_t DRBmpRef::ReadPalette(CNembFile&)
{
    step = 4;
    return 1;
}

std::size_t DRBmpRef::ReadPaletteEntries(CNembFile&)
{
    step = 4;
    return 1;
}

std::size_t DRBmpRef::ReadPixels(CNembFile&)
{
    // Decoding the picture is the derived class's; without a decoder its data is passed over.
    step = 6;
    return 0;
}
