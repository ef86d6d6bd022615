// TRegIniFile: sections as subkeys of the file's key, entries as values.
#include "win/RegIniFile.h"

#include "rtl/SysUtils.h"

using RegistryStore::KeyPath;
using RegistryStore::Status;

TRegIniFile::TRegIniFile(const std::string& fileName, REGSAM access) : TRegistry(access), fileName_(fileName)
{
    // The file's key, also when it cannot be opened now: the sections are always taken below it,
    // never below the root key.
    if (!PathOf(fileName, fileKey_)) fileKey_ = {fileName};
    // The key is opened as the current key too, and made when the access allows. The result is
    // ignored, so the object is built even when that fails. fileKey_ is taken just before, while
    // no key is open, so a name without a leading backslash is still counted from the root key.
    OpenKey(fileName, true);
}

KeyPath TRegIniFile::SectionPath(const std::string& section) const
{
    KeyPath sub;
    if (!RegistryStore::SplitPath(section, sub)) sub = {section};  // looked up as it stands; never found
    // Example: with file key Software, App, the section "Db" gives Software, App, Db, and "A\B"
    // gives the nested path Software, App, A, B.
    return RegistryStore::Join(fileKey_, sub);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue)
{
    RegistryStore::Value value;
    // A missing key or value, or a hive that cannot be read, gives the default.
    if (RegistryStore::ReadValue(Hive(), SectionPath(section), ident, value) != Status::Ok) return defaultValue;
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) return value.data;
    // A DWORD becomes signed text, so 0xFFFFFFFF reads as "-1". Binary and other types give the
    // default.
    if (DWORD number; RegistryStore::DwordOf(value, number)) return std::to_string(static_cast<int>(number));
    return defaultValue;
}

int TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue)
{
    // Texts and DWORDs both arrive as text, so "42" and a DWORD 42 read alike.
    return StrToIntDef(ReadString(section, ident, {}), defaultValue);
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue)
{
    // The default travels as 1 or 0, and any nonzero stored number reads as true.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    const KeyPath path = SectionPath(section);
    // The section's subkey is made first, since WriteValue fails on a missing key. Without write
    // access the key is not made, and Write raises.
    if (Writable()) RegistryStore::CreateKey(Hive(), {}, path);
    Write(path, ident, REG_SZ, value.substr(0, value.find('\0')));
}

void TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, std::to_string(value));
}

void TRegIniFile::WriteBool(const std::string& section, const std::string& ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

void TRegIniFile::ReadSection(const std::string& section, TStrings& idents)
{
    std::vector<RegistryStore::Value> values;
    RegistryStore::Values(Hive(), SectionPath(section), values);
    idents.Clear();
    for (const RegistryStore::Value& value : values) idents.Add(value.name);
}

void TRegIniFile::ReadSections(TStrings& sections)
{
    std::vector<std::string> names;
    RegistryStore::SubKeyNames(Hive(), fileKey_, names);
    sections.Clear();
    for (const std::string& name : names) sections.Add(name);
}

void TRegIniFile::EraseSection(const std::string& section)
{
    const KeyPath path = SectionPath(section);
    // The length test keeps the file key itself from being erased. An empty section name gives an
    // empty SplitPath result, so the path equals fileKey_ and nothing is deleted. Failures are
    // silent.
    if (Writable() && path.size() > fileKey_.size()) RegistryStore::DeleteKey(Hive(), path, true);
}

void TRegIniFile::DeleteKey(const std::string& section, const std::string& ident)
{
    // A missing section or value is ignored, as is a write the store refuses.
    if (Writable()) RegistryStore::DeleteValue(Hive(), SectionPath(section), ident);
}
