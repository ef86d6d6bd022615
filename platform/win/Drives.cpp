// GetDriveType of Drives.h: the kernel's view of the device under a path. The block device is
// found through /sys/dev/block/<major>:<minor>; a partition's own entry has no "removable" file,
// so the disk it belongs to (its parent folder in sysfs) is asked. File systems without a block
// device are told apart by their magic number.
#include "win/Drives.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>

#include "win/Paths.h"

namespace fs = std::filesystem;

namespace {

// The magic numbers of statfs(2) for the file systems that are not fixed disks.
constexpr long NfsMagic = 0x6969;
constexpr long SmbMagic = 0x517b;
constexpr long Smb2Magic = static_cast<long>(0xfe534d42);
constexpr long CifsMagic = static_cast<long>(0xff534d42);
constexpr long FuseMagic = 0x65735546;  // sshfs and other user-space file systems
constexpr long TmpfsMagic = 0x01021994;
constexpr long RamfsMagic = static_cast<long>(0x858458f6);
constexpr long IsoMagic = 0x9660;
constexpr long UdfMagic = 0x15013346;

bool Removable(const fs::path& blockDevice)
{
    for (const fs::path& folder : {blockDevice, blockDevice.parent_path()}) {
        std::ifstream flag(folder / "removable");
        char value = '0';
        if (flag >> value) return value == '1';
    }
    return false;
}

}  // namespace

UINT GetDriveType(const std::string& rootPath)
{
    const std::string path = ResolvePath(rootPath);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return DRIVE_NO_ROOT_DIR;
    struct statfs system {};
    if (::statfs(path.c_str(), &system) != 0) return DRIVE_UNKNOWN;
    switch (static_cast<long>(system.f_type)) {
    case NfsMagic:
    case SmbMagic:
    case Smb2Magic:
    case CifsMagic:
    case FuseMagic: return DRIVE_REMOTE;
    case TmpfsMagic:
    case RamfsMagic: return DRIVE_RAMDISK;
    case IsoMagic:
    case UdfMagic: return DRIVE_CDROM;
    default: break;
    }
    std::error_code error;
    const fs::path device = fs::canonical(
        "/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" + std::to_string(minor(status.st_dev)), error);
    if (!error && Removable(device)) return device.filename().string().starts_with("sr") ? DRIVE_CDROM : DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}
