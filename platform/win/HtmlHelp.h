// The help viewer. A compiled help file of the programs is, here, a folder of HTML pages that
// stands beside where the file would be and is named as the file without its extension: the topic
// "Tools\Calculator.Htm" of "C:\Marnova\marnhelp.chm" is the page
// "C:\Marnova\marnhelp\Tools\Calculator.Htm". A shown topic opens in the desktop's web browser,
// through the shell.
#pragma once

#include <string>

#include "win/WinTypes.h"

// Shows a topic: `location` is the help file, "::/" and the topic's path inside it, as HTML Help
// is asked ("C:\Marnova\marnhelp.chm::/Tools\Calculator.Htm"). False when the location names no
// topic, the page is not there or the shell cannot open it.
bool HtmlHelpDisplayTopic(HWND owner, const std::string& location);
