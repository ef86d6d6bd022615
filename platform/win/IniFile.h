// TIniFile: a settings file of [sections] and name=value lines, as the report list reads
// "Reports\reports.ini". Sections and names are found without regard to case and listed in file
// order; the first of two equal sections or names counts. A value in matching quotes is read
// without them. Every call reads the file afresh, so changes by other programs show at once;
// every write replaces the file through a new file renamed over it, keeping the file's other lines
// as they were and its line ends (CR LF, or LF when the file had only LF; CR LF for a new file).
// A missing file reads as empty.
#pragma once

#include <string>

#include "rtl/Exceptions.h"
#include "rtl/StringList.h"

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue) const;
    // Raises EIniFileException when the file cannot be written, or for a value with a line break in it.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);

    void ReadSections(TStrings& sections) const;
    void ReadSection(const std::string& section, TStrings& idents) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& ident) const;
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& ident);

private:
    std::string fileName_;
};
