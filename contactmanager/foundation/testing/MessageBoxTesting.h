// For the tests of every Marnova module: message boxes answered by their text. A box that no
// expectation answers fails the test with its text (the form layer's test driver does that).
//
//   MarnovaTest::ExpectMessageBox("Are You Sure?\r\rAny Changes You Have Made Will Be Lost", 5);
//   form.cmdCancelClick(nullptr);
#pragma once

#include <functional>
#include <string>

class TfrmMessageBox;

namespace MarnovaTest {

// Answers the next message box that shows exactly `text` with the button of the code (5 Yes or
// All, 6 No, 8 OK, 0 Cancel), clicked as a person would.
void ExpectMessageBox(const std::string& text, int answer);
// Answers it as `answer` says (keys, the window's close ...); the box is shown modally meanwhile.
void ExpectMessageBox(const std::string& text, std::function<void(TfrmMessageBox& box)> answer);

}  // namespace MarnovaTest
