// The help viewer: HtmlHelp shows a topic of a help file, named "file::/topic" or given as the
// file and the topic. The program's help is a folder of HTML pages named after the help file
// ("marnhelp.chm" beside "marnhelp/"); the viewer opens the topic's page with the desktop's
// browser. In tests a recording viewer stands in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "win/WinTypes.h"

constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
constexpr UINT HH_DISPLAY_TOC = 0x0001;
constexpr UINT HH_HELP_CONTEXT = 0x000F;
constexpr UINT HH_CLOSE_ALL = 0x0012;

// `data` is unused for topics; the topic is part of `file` after "::/" or given in `topic`.
HWND HtmlHelp(HWND caller, const std::string& file, UINT command, std::uintptr_t data = 0);

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // The help file as the program named it and the topic inside it ("Tools\Calculator.Htm").
    virtual void ShowTopic(const std::string& helpFile, const std::string& topic) = 0;
    virtual void CloseAll() {}
};

// Replaces the viewer; a null one brings back the desktop's.
void SetHelpViewer(std::shared_ptr<HelpViewer> viewer);
