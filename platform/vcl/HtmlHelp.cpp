// The help viewer: topics are HTML pages in a folder named after the help file.
#include "vcl/HtmlHelp.h"

#include "rtl/SysUtils.h"
#include "win/Files.h"
#include "win/Paths.h"
#include "win/Shell.h"

namespace {

class DesktopHelp : public HelpViewer {
public:
    void ShowTopic(const std::string& helpFile, const std::string& topic) override
    {
        // "marnhelp.chm" and "Tools\Calculator.Htm": the page "marnhelp/Tools/Calculator.Htm".
        const std::string folder = ChangeFileExt(helpFile, "");
        // A page that does not exist falls back to index.htm in the same folder.
        const std::string page = IncludeTrailingBackslash(folder) + topic;
        const std::string target = FileExists(page) ? page : IncludeTrailingBackslash(folder) + "index.htm";
        // The page is handed to the desktop's default handler for the file.
        ShellExecute(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

std::shared_ptr<HelpViewer>& Viewer()
{
    static std::shared_ptr<HelpViewer> viewer;
    return viewer;
}

HelpViewer& CurrentViewer()
{
    static DesktopHelp desktop;
    // While no viewer has been set, or after a null one is set, the static desktop viewer is used.
    return Viewer() ? *Viewer() : desktop;
}

}  // namespace

void SetHelpViewer(std::shared_ptr<HelpViewer> viewer) { Viewer() = std::move(viewer); }

HWND HtmlHelp(HWND, const std::string& file, UINT command, std::uintptr_t)
{
    // Closing ignores the file. Every other command, HH_DISPLAY_TOC and HH_HELP_CONTEXT included,
    // shows a topic.
    if (command == HH_CLOSE_ALL) {
        CurrentViewer().CloseAll();
        return nullptr;
    }
    std::string helpFile = file;
    std::string topic;
    // Example: "marnhelp.chm::/Tools\Calculator.Htm" gives the help file "marnhelp.chm" and, once
    // its leading slashes are stripped, the topic "Tools\Calculator.Htm". Without "::" the topic
    // stays empty and the whole string is the help file.
    const std::size_t split = file.find("::");
    if (split != std::string::npos) {
        helpFile = file.substr(0, split);
        topic = file.substr(split + 2);
        while (!topic.empty() && (topic[0] == '/' || topic[0] == '\\')) topic.erase(0, 1);
    }
    CurrentViewer().ShowTopic(helpFile, topic);
    return nullptr;
}
