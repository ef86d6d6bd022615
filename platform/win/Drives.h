// Drive types, as the Windows call GetDriveType reports them, for the file system under a path.
// A "drive" is the mounted file system that holds the path: a removable one is a block device
// the kernel marks removable (memory sticks, card readers), a CD-ROM an optical drive, a remote
// one a network file system and a RAM disk a memory file system; everything else is fixed.
#pragma once

#include <string>

#include "win/WinTypes.h"

inline constexpr UINT DRIVE_UNKNOWN = 0;
inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;  // no such folder
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;
inline constexpr UINT DRIVE_RAMDISK = 6;

// The type of the drive that holds `rootPath` (a system path: "E:\", "/media/stick/").
UINT GetDriveType(const std::string& rootPath);
