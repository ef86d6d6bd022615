// TRegIniFile: the registry seen as an INI file, the face through which the contact manager keeps
// its per-computer settings. The "file" is a key below HKEY_CURRENT_USER (the program's key,
// "\Software\Trevine Software\Marnova"); its sections are subkeys and its entries are values of
// those. Every read takes a default that stands in for a missing value or section. Integers and
// Booleans are written as texts ("42", "1" and "0"), as the original wrote them, and read back from
// texts or DWORDs alike.
#pragma once

#include <string>

#include "win/Registry.h"

class TRegIniFile : public TRegistry {
public:
    explicit TRegIniFile(const std::string& fileName, REGSAM access = KEY_ALL_ACCESS);

    const std::string& FileName() const { return fileName_; }

    using TRegistry::ReadBool;
    using TRegistry::ReadInteger;
    using TRegistry::ReadString;
    using TRegistry::WriteBool;
    using TRegistry::WriteInteger;
    using TRegistry::WriteString;
    using TRegistry::DeleteKey;

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue);
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue);
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue);
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);

    // The entry names of a section, and the section names, in the order they were made.
    void ReadSection(const std::string& section, TStrings& idents);
    void ReadSections(TStrings& sections);
    void EraseSection(const std::string& section);
    // Deletes one entry of a section.
    void DeleteKey(const std::string& section, const std::string& ident);

private:
    RegistryStore::KeyPath SectionPath(const std::string& section) const;

    std::string fileName_;
    RegistryStore::KeyPath fileKey_;
};
