// The habits every form of Marnova shares: centring and styling a form when it is shown, closing
// and finding forms, remembering an edit form's values so that a cancel asks before changes are
// lost, the field checks that turn a wrong field's label red, the one warning that lists why a save
// cannot go ahead, switching fields between editable and read-only, choosing list entries by text,
// and the small working window of long jobs. Every form calls CenterForm and StyleForm when it is
// shown.
#pragma once

#include <string>

class TCustomForm;

// An ordinary form goes to the middle of the screen (2 pixels above it); a child window of the
// main window to the middle of the main window's client area (6 pixels left, 11 above).
void CenterForm(TCustomForm* form);
