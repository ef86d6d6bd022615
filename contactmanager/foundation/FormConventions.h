// The habits every form of Marnova shares: centring and styling a form when it is shown, closing
// and finding forms, remembering an edit form's values so that a cancel asks before changes are
// lost, the field checks that turn a wrong field's label red, the one warning that lists why a save
// cannot go ahead, switching fields between editable and read-only, and choosing list entries by
// text. Every form calls CenterForm and StyleForm when it is shown; edit forms call
// SnapshotFormValues at the end of their set-up and CanDiscardChanges on Cancel.
#pragma once

#include <string>

#include "rtl/Variant.h"

class TCustomComboBox;
class TCustomEdit;
class TCustomForm;
class TCustomListBox;
class TLabel;
class TStringGrid;
class TWinControl;

// ---- Form set-up ----
// An ordinary form goes to the middle of the screen (2 pixels above it); a child window of the
// main window to the middle of the main window's client area (6 pixels left, 11 above).
void CenterForm(TCustomForm* form);
// The user's colours: the form's background (unless it is the main window or has a Tag), panels
// and shadow panels by their Tag 1 to 5, entry controls EntryColour, lists and grids DisplayColour,
// the "Comic Sans MS" font of buttons, the glyphs of bitmap buttons with a Tag. LastStyledForm
// becomes the form.
void StyleForm(TCustomForm* form);
// Closes the form and frees it once its waiting messages have run; the background mail check
// waits meanwhile. A child window of the main window is hidden first.
void CloseForm(TCustomForm* form);
// Whether a form of that name exists (names compared without case).
bool IsFormOpen(const std::string& name);

// ---- Change detection of edit forms ----
// The texts of the form's edits, memos and combo boxes and "Y"/"N" of its check boxes and radio
// buttons, in creation order, into FormSnapshot 1, 2, 3 ...
void SnapshotFormValues(TCustomForm* form);
// Whether any of those values differs from its snapshot. A form with more values than the
// snapshot holds counts as changed, so that its cancel always asks.
bool FormValuesChanged(TCustomForm* form);
// "Are You Sure?\r\rAny Changes You Have Made Will Be Lost", No the default; true for Yes.
bool ConfirmDiscardChanges();
// True when nothing changed since the snapshot, otherwise the answer of ConfirmDiscardChanges.
bool CanDiscardChanges(TCustomForm* form);

// ---- Field checks: the label turns red when the field is wrong, window-text colour when right ----
// A number (an empty field counts as 0); mode 2 writes a filled field as money, "12.50".
bool CheckNumberField(TLabel* label, TCustomEdit* edit, int mode);
// A date in the program's format, rewritten in full ("3/2/2001" as "03/02/2001"); with allowBlank a
// blank field is right and left alone.
bool CheckDateField(TLabel* label, TCustomEdit* edit, bool allowBlank);
// A time, rewritten as "hh:mm" ("9" as "09:00"); forms call it when the field is left.
void CheckTimeField(TLabel* label, TCustomEdit* edit, bool allowBlank);
// Shows "Cannot Update Because :\r\r" and the reasons (each followed by "\r", the last one's
// dropped) as a warning with OK.
void ShowCannotUpdate(const std::string& reasons);

// ---- Editable or not ----
// Enabled: window colour, editable, in the Tab order; disabled: silver, read-only, out of it.
void SetEditEnabled(TCustomEdit* edit, bool enabled);
void SetFieldEnabled(TCustomEdit* edit, bool enabled);
// The same colours and Tab order for lists, combo boxes and other controls, switching Enabled.
void SetListEditEnabled(TWinControl* control, bool enabled);

// ---- Choosing by text (without regard to case and trailing spaces) ----
// Selects the first item equal to the value and shows it; else clears the selection, and the
// text too of a combo box whose text can be typed.
void SelectComboItem(TCustomComboBox* combo, const Variant& value);
// Selects the first item whose text holds "<ST>" and the value (HTML combo boxes); else, or for an
// empty value, clears the selection.
void SelectHtmlComboItem(TCustomComboBox* htmlCombo, const std::string& value);
// Selects the first item equal to the value, else clears the selection.
void SelectListItem(TCustomListBox* listBox, const std::string& value);
// Whether the value is blank or one of the items.
bool ComboHasValue(TCustomComboBox* combo, const std::string& value);
// Incremental search in a grid with titles in row 0: the first data row whose cell in `column`
// starts with the typed text; the last row when none does, row 1 for a blank text.
void SeekGridRow(const std::string& typed, int column, TStringGrid* grid);
// Empties the data rows and leaves the title row and one empty data row.
void ClearGrid(TStringGrid* grid);
