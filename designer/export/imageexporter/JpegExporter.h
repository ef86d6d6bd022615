// The JPEG writer, over libjpeg (the version 6 programming interface). It takes 32-bit pictures
// only; quality and progressive coding are its settings. Library failures come back as Error
// values: the library's fatal-error exit jumps back into the writer, which maps the library's
// message code (JpegExporter.cpp) and destroys the compressor.
#pragma once

#include "imageexporter/Exporter.h"

namespace ImageExporter {

class JpegExporter : public Exporter {
public:
    Error Write(const BITMAP& image, RowSource rowSource, void* userData) override;
    // The palette is of no use to a JPEG file; this is Write.
    Error WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                           void* userData) override;
    Error EnableAlphaTransparency() override;  // NotSupported
    Error SetBitsPerPixel(int depth) override;  // 8 only
    // Held to 0 to 100.
    Error SetQuality(int value);

    int quality = 75;
    bool progressive = false;
};

}  // namespace ImageExporter
