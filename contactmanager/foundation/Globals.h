// The program-wide state of Marnova, in one place: who is logged in, where the program and the data
// live, how dates are written, the look of the forms, the user's rights and sounds, the pending
// write buffers, the hand-over variables through which one form tells the next which record to
// show, and the state a few modules share. There is no other shared object. Every variable starts
// empty (0, false, empty text, no object); start-up and the login give them their values, and the
// forms read and write them on the main thread without locks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/FieldEntry.h"
#include "rtl/StringList.h"

class TComboBox;
class TCustomEdit;
class TCustomForm;
class TEmailRet;
class TLabel;

// A Windows colour value, 0x00BBGGRR; the same integer as the form layer's TColor.
using TColor = std::int32_t;

// The program's version and the version of the database structure that it expects. Always written
// with a point, whatever the locale: it is stored in the shared database and compared on every
// workstation.
inline constexpr char ProgramVersion[] = "2.21";

// ---- Login state (set by the login) ----
inline int CurrentUserId = 0;               // User_Detail_ID of the logged-in user
inline std::string CurrentUserName;         // the login name; written into Created_By and Updated_By
inline std::string CurrentUserFullName;     // the full name, unscrambled
inline std::string LoginPassword;           // what the user typed at login, while logged in
inline bool IsSupervisor = false;           // the user row's Supervisor column
inline bool SupervisorLogin = false;        // logged in as "SUPERVISOR": database errors reach the error display
inline bool SelfLogoff = false;             // this login asked another workstation to log the user off
inline std::string MyCommunityIds;          // the user's communities as an id list
inline std::string LoginSessionId;          // this log-in's User_Detail.Session_ID, which its record locks carry

// ---- Program and data location (set by start-up) ----
inline std::string AppTitle;                // "Marnova": the caption of every message box
inline std::string AppPath;                 // the program folder, with its trailing backslash
inline std::string HelpFilePath;            // AppPath + "marnhelp.chm"
inline std::string RegistryKey;             // "\Software\Trevine Software\" + AppTitle
inline std::string VersionText;             // the program's version text, ProgramVersion
inline std::string ReleaseDate;             // the program file's date as long date text
inline std::string DatabaseName;            // "Main": the database every query of the main database names
inline std::string DatabaseFileName;        // "Marnova.MDB"
inline std::string DbPathSetting;           // registry Database/Path
inline std::string DataPath;                // the data folder
inline std::string WorkgroupName;           // Misc_Detail.Workgroup_Name

// ---- Dates (SetDateFormat in Conversions.h derives them from the short date format) ----
inline std::string DateSeparator;           // "/", "-", "." ...
inline bool DateMonthFirst = false;         // the short date format begins with the month
inline bool DateYearFirst = false;          // the short date format begins with the year
inline std::string DateFormatText;          // "DD/MM/YYYY" or "MM/DD/YYYY", with DateSeparator

// ---- Look of the forms ----
inline std::string ColourDepth;             // "HI" or "256"
inline TColor PanelColour1 = 0;             // panels with Tag 1 .. 5
inline TColor PanelColour2 = 0;
inline TColor PanelColour3 = 0;
inline TColor PanelColour4 = 0;
inline TColor PanelColour5 = 0;
inline TColor EntryColour = 0;              // editable entry controls
inline TColor DisplayColour = 0;            // grids, trees, lists and calendars
inline TCustomForm* LastStyledForm = nullptr;    // the form that StyleForm styled last

// ---- Rights, from the user's security profile ----
inline std::string RightDiary;
inline std::string RightDiaryAccess;
inline std::string RightContacts;
inline std::string RightPlanner;
inline std::string RightCommunities;
inline std::string RightMeetings;
inline std::string RightAlerts;
inline std::string RightCategories;
inline std::string RightWeb;
inline std::string RightEmail;

// ---- Event sounds: a .wav path, "NONE" or blank ----
inline std::string SoundEmailReceived;
inline std::string SoundEmailSent;
inline std::string SoundAlertReceived;
inline std::string SoundAlertSent;
inline std::string SoundReminder;
inline std::string SoundLogoff;
inline std::string SoundLogon;

// ---- Dialog protocol ----
inline int MessageBoxResult = 0;            // the last message-box button: 5 Yes or All, 6 No, 8 OK, 0 Cancel
inline int DialogResult = 0;                // an edit dialog's outcome: 1 saved, 0 cancelled

// ---- Write buffers and change detection ----
// Entries 1 .. FieldListNext - 1 are in use, in the order they were added; entry 0 is not used.
inline constexpr int FieldListSize = 100;
inline std::array<TFieldEntry, FieldListSize + 1> FieldList;
inline int FieldListNext = 1;
inline std::array<TFieldEntry, FieldListSize + 1> ReportFieldList;
inline int ReportFieldListNext = 1;
// Texts 1 .. 500 of a form's values, taken when its set-up ends; entry 0 is not used.
inline constexpr int FormSnapshotSize = 500;
inline std::array<std::string, FormSnapshotSize + 1> FormSnapshot;

