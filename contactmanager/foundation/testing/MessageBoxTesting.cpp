// Message boxes answered by their text; see MessageBoxTesting.h.
#include "foundation/testing/MessageBoxTesting.h"

#include <gtest/gtest.h>

#include "foundation/frmMessageBox.h"
#include "vcl/FlatButton.h"
#include "vcl/Label.h"
#include "vcl/testing/FormTesting.h"

namespace MarnovaTest {

void ExpectMessageBox(const std::string& text, std::function<void(TfrmMessageBox& box)> answer)
{
    // The matcher accepts only a frmMessageBox whose message label equals the text exactly. The
    // last argument is added to the expectation's description.
    FormTest::ExpectModal(
        "frmMessageBox",
        [text](TCustomForm& form) {
            auto* box = dynamic_cast<TfrmMessageBox*>(&form);
            return box && box->lblMessage->Caption() == text;
        },
        [answer = std::move(answer)](TCustomForm& form) { answer(static_cast<TfrmMessageBox&>(form)); },
        " showing \"" + text + "\"");
}

void ExpectMessageBox(const std::string& text, int answer)
{
    ExpectMessageBox(text, [answer](TfrmMessageBox& box) {
        // The codes map to buttons as 5 to Yes, 6 to No, 8 to OK and 0 to Cancel. Any other code
        // gives no button.
        TFlatButton* button = answer == 5 ? box.cmdYes : answer == 6 ? box.cmdNo : answer == 8 ? box.cmdOK
                                                       : answer == 0 ? box.cmdCancel : nullptr;
        // An unknown code or a hidden button records a failure and closes the box, so the modal
        // call returns and the test goes on.
        if (!button || !button->Visible()) {
            ADD_FAILURE() << "The message box \"" << box.lblMessage->Caption() << "\" has no button answering "
                          << answer;
            box.Close();
            return;
        }
        FormTest::Click(*button);
    });
}

}  // namespace MarnovaTest
