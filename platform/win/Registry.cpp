// TRegistry over the registry store.
#include "win/Registry.h"

#include <cstring>

using RegistryStore::KeyPath;
using RegistryStore::Status;

namespace {

// Only the three predefined keys that have hives are accepted. Any other handle returns false and
// leaves `hive` untouched.
bool HiveOf(HKEY key, RegistryStore::Hive& hive)
{
    if (key == HKEY_CURRENT_USER) hive = RegistryStore::Hive::CurrentUser;
    else if (key == HKEY_LOCAL_MACHINE) hive = RegistryStore::Hive::LocalMachine;
    else if (key == HKEY_CLASSES_ROOT) hive = RegistryStore::Hive::ClassesRoot;
    else return false;
    return true;
}

[[noreturn]] void InvalidDataType(const std::string& name)
{
    throw ERegistryException("Invalid data type for '" + name + "'");
}

}  // namespace

TRegistry::TRegistry(REGSAM access) : access_(access) {}

void TRegistry::SetRootKey(HKEY rootKey)
{
    RegistryStore::Hive hive;
    // The check comes before CloseKey, so an invalid key leaves the root and the open key as they
    // were.
    if (!HiveOf(rootKey, hive)) throw ERegistryException("Invalid root key");
    CloseKey();
    rootKey_ = rootKey;
    hive_ = hive;
}

std::string TRegistry::CurrentPath() const
{
    std::string text;
    // Example: the path Software, App gives "Software\App". An empty path, meaning the root key,
    // gives an empty text.
    for (const std::string& name : path_) text += (text.empty() ? "" : "\\") + name;
    return text;
}

bool TRegistry::PathOf(const std::string& key, KeyPath& path) const
{
    // Example: "\Software\App" gives Software, App from any open key. "Db" with Software open
    // gives Software, Db. "" gives the open key's own path, and "\" gives the root.
    const bool fromRoot = !key.empty() && key.front() == '\\';
    KeyPath sub;
    if (!RegistryStore::SplitPath(fromRoot ? std::string_view(key).substr(1) : std::string_view(key), sub))
        return false;
    path = fromRoot ? sub : RegistryStore::Join(path_, sub);
    return true;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    KeyPath path;
    if (!PathOf(key, path)) return false;
    // Without the create right, canCreate is ignored and only an existing key opens. A failure
    // leaves the current key open.
    const Status status = canCreate && (access_ & KEY_CREATE_SUB_KEY)
                              ? RegistryStore::CreateKey(hive_, {}, path)
                              : RegistryStore::KeyExists(hive_, path);
    if (status != Status::Ok) return false;
    path_ = path;
    // OpenKey clears a read-only state left by OpenKeyReadOnly, so writability then depends on the
    // access rights alone.
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key)
{
    KeyPath path;
    if (!PathOf(key, path) || RegistryStore::KeyExists(hive_, path) != Status::Ok) return false;
    path_ = path;
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey()
{
    path_.clear();
    readOnly_ = false;
}

bool TRegistry::CreateKey(const std::string& key)
{
    KeyPath path;
    return PathOf(key, path) && RegistryStore::CreateKey(hive_, {}, path) == Status::Ok;
}

bool TRegistry::DeleteKey(const std::string& key)
{
    KeyPath path;
    // The empty-path test refuses the root key, for example DeleteKey("\"), or DeleteKey("") while
    // no key is open.
    return PathOf(key, path) && !path.empty() && RegistryStore::DeleteKey(hive_, path, true) == Status::Ok;
}

bool TRegistry::KeyExists(const std::string& key)
{
    KeyPath path;
    return PathOf(key, path) && RegistryStore::KeyExists(hive_, path) == Status::Ok;
}

bool TRegistry::HasSubKeys()
{
    std::vector<std::string> names;
    // Also false when the open key no longer exists or the hive cannot be read.
    return RegistryStore::SubKeyNames(hive_, path_, names) == Status::Ok && !names.empty();
}

void TRegistry::GetKeyNames(TStrings& names)
{
    std::vector<std::string> found;
    // The status is ignored, so a failed read leaves `names` empty.
    RegistryStore::SubKeyNames(hive_, path_, found);
    names.Clear();
    for (const std::string& name : found) names.Add(name);
}

void TRegistry::GetValueNames(TStrings& names)
{
    std::vector<RegistryStore::Value> found;
    RegistryStore::Values(hive_, path_, found);
    names.Clear();
    for (const RegistryStore::Value& value : found) names.Add(value.name);
}

bool TRegistry::ValueExists(const std::string& name)
{
    RegistryStore::Value value;
    return RegistryStore::ReadValue(hive_, path_, name, value) == Status::Ok;
}

bool TRegistry::DeleteValue(const std::string& name)
{
    // On a read-only key the answer is false without reaching the store.
    return Writable() && RegistryStore::DeleteValue(hive_, path_, name) == Status::Ok;
}

std::string TRegistry::ReadString(const std::string& name)
{
    RegistryStore::Value value;
    if (RegistryStore::ReadValue(hive_, path_, name, value) != Status::Ok) return {};
    // A value of another type raises, while a missing value gives an empty text.
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) InvalidDataType(name);
    return value.data;
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    // A text ends at its first null, as the registry functions store it.
    Write(path_, name, REG_SZ, value.substr(0, std::strlen(value.c_str())));
}

int TRegistry::ReadInteger(const std::string& name)
{
    RegistryStore::Value value;
    DWORD number = 0;
    // A REG_DWORD must hold exactly four bytes. Numbers above 0x7FFFFFFF come back negative
    // through the cast.
    if (RegistryStore::ReadValue(hive_, path_, name, value) != Status::Ok || !RegistryStore::DwordOf(value, number))
        InvalidDataType(name);
    return static_cast<int>(number);
}

void TRegistry::WriteInteger(const std::string& name, int value)
{
    // Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF and reads back as -1.
    Write(path_, name, REG_DWORD, RegistryStore::DwordBytes(static_cast<DWORD>(value)));
}

bool TRegistry::ReadBool(const std::string& name)
{
    return ReadInteger(name) != 0;
}

void TRegistry::WriteBool(const std::string& name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::Write(const KeyPath& path, const std::string& name, DWORD type, const std::string& data)
{
    // One message covers both a key opened read-only and a store write that fails, such as a
    // missing key or a hive that cannot be written.
    if (!Writable() || RegistryStore::WriteValue(hive_, path, name, type, data) != Status::Ok)
        throw ERegistryException("Failed to set data for '" + name + "'");
}
