// Small routines that many forms share: painting a tiled background, finding the n-th occurrence
// of a text, filling a drop-down with the values already used, the activity warning of a company,
// Boolean letters, the integrity checksum of protected rows, a map of a postal address and the
// removable-drive test.
#pragma once

#include <string>

class TBitmap;
class TComboBox;
class TCustomControl;

// The 1-based position of the n-th occurrence of sub in text, each search starting one character
// after the previous find (so occurrences may overlap); 0 when n < 1 or there are fewer.
int NthInStr(int n, const std::string& text, const std::string& sub);

// Copies the bitmap unchanged over the whole control, row after row from the top left; nothing
// for an empty bitmap. Called from the control's paint handler.
void TileBitmap(TCustomControl& control, TBitmap& bitmap);

// Fills the combo box's items with the distinct non-empty values of table.column, sorted.
void LoadDistinctValues(TComboBox& combo, const std::string& table, const std::string& column);

// Whether an activity may be entered for the company, after showing its activity warning: a
// warning that allows entry is shown and answers true, one that denies entry refuses, one that
// asks for confirmation answers the user's Yes. True without a message when the company has none.
bool CheckActivityWarning(int companyId);

std::string BoolToYN(bool flag);

// The integrity checksum of a protected row: the caller joins the protected columns in their
// fixed order (Booleans as "Y"/"N") and stores the result in the row's Checksum column; a reader
// recomputes it and compares. It is the HMAC-SHA-256 of the text keyed with the workgroup's key
// (InstallationKey.h), as 64 lower-case hexadecimal digits, so that a row changed outside the
// program cannot be stamped again without the key file. Raises EFOpenError when the key cannot
// be read.
std::string RecordChecksum(const std::string& text);

// Shows the map page of a postal code in a country through the country's Map_URL template (its
// first blank stands for the postal code), or says why it cannot.
void ShowContactMap(const std::string& postalCode, const std::string& country);

// Whether the path lies on a drive that the system reports as removable.
bool IsRemovableDrive(const std::string& path);
