// DRBmpRef: the base of the bitmaps embedded in a document (DIB, JPEG, PNG), which bitmap fills
// and bitmap objects refer to by record number. A bitmap source reads its body straight from the
// stream, step by step over as many calls as the data takes to arrive:
//   0  wait until the bitmap's name can be read (or the input is complete)
//   1  the name, UTF-16 up to a 0 unit, kept nowhere
//   2  ReadPalette, 3 ReadPaletteEntries (JPEG with a palette)
//   4, 5  ReadPixels, once per call
//   6  finished: whatever the body holds after the picture is passed over
// Every count and size read from the body is checked against the body bytes left before anything
// is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "docengine/Bitmap.h"
#include "docengine/DRecord.h"

class CCFile;

class DRBmpRef : public DRecord {
    CC_DECLARE_CLASS(DRBmpRef)

public:
    static constexpr std::size_t NameBufferSize = 256;

    bool IsBitmapSource() const override { return true; }
    bool ReadsIncrementally() const override { return true; }
    bool ReadIncrementally(CNembFile& reader, std::uint32_t tag, std::uint32_t size,
                           std::uint32_t recordNumber) override;
    bool MoreDataNeeded() const override { return bytesWanted != 0; }

    // The decoded picture; empty when there is none.
    const Bitmap& GetBitmap() const { return bitmap; }
    bool IsOk() const { return ok; }

protected:
    // Each step returns the bytes it wants before the next step runs, and moves `step` on.
    virtual std::size_t ReadPalette(CNembFile& reader);
    virtual std::size_t ReadPaletteEntries(CNembFile& reader);
    virtual std::size_t ReadPixels(CNembFile& reader);

    // Body bytes not read yet.
    std::size_t BodyLeft() const { return bodySize > consumed ? bodySize - consumed : 0; }
    // n bytes of the body from the stream; false when they are not there or not in the body.
    bool ReadBodyBytes(CNembFile& reader, void* buffer, std::size_t n);
    // True when n bytes can be read now, or when the input is complete (the reads then tell).
    bool CanRead(std::size_t n) const;
    std::size_t Fail();

    Bitmap bitmap;
    CCFile* stream = nullptr;
    std::uint32_t recordNumber = 0;
    std::size_t bytesWanted = 0;
    int step = 0;
    bool ok = true;
    std::size_t bodySize = 0;
    std::size_t consumed = 0;

private:
    bool ReadName(CNembFile& reader);
    bool PassOverRest(CNembFile& reader);

    bool started = false;
};

CC_DEFINE_CLASS(DRBmpRef, DRecord)
