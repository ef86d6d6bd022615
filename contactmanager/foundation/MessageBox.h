// ShowMessageBox: every message, question and warning of Marnova goes through this one routine.
// kind: 1 confirmation, 2 information, 3 error, 4 warning. buttons: 8 OK, 9 Yes and No, 10 OK and
// Cancel, 11 All, OK and Cancel. defaultFlag 1 makes the second button of a pair the default one.
// Returns the button's code, which is also left in MessageBoxResult: 5 Yes or All, 6 No, 8 OK,
// 0 Cancel.
#pragma once

#include <string>

int ShowMessageBox(const std::string& text, int kind, int buttons, int defaultFlag = 0);
