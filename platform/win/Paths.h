// The path helper: every file routine of the platform layers turns the system's path into a real
// one here, at the file-system boundary. The system builds Windows-form paths by concatenation
// ("Reports\Reports.Ini", "C:\Data\", a trailing backslash on folders, mixed case); what the file
// system gets is an ordinary Linux path:
// - backslashes become slashes;
// - each name is matched exactly first and, when no entry of that exact name exists, without
//   regard to case against what the folder holds; from the first name that matches nothing on,
//   the rest stays as written;
// - a drive letter "X:" stands for a folder: $DISC_DRIVE_X, else a folder per drive under the
//   user's data folder ($XDG_DATA_HOME/disc/drives/x/, made on first use);
// - inside the program folder the user folder overlays it (Folders.h): a read finds the user's
//   copy first and the shipped file otherwise, a write goes to the user's copy, with the folders on
//   the way made in the user folder when the program folder has them.
// Linux paths pass through unchanged when they exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PathAccess { Read, Write };

std::string ResolvePath(std::string_view path, PathAccess access = PathAccess::Read);

// The real folders that together show a folder, to be listed in this order (a name in an earlier
// one hides the same name in a later one): the user's copy and the program folder's for a folder
// inside the program folder, else the one folder. Only folders that exist are given.
std::vector<std::string> ResolveFolderLayers(std::string_view folder);

// The folder that a drive letter stands for, with a trailing slash.
std::string DriveFolder(char letter);
