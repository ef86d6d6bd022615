// ShowMessageBox before the program has its message form: the text goes to the standard error
// stream, and the box answers as its default button would. The message form's own unit replaces
// this file (one line of CMakeLists.txt); the callers do not change.
#include <cstdio>

#include "foundation/Globals.h"
#include "foundation/MessageBox.h"

int ShowMessageBox(const std::string& text, int kind, int buttons, int defaultFlag)
{
    std::fprintf(stderr, "%s [%d]: %s\n", AppTitle.empty() ? "Marnova" : AppTitle.c_str(), kind, text.c_str());
    switch (buttons) {
    case 8: MessageBoxResult = 8; break;
    case 9: MessageBoxResult = defaultFlag == 1 ? 6 : 5; break;
    case 10: MessageBoxResult = defaultFlag == 1 ? 0 : 8; break;
    default: MessageBoxResult = 0; break;
    }
    return MessageBoxResult;
}
