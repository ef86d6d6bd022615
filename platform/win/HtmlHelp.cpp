// The help viewer over the shell; see HtmlHelp.h.
#include "win/HtmlHelp.h"

#include "rtl/SysUtils.h"
#include "win/Files.h"
#include "win/Shell.h"

bool HtmlHelpDisplayTopic(HWND owner, const std::string& location)
{
    const std::size_t separator = location.find("::");
    if (separator == std::string::npos) return false;
    const std::string helpFile = location.substr(0, separator);
    std::string topic = location.substr(separator + 2);
    while (!topic.empty() && (topic.front() == '/' || topic.front() == '\\')) topic.erase(0, 1);
    if (helpFile.empty() || topic.empty()) return false;

    // ChangeFileExt with an empty extension drops ".chm", which gives the help folder that the
    // topic is joined to.
    const std::string page = ChangeFileExt(helpFile, "") + "\\" + topic;
    if (!FileExists(page)) return false;
    // ShellExecute reports success with a value above 32.
    return ShellExecute(owner, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL) > 32;
}
