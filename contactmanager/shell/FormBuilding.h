// The shell's forms are laid out in code, control by control, at the positions their designs give.
// These helpers make one control with its owner (the form, which frees it), parent, name and
// bounds, so that a form's constructor reads as its list of controls.
#pragma once

#include <string>

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"

template <class T>
T* MakeControl(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// A label that takes the size of its caption.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption, int left,
                  int top);

// An edit box of at most maxLength characters (0: any); a password box shows "*".
TEdit* MakeEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                int maxLength, TEditCharCase charCase = ecNormal, bool password = false);

// A push button of the usual 75 by 25 pixels.
TButton* MakeButton(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption, int left,
                    int top, const std::string& hint = {});
