// ShowMessageBox: every message, question and warning of Marnova goes through this one routine,
// which shows the program's own message form (frmMessageBox.h) modally and plays the kind's system
// sound first, unless the supervisor is logged in.
// kind: 1 confirmation, 2 information, 3 error, 4 warning (any other: the information picture and
// no sound). buttons: 8 OK, 9 Yes and No, 10 OK and Cancel, 11 All, OK and Cancel (any other: no
// button). defaultFlag 1 makes the second button of a pair the default one.
// Returns the button's code, which is also left in MessageBoxResult: 5 Yes or All, 6 No, 8 OK,
// 0 Cancel. A box closed without a button answers No in a Yes/No box, Cancel where there is a
// Cancel button, OK in an OK box.
#pragma once

#include <string>

int ShowMessageBox(const std::string& text, int kind, int buttons, int defaultFlag = 0);
