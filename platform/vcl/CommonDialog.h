// TCommonDialog: the system's dialogs for files, printing, colours and folders. Execute shows the
// dialog and answers whether the user confirmed it; under tests the modal driver answers instead
// (ModalDriver.h). Paths in and out are the system's paths as the path helper gives them.
#pragma once

#include <string>

#include "vcl/Component.h"

class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
    bool Execute();
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    // For the form layer: shows the system's dialog itself.
    virtual bool ExecuteNative() = 0;

private:
    int helpContext_ = 0;
};
