// The file routines of the run time, for the system's code and the layers above this one. Every
// name goes through the path helper (Paths.h) first, so a Windows-form path ("C:\Data\Reports\",
// "Reports.Ini" for "reports.ini") reaches the right file. The routines answer false (or -1) when
// they fail and leave errno set; the whole-file ones raise EFOpenError and EFCreateError, as the
// run time's streams do.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Clock.h"

bool FileExists(const std::string& fileName);  // a file, not a folder
bool DirectoryExists(const std::string& folder);
bool DeleteFile(const std::string& fileName);
// Fails when `newName` exists already, as on Windows, instead of replacing it.
bool RenameFile(const std::string& oldName, const std::string& newName);
// Copies the bytes and the modification time; the copy is written beside the target and renamed
// over it when complete. With `failIfExists` an existing target is left and false answered.
bool CopyFile(const std::string& existingName, const std::string& newName, bool failIfExists);
bool CreateDir(const std::string& folder);
// Creates the folder and every missing folder on the way; true when it exists afterwards.
bool ForceDirectories(const std::string& folder);
bool RemoveDir(const std::string& folder);  // an empty folder

// The last modification, in local time.
bool FileAge(const std::string& fileName, TDateTime& modified);
bool FileSetDate(const std::string& fileName, TDateTime modified);
std::int64_t FileSize(const std::string& fileName);  // -1 when there is no such file

// Attributes as the run time knows them. A file is read-only when its owner may not write it,
// hidden when its name starts with a dot.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;
int FileGetAttr(const std::string& fileName);  // -1 when there is no such entry
// Only faReadOnly changes anything: it takes away or gives back the write permissions.
bool FileSetAttr(const std::string& fileName, int attributes);

struct TSearchRec {
    std::string Name;  // the name in the folder, without the folder
    std::int64_t Size = 0;
    int Attr = 0;
    TDateTime Time = 0;  // the last modification, in local time
};
// The entries of a folder whose names match the last part of `pattern`, a Windows wildcard mask
// ("C:\Data\Reports\*.rtm", "Email\msg*.mvm"): '*' any run of characters, '?' one character,
// without regard to case; "*.*" matches every name. Folders are included only when `attributes`
// holds faDirectory, never "." and "..". Sorted by name without regard to case; inside the program
// folder the user folder's entries come with it (Paths.h).
std::vector<TSearchRec> FindFiles(const std::string& pattern, int attributes = faAnyFile);
bool MatchesMask(std::string_view name, std::string_view mask);

// A C stream opened for reading ("r" or "rb") as the C run time's _fsopen with _SH_DENYWR opens it:
// it fails with ETXTBSY while any process, this one included, has the file open for writing. Linux
// has no share modes that would keep a later writer out; the platform's writers replace a file by
// renaming a new one over it, so an open stream keeps reading the file as it was opened.
std::FILE* OpenFileDenyingWrites(const std::string& fileName, const char* mode);

// Whole files. The write replaces the file only once the new contents are complete on disk.
std::string ReadFileBytes(const std::string& fileName);
void WriteFileBytes(const std::string& fileName, std::string_view bytes);
