// TRegistry: the contact manager's face of the registry store (RegistryStore.h). It opens one key at
// a time below its root key (HKEY_CURRENT_USER unless told otherwise) and reads and writes the values
// of that key, as the original run time's registry class did:
// - a key path starting with a backslash is taken from the root key, any other from the open key;
// - ReadString of a missing value answers an empty text; ReadInteger and ReadBool of a missing value,
//   or of one of another type, raise ERegistryException;
// - writes that cannot be made (a key opened read-only, a hive that cannot be written) raise it too.
// Names and texts are UTF-8.
#pragma once

#include <string>

#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "win/RegistryStore.h"
#include "win/WinTypes.h"

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class TRegistry {
public:
    explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
    virtual ~TRegistry() = default;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return rootKey_; }
    // One of the predefined keys; closes the open key.
    void SetRootKey(HKEY rootKey);
    // The open key's path below the root key, without a leading backslash.
    std::string CurrentPath() const;

    bool OpenKey(const std::string& key, bool canCreate);
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    bool CreateKey(const std::string& key);
    // Deletes the key with everything below it.
    bool DeleteKey(const std::string& key);
    bool KeyExists(const std::string& key);
    bool HasSubKeys();
    void GetKeyNames(TStrings& names);
    void GetValueNames(TStrings& names);

    bool ValueExists(const std::string& name);
    bool DeleteValue(const std::string& name);
    std::string ReadString(const std::string& name);
    void WriteString(const std::string& name, const std::string& value);
    int ReadInteger(const std::string& name);
    void WriteInteger(const std::string& name, int value);
    bool ReadBool(const std::string& name);
    void WriteBool(const std::string& name, bool value);

protected:
    // The path of `key` as OpenKey takes it; false for a path with an empty name in it.
    bool PathOf(const std::string& key, RegistryStore::KeyPath& path) const;
    bool Writable() const { return !readOnly_ && (access_ & KEY_SET_VALUE); }
    RegistryStore::Hive Hive() const { return hive_; }
    // Writes a value into the key at `path`, raising ERegistryException when it cannot.
    void Write(const RegistryStore::KeyPath& path, const std::string& name, DWORD type, const std::string& data);

private:
    HKEY rootKey_ = HKEY_CURRENT_USER;
    RegistryStore::Hive hive_ = RegistryStore::Hive::CurrentUser;
    REGSAM access_;
    RegistryStore::KeyPath path_;  // empty: no key open, the root key serves
    bool readOnly_ = false;
};