// ---- Hand-over variables (set by the form that opens another, read by the opened form) ----
inline int CurrentDiaryId = 0;              // Diary_ID being opened; after an insert, the new row's key
inline int CurrentTaskId = 0;
inline int CurrentContactId = 0;            // -1 when none
inline int CurrentCompanyId = 0;
inline int CurrentCommunityId = 0;
inline int CurrentAlertId = 0;
inline int CurrentMeetingId = 0;            // 0 or less: a new meeting
inline int CurrentAgreementId = 0;
inline int CurrentFollowUpId = 0;           // after an insert, the new row's key
inline int CurrentActivityId = 0;
inline int CurrentAlarmId = 0;
inline int CurrentRecurrHeadId = 0;
inline std::string CurrentDiaryOwner;       // "U" + User_Detail_ID or "R" + Resource_ID
inline int SelectedUserId = 0;              // -1 when none
inline int TodayRemindId = 0;
inline int LinkItemId = 0;                  // Item_ID of the record that attachments or case links belong to
inline std::string LinkItemTable;           // Table_Name of that record
inline std::string CaseItemType;
inline std::string CaseItemDescription;
inline std::string CaseItemDate;
inline std::string CaseItemTime;
inline std::string DropDownTable;
inline std::string DropDownField;
inline int DropDownMaxLength = 0;
inline std::string ActivityMode;            // "ADD", "EDIT" or "VIEW"
inline int CurrentPlannerId = 0;
inline int CurrentPlannerItemId = 0;
inline int CurrentCategoryId = 0;           // 0 or less: a new one
inline int CurrentMailingListId = 0;
inline int CurrentBulletinTopicId = 0;
inline int CurrentBulletinMessageId = 0;
inline int CurrentWorkingDayId = 0;         // 0 when the user has none yet
inline int CurrentAttachmentId = 0;
inline std::string ContactTypeChoice;       // "Company", "Person", or empty when cancelled
inline TComboBox* DropDownCombo = nullptr;  // the combo box whose drop-down values are being edited

// ---- Lists ----
inline TStringList TodayReminders;          // today's reminders, one entry per reminder
inline TStringList NotRecurringList;        // occurrences excluded from recurring items
inline TStringList RecurringOccurrences;    // expanded occurrences for a date range
inline TStringList PrivateAccessList;       // users and communities chosen for a private item

// ---- Background work ----
inline bool MailCheckAllowed = false;       // the background mail check may start
inline bool AlarmCheckRunning = false;      // the main window's alarm check is running
inline TCustomEdit* PickerTargetEdit = nullptr;   // the edit that the date or time picker fills
inline TLabel* PickerTargetLabel = nullptr;       // the label whose colour the picker resets

// ---- State of single modules ----
inline std::string CurrentDiaryOwnerName;   // full name of the owner of the diary or list shown
inline std::string CurrentDiaryItemKind;    // "Event", "Planner", "Task", or another value for an appointment
inline std::string CurrentDiaryView;
inline bool DiaryFormOpen = false;
inline TColor DiaryListColour = 0;
inline TStringList DiaryTimedOccurrences;
inline TStringList DiaryEventOccurrences;
inline TStringList PendingAlertIds;         // Alert_IDs of the unread alerts due now
inline bool AlertWhenReceived = false;
inline bool AlertQueue = false;
inline std::string CaseItemWebAddress;
inline std::string LinkItemDescription;
inline int CurrentProfileId = 0;            // 0 or less: a new one
inline std::string ProfileScope;            // "This", "Any" or empty
inline int CurrentResourceId = 0;
inline int CurrentCountryId = 0;
inline int CurrentRecurrLink = 0;           // 0 when not part of a sequence
inline std::string RecurringChangeScope;    // "Sequence", "Occurrence", "Date" or "Cancel"
inline std::string CurrentMeetingDateText;
inline int EditRecordId = 0;                // less than 1: a new row
inline bool LoginOk = false;
inline std::string LogoutChoice;            // "Exit", "Re-Login", "Lock" or "Cancel"
inline std::string CompanionImportAnswer;   // "Now", "Later" or "Never"
inline std::string CallerContext;           // which window opened the current editor ("MAIN" at start-up)
inline std::string BuildDateText;
inline int EmailRuleCategoryId = 0;
inline TEmailRet* EmailRetrievalThread = nullptr;  // the running mail retrieval; none when idle
inline int MailCheckMinutes = 0;
inline std::array<std::string, 151> DialUpErrorTexts;  // entry i: the text of dial-up error 600 + i
inline bool SpellingDialogShown = false;

// Puts every variable above back to its empty start, as a new process has it. Tests call it
// before each case; the program itself needs it only through a fresh start.
void ResetProgramState();
