// Change alerts: when a user deletes, bins or restores an item in another user's diary, or a booking
// of a resource that another user administers, the affected user is told by an Alert row that the
// alert poll of his program picks up (AlertPolling.h). Each routine reads the changed row and
// writes one alert of Alert_Type "S" from the current user, dated now, with a fixed subject and
// message; a key that finds no row gives an alert with empty values.
//
// verb is the caller's word for what happened: "Deleted", "Added To Recycle Bin" or "Restored From
// Bin". The routines without toUserId write to the user whose diary is shown (the number after
// the first character of CurrentDiaryOwner). The callers (the delete, bin and restore commands of
// the diary and the task list, and the bin's restore) call them only when the alert reaches someone
// else: a shown diary of another user, or a resource whose Admin_User_Detail_ID is not the current
// user, that administrator being toUserId.
#pragma once

#include <string>

void AlertAppointmentChange(const std::string& verb, int diaryId);
void AlertResourceAppointmentChange(const std::string& verb, int toUserId, int diaryId);
void AlertTaskChange(const std::string& verb, int taskId);
void AlertRecurringChange(const std::string& verb, int recurrHeadId);
void AlertResourceRecurringChange(const std::string& verb, int toUserId, int recurrHeadId);
void AlertReminderChange(const std::string& verb, int alarmId);
