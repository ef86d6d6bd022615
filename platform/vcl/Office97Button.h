// TOffice97Button: the flat office-style button of the program's dialogs, under the name the
// original's forms gave it; it is the form layer's TFlatButton.
#pragma once

#include "vcl/FlatButton.h"

using TOffice97Button = TFlatButton;
