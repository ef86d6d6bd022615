// The built-in colours of colour references, packed 0x00BBGGRR (red in the low byte).
#include "docengine/NembDocumentFormat.h"

std::optional<std::uint32_t> BuiltInColour(std::int32_t reference)
{
    switch (reference) {
    case -1: return 0xFFFFFFFF;  // no colour
    case -2: return 0x000000;    // black
    case -3: return 0xFFFFFF;    // white
    case -4: return 0x0000FF;    // red
    case -5: return 0x00FF00;    // green
    case -6: return 0xFF0000;    // blue
    case -7: return 0xFFFF00;    // cyan
    case -8: return 0xFF00FF;    // magenta
    case -9: return 0x00FFFF;    // yellow
    case -10: return 0x000000;
    default: return std::nullopt;
    }
}
