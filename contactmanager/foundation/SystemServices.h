// The operating-system services that several Marnova forms need, each a plain routine without state
// of its own: registering the data sources of the two databases, opening a file or address with its
// program (with a readable message for each failure), showing help topics, playing the user's event
// sounds, waiting, and the screen saver, font and colour-depth questions. The paths come from the
// program-wide state (Globals.h).
#pragma once

#include <string>

#include "win/WinTypes.h"

class TWinControl;

// ---- Data sources ----
// Registers a system-wide data source for an Access database file: "Marnova" for the main database
// and "Marnova_Reports" for the reports database at every start, and again when the data path
// changes. The database password is not part of it: it is given when the database is opened. A
// failure shows "Failed To Create Marnova DSN, Please Contact Trevine Software".
void CreateDsn(const std::string& dsnName, const std::string& databaseFile);

// ---- Shell ----
// Opens the file or address with its program. When the shell refuses, its reason is shown as
// information ("The Specified File Was Not Found", "There Is No Application Associated With The
// Given File Extension", ...).
void ShellOpen(HWND ownerWindow, const std::string& fileOrAddress);
// Shows a page of the help, by its path inside the help file ("Tools\Calculator.Htm"); sets
// HelpFilePath to AppPath + "marnhelp.chm".
void ShowHelpTopic(const std::string& topic);

// ---- Sounds ----
// Plays a wave file, until it ends when `wait` is set. A path that is blank or "NONE" (in any case)
// is silence and answers true; otherwise whether the file could be played.
bool PlayWave(const std::string& path, bool wait);
// The user's event sounds into SoundReminder, SoundAlertReceived ... : the defaults in the program
// folder's "Sounds\", replaced by every column of the user's Setting row that is not Null (blank or
// "NONE" silences that sound). Database errors reach the caller.
void LoadEventSounds();

// ---- Keyboard, time and screen ----
// Hands the keys typed ahead, still waiting to be handled, to the window while it has the focus,
// so that none of them reaches the window that has it next: a dialog about to close calls it in a
// loop, as the original took one key message a call. The window system gives waiting input out
// only all at once, so one call handles every key that waits (with whatever else waits) and the
// answer is false, ending the caller's loop.
bool ProcessKeyMessage(TWinControl* window);
// Waits `units` hundred-thousandths of a day (0.864 seconds each) of the program's clock, without
// handling messages.
void Delay(int units);
bool IsScreenSaverRunning();
// Whether a font family of that name is installed (without regard to case).
bool IsFontInstalled(const std::string& name);
// "HI" when the display has more than 8 bits per pixel, else "256".
std::string GetColourDepth();
