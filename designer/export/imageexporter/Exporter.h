// The base of every image writer of the exporter (GifExporter, AnimatedGifExporter, JpegExporter,
// PngExporter): the open output file, the palette settings, and the virtual operations in their
// fixed order. A writer is made for one file: construct, SetRastixContext, SetBitsPerPixel and the
// other settings, Open, one Write or WriteWithPalette, Close (or Abort after a failure), destroy.
//
// Images are BITMAP records with bottom-up rows. A row source, when given, is asked for each row
// by its memory row index instead of reading the image's bits.
//
// The output goes to a new file beside the target; Close puts it in the target's place only when
// every write succeeded, so a failed export leaves the user's file as it was. Abort, and a writer
// destroyed while its file is open, drop the new file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "imageexporter/Error.h"
#include "imageexporter/PaletteSettings.h"

namespace ImageExporter {

class OutputFile;

// The pixels of memory row `row` (0 is the bottom row of the picture).
using RowSource = const void* (*)(void* userData, int row);

class Exporter : public PaletteSettings {
public:
    Exporter();
    virtual ~Exporter();

    // CannotOpenFile when the file cannot be made. An open file is closed first.
    virtual Error Open(const std::string& path);
    // WriteFailure when the finished file cannot be put in place.
    virtual Error Close();
    virtual Error Abort();
    virtual Error Write(const BITMAP& image, RowSource rowSource, void* userData) = 0;
    virtual Error WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                                   void* userData) = 0;
    virtual Error EnableAlphaTransparency();
    // Only the animated GIF writer has an option here; the others answer NotSupported.
    virtual Error SetFormatOption(int value);
    virtual Error SetBitsPerPixel(int depth) = 0;

    bool IsOpen() const { return output_ != nullptr; }

protected:
    std::FILE* File() const;
    // Runs one writing operation: thrown Error values are returned, any other exception gives
    // LibraryFailure, and a failure marks the file as not to be kept.
    template <class Step>
    Error Run(Step&& step);
    // Throws WriteFailure on a short write.
    void WriteBytes(const void* bytes, std::size_t count) const;
    // Closes the file, keeping it when everything written succeeded.
    Error Finish();

private:
    std::unique_ptr<OutputFile> output_;
    bool written_ = false;
    bool failed_ = false;
};

template <class Step>
Error Exporter::Run(Step&& step)
{
    Error result;
    try {
        result = step();
    } catch (Error thrown) {
        result = thrown;
    } catch (...) {
        result = LibraryFailure;
    }
    (result == Success ? written_ : failed_) = true;
    return result;
}

}  // namespace ImageExporter
