// The shared services of the recycle bin. A binned appointment, recurring appointment, event, task
// or reminder stays in its table with In_Recycle_Bin True (the lists skip it; Null is not binned),
// and a Recycle row records it for the diary's and the task list's bin windows, which restore
// entries themselves. Pre- and post-appointments (rows whose PrePost_ID is the main row's key) go
// into the bin and out of it with their main row. None of these routines shows a message of its
// own; the database routines report a failed write.
#pragma once

#include <string>

// "Recycle" when the current user has the recycle bin switched on (Setting.Use_Recycle_Bin),
// otherwise "Delete". Every delete command of the diary and the task list asks it first.
std::string GetDeleteMode();

// Flags the row objectTable + "_ID = " + objectId as binned and records it in a Recycle row owned
// by the diary shown (CurrentDiaryOwner: callers outside the diary set it first). objectType:
// "Appointment", "Recurring Appointment", "Event", "Task" or "Reminder"; objectTable: "Diary",
// "Recurr_Head", "Task" or "Alarm". The flags and the bin row are written together or not at all.
void MoveToRecycle(const std::string& objectType, const std::string& objectTable, int objectId,
                   const std::string& description, bool isPrivate);

// Deletes for good the entries of the current user's own bin that were binned `days` days ago or
// earlier, with their rows, their pre- and post-rows and, for recurring items, their rule rows.
// Each entry goes whole or not at all.
void PurgeRecycleBin(int days);

// Bins every completed task of the current user that is not binned yet; CurrentDiaryOwner becomes
// the user's own diary and stays so.
void RecycleCompletedTasks();

// Deletes every completed task of the current user, binned or not, with its bin entry.
void DeleteCompletedTasks();
