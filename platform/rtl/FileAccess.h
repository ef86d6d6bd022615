// The run-time library's own file access: string lists load and save through here, and nothing
// else in this layer touches the file system. File names go through the path resolver of the
// Windows layer when one is installed (below), and are used as given otherwise.
#pragma once

#include <string>
#include <string_view>

namespace FileAccess {

// The Windows layer, which sits above this one, installs its path resolution here when it is linked
// in, so that the system's Windows-form names ("Reports\Reports.Ini") reach the right file. The
// resolver gets the name as the caller wrote it and whether the file is to be written.
using PathResolver = std::string (*)(const std::string& fileName, bool forWriting);
void SetPathResolver(PathResolver resolver);

// The whole file; raises EFOpenError when it cannot be read.
std::string ReadAll(const std::string& fileName);
// Replaces the file with `bytes`: written to a new file beside it and renamed over it, so that a
// failure leaves the old file whole. Raises EFCreateError when it cannot be written.
void WriteAll(const std::string& fileName, std::string_view bytes);

}  // namespace FileAccess
