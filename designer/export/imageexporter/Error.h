// The result of every operation of the image exporter. Inside the writers the same values are
// thrown, as the bare enumeration value, and caught again at the operation's boundary, so that a
// caller only ever sees a returned value.
#pragma once

namespace ImageExporter {

enum Error : int {
    Success = 0,
    LibraryFailure = 2,    // the image library failed, or an unexpected exception
    BadArgument = 3,       // wrong depth for the writer, a row source where none is allowed, no palette
    UnsupportedImage = 4,  // a source depth the writer cannot take, a palette larger than the depth allows
    FileNotOpen = 5,
    CannotOpenFile = 6,
    SettingsChanged = 7,   // the palette settings changed since Prepare
    OutOfMemory = 8,
    BadValue = 9,          // a setter was given a value outside its range
    WriteFailure = 10,     // a short write to the file
    TooManyColours = 11,   // more than 256 forced colours
    NotSupported = 12,     // an operation this writer does not have
};

}  // namespace ImageExporter
