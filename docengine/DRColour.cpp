// Reading a colour definition: three bytes red, green, blue.
#include "docengine/DRColour.h"

#include "docengine/CNembFileRecord.h"

bool DRColour::ReadBody(CNembFileRecord& record, std::uint32_t, Document&)
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    if (!record.ReadByte(red) || !record.ReadByte(green) || !record.ReadByte(blue)) return false;
    colour = red | green << 8 | static_cast<std::uint32_t>(blue) << 16;
    return true;
}
