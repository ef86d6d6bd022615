// JpegImporter: the importer of JPEG files ("jpg", "jpeg", and the designer's gallery previews
// "njt") through the IJG library's version 6 interface. GetDetails reads the header and gives the
// size; Decode decodes the whole picture at full size. Colour (YCbCr) pictures give blue, green,
// red and 0; greyscale ones the grey three times and 255; other colour spaces (RGB-coded, CMYK,
// YCCK) are refused, as the library the module was built on refused them.
//
// A fatal error of the library ends only the current call, with E_FAIL: the library's error exit
// jumps back to the call (the library's own error path; nothing unwinds through its C frames),
// where the decompression object is destroyed. The library's messages are never shown.
#pragma once

#include <memory>

#include "FileImporter.h"

class JpegImporter : public FileImporter {
public:
    explicit JpegImporter(std::FILE* file);
    ~JpegImporter() override;

    HRESULT GetDetails(UINT& width, UINT& height, UINT& depth) override;
    HRESULT Decode(BYTE* bitmap) override;

private:
    struct Decompression;
    std::unique_ptr<Decompression> decompression_;
};
