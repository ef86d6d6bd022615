// TIniFile over the lines of its file. The file is kept as lines; a section runs from its header to
// the next header; lines that are neither headers nor name=value lines (comments, blanks) are kept
// and passed over.
#include "win/IniFile.h"

#include <optional>
#include <string_view>
#include <vector>

#include "rtl/FileAccess.h"
#include "rtl/SysUtils.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct IniLines {
    std::string prefix;  // a byte-order mark, kept as it was
    std::vector<std::string> lines;
    // Taken from the first line on load; a new file, or one without any '\n', is written with
    // "\r\n".
    std::string lineEnd = "\r\n";
};

IniLines Load(const std::string& fileName)
{
    IniLines ini;
    std::string bytes;
    try {
        // A file that cannot be opened reads as empty, so reads give their defaults and the next
        // write creates it.
        bytes = FileAccess::ReadAll(fileName);
    } catch (const EFOpenError&) {
        return ini;
    }
    std::string_view text = bytes;
    if (text.starts_with(ByteOrderMark)) {
        ini.prefix = ByteOrderMark;
        text.remove_prefix(ByteOrderMark.size());
    }
    const std::size_t firstEnd = text.find('\n');
    // The first line decides for the whole file: "a\nb\r\n" is saved with "\n" after every line.
    if (firstEnd != std::string_view::npos && (firstEnd == 0 || text[firstEnd - 1] != '\r')) ini.lineEnd = "\n";
    // The '\r' before each '\n' is dropped, and a final line end adds no empty line, so "a\r\n"
    // loads as one line and is saved back byte for byte.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ini.lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return ini;
}

void Save(const std::string& fileName, const IniLines& ini)
{
    std::string bytes = ini.prefix;
    // Every line, the last one too, ends with lineEnd.
    for (const std::string& line : ini.lines) bytes += line + ini.lineEnd;
    // The whole file is rewritten, and a write failure is raised as EIniFileException.
    try {
        FileAccess::WriteAll(fileName, bytes);
    } catch (const EFCreateError&) {
        throw EIniFileException("Unable to write to " + fileName);
    }
}

// The section a header line names.
std::optional<std::string> SectionOf(const std::string& line)
{
    const std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.find(']');
    if (close == std::string::npos) return std::nullopt;
    // Text after the ']' is ignored and the name is trimmed: "[ Main ] ; note" names "Main".
    return Trim(std::string_view(trimmed).substr(1, close - 1));
}

// The name of a name=value line.
std::optional<std::string> NameOf(const std::string& line)
{
    const std::string trimmed = TrimLeft(line);
    // Comment and header lines are never entries; the name is the trimmed text before the first
    // '=', and a line without '=' has no name.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return Trim(std::string_view(line).substr(0, equals));
}

std::string ValueOf(const std::string& line)
{
    std::string value = Trim(std::string_view(line).substr(line.find('=') + 1));
    // Quotes come off only when the same kind opens and closes the value: 'abc' gives abc, while
    // "abc' stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The lines of the first section of that name: [first, end), the header at first - 1.
struct Range {
    std::size_t first = 0, end = 0;
    bool found = false;
};

Range FindSection(const IniLines& ini, const std::string& section)
{
    Range range;
    for (std::size_t i = 0; i < ini.lines.size(); ++i) {
        const auto name = SectionOf(ini.lines[i]);
        if (!name) continue;
        // The first section of a name wins, and a later header with the same name is ignored by
        // every lookup; the range ends at the next header of any name.
        if (range.found) {
            range.end = i;
            return range;
        }
        if (AnsiSameText(*name, section)) {
            range.found = true;
            range.first = i + 1;
        }
    }
    range.end = ini.lines.size();
    return range;
}

std::optional<std::size_t> FindName(const IniLines& ini, const Range& range, const std::string& ident)
{
    if (!range.found) return std::nullopt;
    for (std::size_t i = range.first; i < range.end; ++i) {
        const auto name = NameOf(ini.lines[i]);
        // The first entry of that name wins, compared without regard to case.
        if (name && AnsiSameText(*name, ident)) return i;
    }
    return std::nullopt;
}

}  // namespace

// Only the name is kept: every call loads the file again and each change saves it at once, so
// changes made by other writers are seen on the next call.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const
{
    const IniLines ini = Load(fileName_);
    const auto line = FindName(ini, FindSection(ini, section), ident);
    return line ? ValueOf(ini.lines[*line]) : defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    // A line break would end the line and start another that nobody wrote.
    if (value.find_first_of("\r\n") != std::string::npos || ident.find_first_of("\r\n=") != std::string::npos ||
        section.find_first_of("\r\n]") != std::string::npos)
        throw EIniFileException("Unable to write a line break or separator into " + fileName_);
    IniLines ini = Load(fileName_);
    const Range range = FindSection(ini, section);
    if (const auto line = FindName(ini, range, ident)) {
        const std::string& old = ini.lines[*line];
        // Keeps the line as written up to its '=': "Name = old" becomes "Name =new", with the
        // spacing and case of the name intact.
        ini.lines[*line] = old.substr(0, old.find('=') + 1) + value;
    } else if (range.found) {
        // After the section's last entry, before the blank lines that part it from the next.
        std::size_t at = range.end;
        while (at > range.first && Trim(ini.lines[at - 1]).empty()) --at;
        ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at), ident + "=" + value);
    } else {
        // A new section goes at the very end of the file, straight after the last line.
        ini.lines.push_back("[" + section + "]");
        ini.lines.push_back(ident + "=" + value);
    }
    Save(fileName_, ini);
}

void TIniFile::ReadSections(TStrings& sections) const
{
    sections.Clear();
    for (const std::string& line : Load(fileName_).lines) {
        const auto name = SectionOf(line);
        if (!name) continue;
        bool listed = false;
        // Each section is listed once, in the spelling of its first header, compared without
        // regard to case.
        for (int i = 0; i < sections.Count() && !listed; ++i) listed = AnsiSameText(sections[i], *name);
        if (!listed) sections.Add(*name);
    }
}

void TIniFile::ReadSection(const std::string& section, TStrings& idents) const
{
    idents.Clear();
    const IniLines ini = Load(fileName_);
    const Range range = FindSection(ini, section);
    if (!range.found) return;
    for (std::size_t i = range.first; i < range.end; ++i)
        if (const auto name = NameOf(ini.lines[i])) idents.Add(*name);
}

bool TIniFile::SectionExists(const std::string& section) const
{
    return FindSection(Load(fileName_), section).found;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const
{
    const IniLines ini = Load(fileName_);
    return FindName(ini, FindSection(ini, section), ident).has_value();
}

void TIniFile::EraseSection(const std::string& section)
{
    IniLines ini = Load(fileName_);
    const Range range = FindSection(ini, section);
    if (!range.found) return;
    // Removes the header (first - 1) and every line up to the next header, including comments and
    // the blank lines before it.
    ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(range.first - 1),
                    ini.lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    Save(fileName_, ini);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident)
{
    IniLines ini = Load(fileName_);
    const auto line = FindName(ini, FindSection(ini, section), ident);
    if (!line) return;
    // Only the first entry of that name goes; a second entry with the same name then becomes the
    // one found.
    ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(*line));
    Save(fileName_, ini);
}
