// JPEG files for the importer's tests, written by libjpeg, and libjpeg's own decoding of them to
// compare with.
#pragma once

#include <string>
#include <vector>

#include "win/WinTypes.h"

enum class JpegKind { Colour, Grey, Cmyk, RgbCoded, Progressive };

// A picture of smooth gradients and a few hard edges, `width` x `height`, in the kind's colour space.
std::string WriteJpeg(JpegKind kind, int width, int height);

// The picture as libjpeg decodes it by itself: three bytes a pixel (red, green, blue) for colour,
// one for grey; rows top first.
std::vector<BYTE> DecodeWithLibjpeg(const std::string& jpeg, bool grey);
