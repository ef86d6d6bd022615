// Texts under HKEY_CLASSES_ROOT through the registry functions of the Windows layer.
#include "com/ClassesRoot.h"

#include <vector>

#include "win/WinReg.h"

namespace ClassesRoot {

namespace {

// An open key, closed when it goes.
class Key {
public:
    // Closes only a key that was opened; a failed open leaves the handle null and nothing to
    // close.
    ~Key()
    {
        if (key_) RegCloseKey(key_);
    }
    HKEY* Put() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

bool ReadText(const std::string& key, const std::string& name, std::string& text)
{
    Key open;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, open.Put()) != ERROR_SUCCESS) return false;
    DWORD type = REG_NONE, size = 0;
    // First query with no buffer asks only for the type and the byte size, so the buffer can be
    // sized before the read.
    if (RegQueryValueEx(open.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    // One extra zero byte ends the text even when the stored value lacks its null: a stored "abc"
    // of 3 bytes gets a 4-byte buffer whose last byte is zero; assign stops at the first null.
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueEx(open.Get(), name.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return false;
    text.assign(reinterpret_cast<const char*>(data.data()));
    return true;
}

bool KeyExists(const std::string& key)
{
    Key open;
    // The key opened here is closed again when `open` goes, so only its existence is answered.
    return RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, open.Put()) == ERROR_SUCCESS;
}

LONG CreateKey(const std::string& key)
{
    Key created;
    // The created key is closed on return; the result is the registry's error code alone.
    return RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                          created.Put(), nullptr);
}

LONG WriteText(const std::string& key, const std::string& name, const std::string& text)
{
    Key created;
    if (const LONG error = RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                          KEY_WRITE, nullptr, created.Put(), nullptr);
        error != ERROR_SUCCESS)
        return error;
    // The count includes the terminating null: "abc" writes 4 bytes.
    return RegSetValueEx(created.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
}

LONG DeleteTree(const std::string& key)
{
    const LONG error = RegDeleteTree(HKEY_CLASSES_ROOT, key.c_str());
    // Deleting an absent key succeeds, so removing the same registration twice is no error.
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

LONG DeleteIfEmpty(const std::string& key)
{
    Key open;
    // Any failure to open counts as nothing to delete.
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, open.Put()) != ERROR_SUCCESS)
        return ERROR_SUCCESS;
    char name[256];
    DWORD size = sizeof name;
    DWORD dataSize = 0;
    // A name too long for the buffer still answers that there is one.
    const bool hasSubKey = RegEnumKeyEx(open.Get(), 0, name, &size, nullptr, nullptr, nullptr, nullptr) !=
                           ERROR_NO_MORE_ITEMS;
    // RegEnumKeyEx wrote the found name's length into `size`, so it is reset before the value
    // enumeration uses it.
    size = sizeof name;
    const bool hasValue =
        RegEnumValue(open.Get(), 0, name, &size, nullptr, nullptr, nullptr, &dataSize) != ERROR_NO_MORE_ITEMS;
    if (hasSubKey || hasValue) return ERROR_SUCCESS;
    const LONG error = RegDeleteKey(HKEY_CLASSES_ROOT, key.c_str());
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

}  // namespace ClassesRoot
