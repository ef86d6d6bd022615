// Today's reminders and the check for missed ones. The main window's 30-second alarm timer calls
// BuildReminderList and shows the first entry of TodayReminders whose time has come; start-up
// calls it once, and the reminder window's snooze rebuilds the list. The missed-reminder timer
// calls FindMissedReminders once, 30 seconds after each log-in.
//
// A reminder keeps coming back until its window records it as dealt with: Need_Reminder false on
// the Diary row, an Alarm row deleted or its Last_Shown set to today, a recurring head's
// Last_Shown set to today.
#pragma once

// Refills TodayReminders with one entry per reminder of the current user due today: "hh:mm", the
// kind and the row's id in decimal ("09:45R1234"). Kinds, in this order: "R" an appointment's
// reminder (Diary_ID), "A" a reminder of its own (Alarm_ID), "C" the reminder of today's
// occurrence of a recurring appointment (Recurr_Head_ID), Remind_Minutes before its start. The
// recurring ones come from the foundation's own walk of the user's diary, whatever module is open.
// An error of the database ends the list quietly with the entries made so far.
void BuildReminderList();

// Whether a reminder of the current user fell due without being dealt with: an appointment's
// reminder, or failing that a reminder of its own that is not repeated daily, whose date and time
// have passed. False on any error of the database.
bool FindMissedReminders();
