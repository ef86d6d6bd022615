// The Windows registry functions over the registry store. An open key is a handle into a table of
// (hive, path, access) entries; the predefined keys stand for the roots of the three hives.
#include "win/WinReg.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "win/RegistryStore.h"

using RegistryStore::Hive;
using RegistryStore::KeyPath;
using RegistryStore::Status;

namespace {

// One open handle: the hive, the key's path within it (empty for a hive's root) and the access it
// was opened with, which every operation checks.
struct OpenKey {
    Hive hive = Hive::CurrentUser;
    KeyPath path;
    REGSAM access = KEY_ALL_ACCESS;
};

std::mutex mutex;
// Maps each handle value to its key. Entries leave only through RegCloseKey, so a handle whose key
// was deleted stays valid and reports the store's status.
std::unordered_map<std::uintptr_t, OpenKey> openKeys;
// Handles look like pointers and never meet the predefined keys at 0x80000000.
std::uintptr_t nextHandle = 0x10000;

// The three roots never enter openKeys; each names its hive directly.
bool Predefined(HKEY key, Hive& hive)
{
    if (key == HKEY_CLASSES_ROOT) hive = Hive::ClassesRoot;
    else if (key == HKEY_CURRENT_USER) hive = Hive::CurrentUser;
    else if (key == HKEY_LOCAL_MACHINE) hive = Hive::LocalMachine;
    else return false;
    return true;
}

bool Find(HKEY key, OpenKey& found)
{
    Hive hive;
    if (Predefined(key, hive)) {
        // A root acts as the hive's empty path with full access, so any operation passes the
        // access checks on it.
        found = OpenKey{hive, {}, KEY_ALL_ACCESS};
        return true;
    }
    std::lock_guard guard(mutex);
    // The entry is copied out under the mutex, so the store calls that follow run unlocked on this
    // copy.
    const auto entry = openKeys.find(reinterpret_cast<std::uintptr_t>(key));
    if (entry == openKeys.end()) return false;
    found = entry->second;
    return true;
}

HKEY AddHandle(OpenKey key)
{
    std::lock_guard guard(mutex);
    const std::uintptr_t handle = nextHandle;
    // Handles run 0x10000, 0x10008, 0x10010 and so on, and are never reused after a close.
    nextHandle += 8;
    openKeys.emplace(handle, std::move(key));
    return reinterpret_cast<HKEY>(handle);
}

// The error for a status of the store, for an operation on the key of an open handle.
LONG ErrorOf(Status status)
{
    // KeyMissing here means the handle's own key is gone; callers for whom it means a named subkey
    // is absent map it themselves first.
    switch (status) {
    case Status::Ok: return ERROR_SUCCESS;
    case Status::KeyMissing: return ERROR_KEY_DELETED;
    case Status::ValueMissing: return ERROR_FILE_NOT_FOUND;
    case Status::HasSubKeys: return ERROR_ACCESS_DENIED;
    case Status::Unavailable: return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_REGISTRY_IO_FAILED;
}

std::string NameOf(LPCSTR name)
{
    return name ? std::string(name) : std::string();
}

// The bytes a query answers: string values with their terminating null.
std::string QueryBytes(const RegistryStore::Value& value)
{
    std::string bytes = value.data;
    // A stored "abc" of type REG_SZ answers the four bytes "abc\0"; other types answer their bytes
    // as stored.
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) bytes += '\0';
    return bytes;
}

// Stores `bytes` in the caller's data buffer as RegQueryValueEx does.
LONG AnswerData(const std::string& bytes, LPBYTE data, LPDWORD dataSize)
{
    const auto size = static_cast<DWORD>(bytes.size());
    if (data) {
        // A buffer that is too small gets nothing; only the size needed is stored. With no buffer
        // the call only reports the size, and with no size either it just succeeds.
        if (*dataSize < size) {
            *dataSize = size;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, bytes.data(), size);
    }
    if (dataSize) *dataSize = size;
    return ERROR_SUCCESS;
}

// Stores a name with its terminating null; the size goes in with the room and comes out without the null.
LONG AnswerName(const std::string& text, LPSTR name, LPDWORD nameSize)
{
    // For "Run", *nameSize must be at least 4 and comes back as 3; when it is too small it is left
    // as it was, unlike a data size.
    if (*nameSize < text.size() + 1) return ERROR_MORE_DATA;
    std::memcpy(name, text.c_str(), text.size() + 1);
    *nameSize = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM desired, PHKEY result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenKey parent;
    if (!Find(key, parent)) return ERROR_INVALID_HANDLE;
    KeyPath sub;
    if (!RegistryStore::SplitPath(NameOf(subKey), sub)) return ERROR_BAD_PATHNAME;
    // The handle's own key must still exist, so a deleted one answers ERROR_KEY_DELETED rather
    // than ERROR_FILE_NOT_FOUND.
    if (const Status status = RegistryStore::KeyExists(parent.hive, parent.path); status != Status::Ok)
        return ErrorOf(status);
    // The new handle carries the access asked for, not the parent's; opening needs no right on the
    // parent.
    OpenKey opened{parent.hive, RegistryStore::Join(parent.path, sub), desired};
    switch (const Status status = RegistryStore::KeyExists(opened.hive, opened.path)) {
    case Status::Ok: break;
    case Status::KeyMissing: return ERROR_FILE_NOT_FOUND;
    default: return ErrorOf(status);
    }
    *result = AddHandle(std::move(opened));
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM desired, const void*, PHKEY result,
                    LPDWORD disposition)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenKey parent;
    if (!Find(key, parent)) return ERROR_INVALID_HANDLE;
    // Creating needs KEY_CREATE_SUB_KEY on the parent handle; the roots always have it.
    if (!(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    KeyPath sub;
    if (!RegistryStore::SplitPath(NameOf(subKey), sub)) return ERROR_BAD_PATHNAME;
    bool created = false;
    if (const Status status = RegistryStore::CreateKey(parent.hive, parent.path, sub, &created); status != Status::Ok)
        return ErrorOf(status);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = AddHandle(OpenKey{parent.hive, RegistryStore::Join(parent.path, sub), desired});
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    Hive hive;
    // Closing a root succeeds and changes nothing; closing a handle twice answers
    // ERROR_INVALID_HANDLE the second time.
    if (Predefined(key, hive)) return ERROR_SUCCESS;
    std::lock_guard guard(mutex);
    return openKeys.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    if (!(open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    // Data without a size is refused before the store is read; null data with a size asks only for
    // the size.
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    RegistryStore::Value value;
    if (const Status status = RegistryStore::ReadValue(open.hive, open.path, NameOf(valueName), value);
        status != Status::Ok)
        return ErrorOf(status);
    if (type) *type = value.type;
    return AnswerData(QueryBytes(value), data, dataSize);
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    if (!(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!data && dataSize > 0) return ERROR_INVALID_PARAMETER;
    // Null data of size 0 stores an empty value. The string's own terminating null bounds the
    // strlen below: a REG_SZ of size 7 holding "ab\0xyz" is stored as "ab".
    std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();
    // A text ends at its first null; callers often pass the size of their whole buffer.
    if (type == REG_SZ || type == REG_EXPAND_SZ) bytes.resize(std::strlen(bytes.c_str()));
    return ErrorOf(RegistryStore::WriteValue(open.hive, open.path, NameOf(valueName), type, bytes));
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    if (!(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    return ErrorOf(RegistryStore::DeleteValue(open.hive, open.path, NameOf(valueName)));
}

namespace {

LONG DeleteKeyBelow(HKEY key, LPCSTR subKey, bool withSubKeys)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    // A null subKey is refused; an empty one names the handle's key itself.
    if (!subKey) return ERROR_INVALID_PARAMETER;
    KeyPath sub;
    if (!RegistryStore::SplitPath(subKey, sub)) return ERROR_BAD_PATHNAME;
    const KeyPath path = RegistryStore::Join(open.path, sub);
    // An empty joined path is a root, as with HKEY_CURRENT_USER and "", and a root is never
    // deleted.
    if (path.empty()) return ERROR_ACCESS_DENIED;  // the root of a hive
    if (const Status status = RegistryStore::KeyExists(open.hive, open.path); status != Status::Ok)
        return ErrorOf(status);
    switch (const Status status = RegistryStore::DeleteKey(open.hive, path, withSubKeys)) {
    // With an empty subKey, the missing key is the handle's own, gone since the check above;
    // otherwise the named subkey never existed.
    case Status::KeyMissing: return sub.empty() ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
    default: return ErrorOf(status);
    }
}

}  // namespace

LONG RegDeleteKey(HKEY key, LPCSTR subKey)
{
    return DeleteKeyBelow(key, subKey, false);
}

LONG RegDeleteTree(HKEY key, LPCSTR subKey)
{
    // Unlike RegDeleteKey, this refuses an empty subKey, so RegDeleteTree never deletes the
    // handle's key itself.
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    return DeleteKeyBelow(key, subKey, true);
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR className,
                  LPDWORD classNameSize, PFILETIME lastWriteTime)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    if (!(open.access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    if (!name || !nameSize) return ERROR_INVALID_PARAMETER;
    // Every call reads the whole list afresh, so keys added or deleted between calls shift the
    // indexes.
    std::vector<std::string> names;
    if (const Status status = RegistryStore::SubKeyNames(open.hive, open.path, names); status != Status::Ok)
        return ErrorOf(status);
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    if (const LONG error = AnswerName(names[index], name, nameSize); error != ERROR_SUCCESS) return error;
    // The store keeps no class texts nor write times.
    if (className && classNameSize && *classNameSize > 0) {
        // Given room, the class name answers empty with a size of 0; the write time answers zero
        // below.
        className[0] = '\0';
        *classNameSize = 0;
    }
    if (lastWriteTime) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD, LPDWORD type,
                  LPBYTE data, LPDWORD dataSize)
{
    OpenKey open;
    if (!Find(key, open)) return ERROR_INVALID_HANDLE;
    if (!(open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    // A value name buffer is required; the data, as in a query, may be left out.
    if (!valueName || !valueNameSize || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
    std::vector<RegistryStore::Value> values;
    if (const Status status = RegistryStore::Values(open.hive, open.path, values); status != Status::Ok)
        return ErrorOf(status);
    if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
    const RegistryStore::Value& value = values[index];
    if (const LONG error = AnswerName(value.name, valueName, valueNameSize); error != ERROR_SUCCESS) return error;
    if (type) *type = value.type;
    return AnswerData(QueryBytes(value), data, dataSize);
}
