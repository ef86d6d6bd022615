// The recording shell of the tests.
#include "testing/RecordingShell.h"

#include <filesystem>

#include "rtl/SysUtils.h"

namespace {

// Builds the map's key: one leading dot is dropped and the rest is lower-cased, so ".DOC", "doc"
// and "Doc" all give "doc".
std::string ExtensionKey(const std::string& extension)
{
    return LowerCase(!extension.empty() && extension.front() == '.' ? extension.substr(1) : extension);
}

}  // namespace

// The defaults are written without a dot and in lower case, so they match the keys ExtensionKey
// builds.
RecordingShell::RecordingShell()
{
    for (const char* extension : {"txt", "htm", "html", "doc", "rtf", "xls", "pdf", "jpg", "gif", "png", "wav", "zip"})
        programs_[extension] = std::string("viewer-for-") + extension;
}

void RecordingShell::Associate(const std::string& extension, const std::string& program)
{
    std::lock_guard guard(mutex_);
    programs_[ExtensionKey(extension)] = program;
}

void RecordingShell::Dissociate(const std::string& extension)
{
    std::lock_guard guard(mutex_);
    programs_.erase(ExtensionKey(extension));
}

std::vector<ShellOpenRequest> RecordingShell::Opened() const
{
    std::lock_guard guard(mutex_);
    return opened_;
}

// Addresses go by the mailto: prefix alone, and existing directories come before any extension.
// Otherwise the text after the last dot of the file name is looked up, so "a.tar.zip" finds "zip".
// No dot, or an unknown extension, gives an empty string.
std::string RecordingShell::ProgramFor(const std::string& target, bool isAddress)
{
    if (isAddress) return StartsText("mailto:", target) ? "mail-client" : "web-browser";
    if (std::filesystem::is_directory(target)) return "file-manager";
    const std::string name = std::filesystem::path(target).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    std::lock_guard guard(mutex_);
    const auto program = programs_.find(ExtensionKey(name.substr(dot + 1)));
    return program == programs_.end() ? std::string() : program->second;
}

// Each request is kept in order for Opened, and every call returns the same fixed value.
int RecordingShell::Open(const ShellOpenRequest& request)
{
    std::lock_guard guard(mutex_);
    opened_.push_back(request);
    return 42;
}
