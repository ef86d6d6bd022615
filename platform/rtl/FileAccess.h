// The run-time library's own file access: string lists load and save through here, and nothing
// else in this layer touches the file system. File names are used as given; this is the one place
// where the path resolution of the Windows layer gets wired in.
#pragma once

#include <string>
#include <string_view>

namespace FileAccess {

// The whole file; raises EFOpenError when it cannot be read.
std::string ReadAll(const std::string& fileName);
// Replaces the file with `bytes`: written to a new file beside it and renamed over it, so that a
// failure leaves the old file whole. Raises EFCreateError when it cannot be written.
void WriteAll(const std::string& fileName, std::string_view bytes);

}  // namespace FileAccess
