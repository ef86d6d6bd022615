// The native vector document format's fixed values: the signature, the tags the reader acts on
// itself, the layout of a record header and the built-in colours of colour references.
//
// A document is the 8-byte signature ("NEMB", then A3 A3 0D 0A) followed by records of a 32-bit
// tag, a 32-bit body size and the body, all little-endian. Nesting is expressed by the bodiless
// records Down (tag 1) and Up (tag 0). A record of tag 30 starts a raw-deflate section that ends
// with the header of a tag 31 record and is followed by a CRC-32 and length trailer.
#pragma once

#include <cstdint>
#include <optional>

namespace NembFormat {
constexpr std::uint32_t Signature1 = 0x424D454E;  // "NEMB"
constexpr std::uint32_t Signature2 = 0x0A0DA3A3;  // A3 A3 0D 0A
constexpr std::uint32_t HeaderSize = 8;
constexpr std::uint32_t TrailerSize = 8;
}  // namespace NembFormat

namespace NembTag {
constexpr std::uint32_t Up = 0;
constexpr std::uint32_t Down = 1;
constexpr std::uint32_t EndOfDocument = 3;
constexpr std::uint32_t AtomicTags = 10;
constexpr std::uint32_t EssentialTags = 11;
constexpr std::uint32_t StartCompression = 30;
constexpr std::uint32_t EndCompression = 31;
constexpr std::uint32_t Layer = 43;
constexpr std::uint32_t LayerDetails = 48;  // flags and name of the current layer
constexpr std::uint32_t LayerFlagTwo = 49;  // the current layer's flag byte becomes 2
constexpr std::uint32_t ColourDefinition = 50;
constexpr std::uint32_t ColourDefinition2 = 51;
constexpr std::uint32_t DibBitmap = 65;
constexpr std::uint32_t JpegBitmap = 67;
constexpr std::uint32_t PngBitmap = 68;
constexpr std::uint32_t JpegBitmapWithAlpha = 71;
constexpr std::uint32_t ViewRectangle = 80;
constexpr std::uint32_t PathFilled = 101;
constexpr std::uint32_t PathStroked = 102;
constexpr std::uint32_t PathFilledStroked = 103;
constexpr std::uint32_t Mould = 107;
constexpr std::uint32_t MouldEnvelope = 108;
constexpr std::uint32_t MouldPath = 110;
constexpr std::uint32_t RelativePath = 113;
constexpr std::uint32_t RelativePathFilled = 114;
constexpr std::uint32_t RelativePathStroked = 115;
constexpr std::uint32_t RelativePathFilledStroked = 116;
constexpr std::uint32_t SkipChildren = 3510;  // its child level is skipped
constexpr std::uint32_t FirstExtensionTag = 4000;
constexpr std::uint32_t MouldBounds = 4012;
constexpr std::uint32_t LayerValue = 4030;
constexpr std::uint32_t NoEffect = 4031;
}  // namespace NembTag

// The colour a colour reference names for the references that need no record: -1 no colour
// (0xFFFFFFFF), -2 to -10 the built-in colours; nothing for 0, positive references and those
// below -10.
std::optional<std::uint32_t> BuiltInColour(std::int32_t reference);
