// The path-string routines of SysUtils.h, on Windows-form names as the original took them apart:
// by the last folder separator ("\" or "/") or drive colon.
#include "rtl/SysUtils.h"

namespace {

bool IsFolderSeparator(char c) { return c == '\\' || c == '/'; }

// The position after the last of `delimiters` (0 when there is none), as the original's LastDelimiter.
std::size_t AfterLast(std::string_view s, std::string_view delimiters)
{
    const std::size_t at = s.find_last_of(delimiters);
    return at == std::string_view::npos ? 0 : at + 1;
}

constexpr std::string_view FolderOrDrive = "\\/:";
constexpr std::string_view ExtensionFolderOrDrive = ".\\/:";

}  // namespace

std::string ExtractFilePath(std::string_view fileName)
{
    return std::string(fileName.substr(0, AfterLast(fileName, FolderOrDrive)));
}

std::string ExtractFileDir(std::string_view fileName)
{
    std::size_t end = AfterLast(fileName, FolderOrDrive);
    // "C:\a\b" gives "C:\a", but a root keeps its separator: "C:\b" gives "C:\", "\b" gives "\".
    if (end > 1 && IsFolderSeparator(fileName[end - 1]) && FolderOrDrive.find(fileName[end - 2]) == std::string_view::npos)
        --end;
    return std::string(fileName.substr(0, end));
}

std::string ExtractFileName(std::string_view fileName)
{
    return std::string(fileName.substr(AfterLast(fileName, FolderOrDrive)));
}

std::string ExtractFileExt(std::string_view fileName)
{
    const std::size_t after = AfterLast(fileName, ExtensionFolderOrDrive);
    if (after == 0 || fileName[after - 1] != '.') return {};
    return std::string(fileName.substr(after - 1));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension)
{
    const std::size_t after = AfterLast(fileName, ExtensionFolderOrDrive);
    const std::size_t stem = (after == 0 || fileName[after - 1] != '.') ? fileName.size() : after - 1;
    return std::string(fileName.substr(0, stem)) + std::string(extension);
}

std::string IncludeTrailingBackslash(std::string_view path)
{
    std::string out(path);
    if (out.empty() || !IsFolderSeparator(out.back())) out += '\\';
    return out;
}

std::string ExcludeTrailingBackslash(std::string_view path)
{
    std::string out(path);
    if (!out.empty() && IsFolderSeparator(out.back())) out.pop_back();
    return out;
}
