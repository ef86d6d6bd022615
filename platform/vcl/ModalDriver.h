// Who answers the program's modal moments. For a person: the window system, through real modal
// loops and menus. In tests a driver stands in (the form layer's test support installs one), so
// that nothing ever waits for a person:
// - RunModal runs while a form is shown modally, after its OnShow; it works the form (as the test
//   wishes) and returns once the form's modal show is over, or ends it.
// - Popup is asked instead of showing a pop-up menu; the test clicks an item itself if it wants.
// - RunDialog answers a common dialog (file, print, colour, folder) in place of the system's: it
//   sets the dialog's fields and says whether the user confirmed.
#pragma once

#include <memory>

class TCommonDialog;
class TCustomForm;
class TPopupMenu;

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    virtual void RunModal(TCustomForm& form) = 0;
    virtual void Popup(TPopupMenu& menu, int x, int y) = 0;
    virtual bool RunDialog(TCommonDialog& dialog) = 0;
};

// Installs the driver; a null one brings back the window system.
void SetModalDriver(std::shared_ptr<ModalDriver> driver);
ModalDriver* CurrentModalDriver();
