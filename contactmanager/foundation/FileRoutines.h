// The folder and file routines that several Marnova forms share: the program folder, trailing
// backslashes, making folders, copying a file block by block, listing the files of a kind and
// deleting a folder tree, and the private folder for temporary copies. Paths are the system's own,
// in the Windows form ("C:\Data\Reports\", "Attached Files\Dummy.doc"); the platform's path helper
// turns them into real ones, and inside the program folder writes land in the user's folder that
// overlays it.
#pragma once

#include <string>

class TStrings;

// The program folder with a trailing separator; also stored in AppPath.
std::string GetAppPath();
// The path with one trailing backslash; unchanged when it already ends with a backslash (or with
// the slash of a Linux path).
std::string AddBackslash(const std::string& path);

// Creates the folder and every missing folder above it; whether it exists afterwards (any failure
// gives false).
bool EnsureFolder(const std::string& path);
// The same, but a failure raises EInOutError with the system's message.
void MakeFolder(const std::string& path);

// Copies the file in blocks of 8192 bytes. The source is opened for reading while nobody writes
// it; the copy is written beside the target and renamed over it once complete, so an existing
// target is replaced whole or not at all. False, with the target untouched, when the source cannot
// be opened or read; a target that cannot be written raises EFCreateError.
bool CopyFileData(const std::string& source, const std::string& target);

// Clears the list and adds folder + name for every entry of the folder (every attribute) whose name
// matches "*." + extension. The folder is expected to end with a backslash.
void ListFiles(const std::string& folder, const std::string& extension, TStrings* list);

// Deletes the folder with everything in it, read-only files and folders included, depth first; a
// folder that does not exist is left alone, and the root of a drive (a mount point) keeps itself,
// only its contents going. Symbolic links are deleted as links, never followed. A failing call
// raises EInOutError with the system's message and leaves the rest in place.
void DeleteFolderTree(const std::string& path);

// The folder for extracted and other temporary copies, with a trailing separator: private to the
// user and to this run of the program (mode 0700), and removed with its contents when the program
// ends.
std::string GetTempFolder();
