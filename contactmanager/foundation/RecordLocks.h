// Record locks: advisory locks in the shared table Locked_Record, one row per locked record
// (a unique index on Lock_Table and Record_ID). Before an editor opens an existing row for change,
// or a command deletes, restores or moves one, the caller takes the lock with LockRecord and stops
// when it is refused; when the editor closes or the command ends it calls UnlockRecords.
//
// A lock belongs to the log-in that took it: the row carries the log-in's Session_ID, and
// User_Detail.Session_ID names each user's present log-in (a user is logged in at one workstation
// at a time; a second log-in takes the first over). A lock whose log-in has ended - the holder is
// no longer Currently_Logged_On, or has logged in again since - is left over from a workstation
// that ended without unlocking: the next LockRecord on that record takes it over. A supervisor may
// also clear a user's locks.
#pragma once

#include <string>

// Starts the log-in of the current user: a new LoginSessionId, stored in the user's row. The login
// calls it when the log-in completes, before it takes any lock; it uses the field list.
void StartLoginSession();

// True when this log-in now holds the lock on (lockTable, recordId) - taken now, held already, or
// taken over from an ended log-in. False when another log-in holds it, after the warning
// "Required <itemName> Is Locked By <holder's full name>", or when the lock row could not be
// written (after the write warning). itemName is the user's word for the row ("Appointment").
bool LockRecord(const std::string& lockTable, const std::string& itemName, int recordId);

// Releases every lock of this log-in; locks the same user holds under another log-in stay.
void UnlockRecords();

// Clears every lock of the user, under any log-in: for a supervisor, when a workstation ended
// without unlocking and its user is still shown as logged on. False, with nothing cleared, for a
// user who is not a supervisor.
bool ClearUserLocks(int userId);
