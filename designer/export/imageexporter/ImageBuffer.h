// A bitmap that owns its pixels: the converted copies that the writers make of a 32-bit picture
// (PaletteSettings::AllocateImage) and the previous frame that the animated GIF writer keeps.
#pragma once

#include <memory>

#include "win/WinGdi.h"

namespace ImageExporter {

struct ImageBuffer {
    BITMAP bitmap;
    std::unique_ptr<BYTE[]> bits;

    explicit operator bool() const { return bits != nullptr; }
    void Release()
    {
        bits.reset();
        bitmap = BITMAP{};
    }
};

}  // namespace ImageExporter
