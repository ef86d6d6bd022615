// The workgroup's secret: 32 random bytes in the key file "Marnova.Key" on the data path, made
// when the workgroup is made (the first-run set-up) and readable only by the workgroup's users
// (mode 0640: the owner and the group through which the data path is shared). It keys the
// integrity checksums of protected rows (RecordChecksum) and never goes into the database, so a
// person who can write the database file cannot re-stamp a row that was changed behind the
// program's back. A backup of the workgroup must carry the key file with the database.
#pragma once

#include <string>

inline constexpr char InstallationKeyFileName[] = "Marnova.Key";
inline constexpr int InstallationKeySize = 32;

// The key file of a data folder (DataPath's form, with its trailing backslash).
std::string InstallationKeyFile(const std::string& dataPath);

// Makes a new key in the data folder. False, with the existing key left as it is, when the folder
// already has one (a workstation joining a workgroup keeps the workgroup's key). Raises
// EFCreateError when the file cannot be written; no half-written file is left.
bool CreateInstallationKey(const std::string& dataPath);

// The key of the workgroup on DataPath, read from its file at each call (the data path may be
// changed while the program runs). Raises EFOpenError with a message for the user when the file
// is missing, unreadable or not a key.
std::string InstallationKey();
