// Dialogs opened from the Tools module sit over the module's work area, beside its navigation bar
// and below the main tool bar, rather than in the middle of the screen. The Tools window and the
// main window are found by their names, so that the dialogs need neither class.
#pragma once

#include <string>

class TCustomForm;

// The open form of that name (without regard to case), or none.
TCustomForm* FindOpenForm(const std::string& name);

// Whether the Tools module ("frmNewTools") is open.
bool ToolsWindowOpen();

// The Left that centres the dialog over the work area right of the Tools navigation bar.
int ToolsAreaLeft(const TCustomForm* dialog);

// Places the dialog over the Tools work area: ToolsAreaLeft, and the Top that centres it below the
// main tool bar, 8 pixels lower. Halves are rounded toward zero.
void PlaceOverToolsArea(TCustomForm* dialog);
