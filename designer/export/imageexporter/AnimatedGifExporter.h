// The animated GIF writer: BeginAnimation writes the header (with the global palette and the loop
// extension), each Write or WriteWithPalette one frame with its control extension and a local
// colour table, and Close the trailer and the logical screen, which is only known by then.
// Frames of 8 bits that share the global palette are differenced against the picture shown so
// far (pixels that did not change become the transparent slot) and trimmed to the rectangle that
// still holds other pixels.
//
// Order of calls: construct, SetRastixContext, settings, Open, Prepare, Analyse of every frame and
// BuildPalette when a global palette is wanted, BeginAnimation, one frame call per frame, Close.
#pragma once

#include "imageexporter/GifExporter.h"

namespace ImageExporter {

class AnimatedGifExporter : public GifExporter {
public:
    Error Write(const BITMAP& image, RowSource rowSource, void* userData) override;
    Error WriteWithPalette(const BITMAP& image, const LOGPALETTE* palette, RowSource rowSource,
                           void* userData) override;
    // Stores the value as reserveTransparentSlot.
    Error SetFormatOption(int value) override;
    // A new file starts a new animation: BeginAnimation comes first again.
    Error Open(const std::string& path) override;
    Error Abort() override;
    // WriteFailure also when no file is open.
    Error Close() override;
    // The global palette (not owned; it must live until Close) or null.
    virtual Error BeginAnimation(const LOGPALETTE* palette);

    // -1 chooses per frame; 0 to 3 as the GIF format defines them.
    Error SetDisposal(int disposal);

    int playCount = 0;   // 0 loops for ever, 1 plays once, n plays n times
    WORD frameDelay = 10;  // hundredths of a second

private:
    struct Rectangle {
        int left, bottom, right, top;  // memory rows; right and top exclusive
    };
    Rectangle Trim(const BITMAP& frame, BYTE slot) const;
    void KeepPreviousFrame(const BITMAP& frame, int disposal, bool rowSource, ImageBuffer& owned);

    int disposal_ = -1;
    bool begun_ = false;
    bool firstFrame_ = true;
    const LOGPALETTE* globalPalette_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int screenDepth_ = 0;
    int largestTableField_ = 1;
    ImageBuffer previous_;  // the picture as shown so far, 8 bits, for differencing
};

}  // namespace ImageExporter
