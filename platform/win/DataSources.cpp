// Data sources in the registry store.
#include "win/DataSources.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/SysUtils.h"
#include "win/RegistryStore.h"

using RegistryStore::Hive;
using RegistryStore::KeyPath;
using RegistryStore::Status;

namespace {

const KeyPath OdbcIni{"Software", "ODBC", "ODBC.INI"};
const KeyPath DataSourceList{"Software", "ODBC", "ODBC.INI", "ODBC Data Sources"};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// "keyword=value\0keyword=value\0\0"; keywords without blanks around them.
Attributes ParseAttributes(LPCSTR list)
{
    // Each entry ends at its null, and the loop steps past it, stopping at the empty entry that
    // ends the list or at a null list. Entries without '=' are skipped, keywords are trimmed, and
    // values are kept as they are. Example: "DSN=Notes\0DBQ=/d/n.mdb\0\0" gives (DSN, Notes) and
    // (DBQ, /d/n.mdb).
    Attributes attributes;
    for (const char* at = list; at && *at; at += std::strlen(at) + 1) {
        const std::string_view item = at;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        attributes.emplace_back(Trim(item.substr(0, equals)), std::string(item.substr(equals + 1)));
    }
    return attributes;
}

bool ValidName(const std::string& name)
{
    // The list of data sources is a key beside them; no data source may take its place.
    return !name.empty() && name.size() <= 32 && name.find_first_of("[]{}(),;?*=!@\\") == std::string::npos &&
           !SameText(name, DataSourceList.back());
}

// The value of the first DSN keyword, whatever its case. When there is none, the empty name fails
// ValidName.
std::string NameOf(const Attributes& attributes)
{
    for (const auto& [keyword, value] : attributes)
        if (SameText(keyword, "DSN")) return value;
    return {};
}

bool WriteText(Hive hive, const KeyPath& key, const std::string& name, const std::string& text)
{
    return RegistryStore::WriteValue(hive, key, name, REG_SZ, text) == Status::Ok;
}

// Writes the attributes over those the data source has. Nothing is removed first: another
// workstation that looks the data source up meanwhile must find it whole.
bool Store(Hive hive, const std::string& name, const Attributes& attributes)
{
    // The data source's own key is ODBC.INI followed by the name.
    const KeyPath key = RegistryStore::Join(OdbcIni, {name});
    // Both keys are created, and the name is listed with the driver, before any attribute is
    // written. Any write that fails ends the store with false.
    if (RegistryStore::CreateKey(hive, {}, key) != Status::Ok ||
        RegistryStore::CreateKey(hive, {}, DataSourceList) != Status::Ok ||
        !WriteText(hive, DataSourceList, name, AccessDriver) || !WriteText(hive, key, "Driver", AccessDriver))
        return false;
    // DSN and Driver are not copied: the name is the key itself, and the driver value was already
    // written as the fixed driver.
    for (const auto& [keyword, value] : attributes)
        if (!SameText(keyword, "DSN") && !SameText(keyword, "Driver") && !WriteText(hive, key, keyword, value))
            return false;
    return true;
}

}  // namespace

BOOL SQLConfigDataSource(HWND, WORD request, LPCSTR driver, LPCSTR attributeList)
{
    if (!driver || !SameText(driver, AccessDriver)) return FALSE;
    const Attributes attributes = ParseAttributes(attributeList);
    const std::string name = NameOf(attributes);
    if (!ValidName(name)) return FALSE;
    // Requests 4 to 6 are the system ones and go to LocalMachine. Larger unknown requests also
    // pick LocalMachine, but the switch then rejects them.
    const Hive hive = request >= ODBC_ADD_SYS_DSN ? Hive::LocalMachine : Hive::CurrentUser;
    const KeyPath key = RegistryStore::Join(OdbcIni, {name});
    // Existence is checked once, before the switch. Changing and removing need it; adding writes
    // over an existing data source.
    const bool exists = RegistryStore::KeyExists(hive, key) == Status::Ok;
    switch (request) {
    case ODBC_ADD_DSN:
    case ODBC_ADD_SYS_DSN: return Store(hive, name, attributes) ? TRUE : FALSE;
    case ODBC_CONFIG_DSN:
    case ODBC_CONFIG_SYS_DSN: return exists && Store(hive, name, attributes) ? TRUE : FALSE;
    case ODBC_REMOVE_DSN:
    case ODBC_REMOVE_SYS_DSN:
        // The key is deleted with everything under it. Only then is the name dropped from the
        // list, and the result of that drop is not checked.
        if (!exists || RegistryStore::DeleteKey(hive, key, true) != Status::Ok) return FALSE;
        RegistryStore::DeleteValue(hive, DataSourceList, name);
        return TRUE;
    default: return FALSE;
    }
}

bool LookupDataSourceFile(const std::string& name, std::string& databaseFile)
{
    // An invalid name is rejected before the store is read, so it can never reach the list key.
    if (!ValidName(name)) return false;
    for (const Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        RegistryStore::Value value;
        // The user hive is read first, so a user data source hides a system one of the same name.
        if (RegistryStore::ReadValue(hive, RegistryStore::Join(OdbcIni, {name}), "DBQ", value) == Status::Ok) {
            databaseFile = value.data;
            return true;
        }
    }
    return false;
}
