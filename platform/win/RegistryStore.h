// The registry store: the one store behind both faces of the registry, the contact manager's
// TRegistry / TRegIniFile (Registry.h, RegIniFile.h) and the RegOpenKeyEx family of the designer and
// the COM layer (WinReg.h). The system's code uses the faces, never the store itself.
//
// Each hive (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT) is one text file in the
// registry root folder: $DISC_REGISTRY_ROOT, else $XDG_CONFIG_HOME/disc/registry, else
// ~/.config/disc/registry. Several processes use one hive at once. A change takes an exclusive lock
// on the hive's lock file, reads the hive again when another process has replaced it, applies the
// change, writes the whole hive to a new file beside it (flushed to disk) and renames that over the
// old one. So no change is lost and a reader, which never locks, sees either the old or the new file,
// never half of one. A reader notices another process's change at its next call.
//
// Key and value names compare without regard to case (of ASCII letters, and of the accented letters
// of UTF-8 text) and keep the case they were first written with; subkeys and values enumerate in the
// order they were made. Names and data are bytes: UTF-8 from the contact manager, Windows-1252 from
// the designer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/WinTypes.h"

namespace RegistryStore {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine };

enum class Status {
    Ok,
    KeyMissing,    // the key (or the key a path starts from) does not exist
    ValueMissing,  // the key exists, the value does not
    HasSubKeys,    // a key that still has subkeys was to be deleted alone
    Unavailable,   // the hive cannot be read, understood or written
};

struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;  // the bytes; REG_SZ and REG_EXPAND_SZ text without a terminating null
};

// The four bytes of a REG_DWORD, least significant first, and back; false for a value that is not
// a REG_DWORD of four bytes.
std::string DwordBytes(DWORD number);
bool DwordOf(const Value& value, DWORD& number);

// A key's path from the root of its hive, one name per element.
using KeyPath = std::vector<std::string>;

// Splits a path written with backslashes ("Software\Nemb\Glintra 3"); one trailing backslash is
// allowed. False when a name in it is empty ("\Software", "a\\b").
bool SplitPath(std::string_view path, KeyPath& keys);
KeyPath Join(const KeyPath& base, const KeyPath& sub);

Status KeyExists(Hive hive, const KeyPath& key);
// Creates the keys of `sub` that are missing below `base`, which must exist (the root always does).
Status CreateKey(Hive hive, const KeyPath& base, const KeyPath& sub, bool* created = nullptr);
// Deletes a key; with `withSubKeys` false a key that has subkeys is left and HasSubKeys answered.
Status DeleteKey(Hive hive, const KeyPath& key, bool withSubKeys);

Status ReadValue(Hive hive, const KeyPath& key, std::string_view name, Value& value);
Status WriteValue(Hive hive, const KeyPath& key, std::string_view name, DWORD type, std::string_view data);
Status DeleteValue(Hive hive, const KeyPath& key, std::string_view name);
Status SubKeyNames(Hive hive, const KeyPath& key, std::vector<std::string>& names);
Status Values(Hive hive, const KeyPath& key, std::vector<Value>& values);

// The folder of the hive files, with no trailing slash, and a hive's file in it.
std::string RootFolder();
std::string HiveFile(Hive hive);

// For tests. The hook runs after the new hive file has been written and before it replaces the
// old one (a test ends the process there to show that a crash loses nothing but that change).
void SetBeforeReplaceHook(std::function<void()> hook);
// Forgets what this process has read, so that the next call reads the hive files again.
void ForgetCachedHives();

}  // namespace RegistryStore
