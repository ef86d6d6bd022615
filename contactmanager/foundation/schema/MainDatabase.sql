-- The tables of Marnova's main database: the one file that every workstation of a workgroup
-- shares. The build makes the empty database the program ships, Empty.Dat, from this script, and
-- the program brings an older database up to date from it (Schema.cpp).
--
-- The script is read in levels. A line "-- Level n" starts the statements of level n. A new
-- database gets every level; an existing one gets the levels above the one it records in
-- Schema_Version, each level whole or not at all. A level that has reached users is never edited:
-- a change to the tables is a new level at the end (Create Table, Alter Table ... Add Column,
-- Create Index), so that every row already stored is kept.
--
-- Column kinds as the database layer reads them: COUNTER a key that only grows, INTEGER a whole
-- number (ids of other rows, counts, minutes, colours), DOUBLE a number with a fraction, YESNO a
-- Boolean, TEXT(n) and MEMO text (the width is the forms' guide; the database cuts nothing), DATE,
-- TIME and DATETIME real dates and times. Every table that the field list writes ends with the six
-- audit columns: who made the row and when, who changed it last and when.

-- Level 1

-- The schema level this database has reached (one row).
Create Table Schema_Version (
  Schema_Level INTEGER
);

-- A user's internet mail account.
Create Table Account (
  Account_ID COUNTER,
  Account_Name TEXT(255),
  Connection_Type TEXT(50),
  Default_Account YESNO,
  Dialup_Required YESNO,
  Email_Address TEXT(255),
  Enabled YESNO,
  Full_Name TEXT(50),
  Organisation TEXT(50),
  POP3_Password TEXT(255),                  -- encrypted with the installation key
  POP3_Remember_Me YESNO,
  POP3_Server TEXT(50),
  POP3_Server_Port INTEGER,
  POP3_User TEXT(50),
  Same_As_Incoming YESNO,
  SMTP_Authentication YESNO,
  SMTP_Password TEXT(255),                  -- encrypted with the installation key
  SMTP_Remember_Me YESNO,
  SMTP_Server TEXT(50),
  SMTP_Server_Port INTEGER,
  SMTP_User TEXT(50),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The warning shown before an activity is entered for a company.
Create Table Activity_Warning (
  Allow_Entry YESNO,
  Company_ID INTEGER,
  Confirm_Proceed YESNO,
  Deny_Entry YESNO,
  Message_Text MEMO,
  Warning_Enabled YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An agreement with a company.
Create Table Agreement (
  Agreement_ID COUNTER,
  Administrator TEXT(50),
  Agreement_Number TEXT(50),
  Agreement_Type TEXT(50),
  Company_ID INTEGER,
  Customer_Contact TEXT(50),
  End_Date DATE,
  Follow_Up_Date DATE,
  Follow_Up_Time TIME,
  Notes MEMO,
  Review_Date DATE,
  Salesman TEXT(50),
  Start_Date DATE,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A reminder of a user or resource at a date and time.
Create Table Alarm (
  Alarm_ID COUNTER,
  Alarm_Date DATE,
  Alarm_Time TIME,
  Description TEXT(255),
  Follow_Up YESNO,
  Frequency TEXT(50),                       -- "D" once, "R" every day
  In_Recycle_Bin YESNO,
  Last_Shown DATE,
  Link_ID INTEGER,
  Play_Sound YESNO,
  Private YESNO,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  Sound_File TEXT(255),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An internal message to a user (also meeting invitations and change notices).
Create Table Alert (
  Alert_ID COUNTER,
  Alert_Date DATE,
  Alert_Time TIME,
  Alert_Type TEXT(50),
  Been_Read YESNO,
  Call_Back YESNO,
  Called_To_See YESNO,
  Company_Name TEXT(255),
  Contact_Name TEXT(255),
  Contact_Telephone TEXT(50),
  Dismissed YESNO,
  From_User_ID INTEGER,
  Inform_When_Read YESNO,
  Meeting_Deputise_User_ID INTEGER,
  Meeting_ID INTEGER,
  Message MEMO,
  Received_Date DATE,
  Received_Time TIME,
  Resource_ID INTEGER,
  Response MEMO,
  Subject TEXT(255),
  Telephoned YESNO,
  To_User_ID INTEGER,
  Urgent YESNO,
  Wants_To_See YESNO,
  Will_Call_Back YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The program that opens attachments of a file extension.
Create Table Association (
  Extension TEXT(50),
  Opens_With TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A bulletin board.
Create Table Bulletin (
  Bulletin_ID COUNTER,
  Bulletin_Description TEXT(255),
  Owner_ID INTEGER,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Restricted YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A message under a bulletin topic.
Create Table Bulletin_Message (
  Bulletin_Message_ID COUNTER,
  Alert_On_Reply YESNO,
  Bulletin_Subject TEXT(255),
  Bulletin_Topic_ID INTEGER,
  Date_Posted DATE,
  Message_Text MEMO,
  Owner_ID INTEGER,
  Time_Posted TIME,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A topic of a bulletin board.
Create Table Bulletin_Topic (
  Bulletin_Topic_ID COUNTER,
  Alert_On_Post YESNO,
  Bulletin_ID INTEGER,
  Date_Posted DATE,
  Owner_ID INTEGER,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Restricted YESNO,
  Time_Posted TIME,
  Topic_Notes MEMO,
  Topic_Subject TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A case, to which items of other tables are linked.
Create Table Case (
  Case_ID COUNTER,
  Case_Complete YESNO,
  Case_Number INTEGER,
  Description TEXT(255),
  Notes MEMO,
  Owner_ID INTEGER,
  Private_Community_IDs MEMO,
  Private_User_IDs MEMO,
  Record_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A category for contacts, tasks or activities.
Create Table Category (
  Category_ID COUNTER,
  Category_For TEXT(50),                    -- "C" contacts, "T" tasks, "A" activities, "L" all three
  Description TEXT(255),
  Owner_ID INTEGER,
  Record_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A dated text of the chronicle (daily journal).
Create Table Chronical (
  Chronical_ID COUNTER,
  Chronical_Date DATE,
  Chronical_Text MEMO,
  User_Detail_ID INTEGER,                   -- whose chronicle
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An entry of a user's insertion menu for the chronicle.
Create Table Chronical_Insert (
  Chronical_Insert_ID COUNTER,
  Menu_Linked_ID INTEGER,
  Menu_Text TEXT(255),
  Order_Pos INTEGER,
  Owner_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A colour key of project plans.
Create Table Colour_Key (
  Colour_Key_ID COUNTER,
  Background_Colour INTEGER,
  Description TEXT(255),
  Foreground_Colour INTEGER,
  Plan_Applies_To INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A community of users and resources.
Create Table Community (
  Community_ID COUNTER,
  Community_Name TEXT(255),
  Invite_Only YESNO,
  Notes MEMO,
  Owner TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A company.
Create Table Company (
  Company_ID COUNTER,
  Account_Manager TEXT(50),
  Account_Status TEXT(50),
  Account_Type TEXT(50),
  Address_Line1 TEXT(255),
  Address_Line2 TEXT(255),
  Address_Line3 TEXT(255),
  Administrator TEXT(50),
  Area TEXT(50),
  Business_Type TEXT(50),
  Company_Name TEXT(255),
  Company_Type TEXT(50),
  Contact_Type TEXT(50),
  Country TEXT(50),
  County TEXT(50),
  Credit_Check TEXT(50),
  Currency_Type TEXT(50),
  Email TEXT(255),
  Fax_Number TEXT(50),
  Industry TEXT(50),
  No_Employees INTEGER,
  Notes MEMO,
  Office_Type TEXT(50),
  Owner_ID INTEGER,
  Phone_Number1 TEXT(50),
  Phone_Number2 TEXT(50),
  Postcode TEXT(50),
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Salesman TEXT(50),
  Source TEXT(50),
  Town TEXT(50),
  Turnover TEXT(50),
  Website TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A link between two companies.
Create Table Company_Link (
  Company_ID INTEGER,
  Linked_To_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A person.
Create Table Contact (
  Contact_ID COUNTER,
  Address_As_Company YESNO,
  Anniv_Diary YESNO,
  Anniversary TEXT(50),
  Assistant_Name TEXT(50),
  Children TEXT(50),
  Company_ID INTEGER,
  Contact_Type TEXT(50),
  Date_Of_Birth DATE,
  Department TEXT(50),
  Direct_Fax TEXT(50),
  DOB_Diary YESNO,
  Forename TEXT(50),
  Home_Additional_Phone TEXT(255),
  Home_Address_Line1 TEXT(255),
  Home_Address_Line2 TEXT(255),
  Home_Address_Line3 TEXT(255),
  Home_Country TEXT(50),
  Home_County TEXT(50),
  Home_Email TEXT(255),
  Home_Fax TEXT(50),
  Home_Mobile TEXT(50),
  Home_Phone TEXT(50),
  Home_Postcode TEXT(50),
  Home_Town TEXT(50),
  Home_Website TEXT(255),
  Job_Title TEXT(50),
  Known_As TEXT(50),
  Manager_Name TEXT(50),
  Mobile_Number TEXT(50),
  Notes MEMO,
  Owner_ID INTEGER,
  Phone_Extension TEXT(50),
  Phone_Number TEXT(50),
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Spouse TEXT(50),
  Surname TEXT(50),
  Title TEXT(50),
  Work_Address_Line1 TEXT(255),
  Work_Address_Line2 TEXT(255),
  Work_Address_Line3 TEXT(255),
  Work_Country TEXT(50),
  Work_County TEXT(50),
  Work_Email TEXT(255),
  Work_Postcode TEXT(50),
  Work_Town TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An activity recorded for a company or person.
Create Table Contact_Activity (
  Contact_Activity_ID COUNTER,
  Action_By TEXT(255),
  Action_Date DATE,
  Action_Description MEMO,
  Action_Time TIME,
  Category_ID INTEGER,
  Company_ID INTEGER,
  Contact_ID INTEGER,
  Email_ID INTEGER,
  Follow_Up_Date DATE,
  Follow_Up_Time TIME,
  Owner_ID INTEGER,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Record_Type TEXT(50),
  With_Contact TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A category given to a person or company.
Create Table Contact_Category (
  Category_ID INTEGER,
  Company_ID INTEGER,
  Contact_ID INTEGER,
  Record_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A stored web-site address.
Create Table Contact_Website (
  Contact_Website_ID COUNTER,
  Description TEXT(255),
  Website TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A member of a mailing list.
Create Table Contacts_In_Mailing_List (
  Community_ID INTEGER,
  Company_ID INTEGER,
  Contact_ID INTEGER,
  Description TEXT(255),
  Email_Address TEXT(255),
  Email_Address_Type TEXT(50),
  Mailing_List_ID INTEGER,
  Record_Type TEXT(50),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A country with the address of its map page.
Create Table Country (
  Country_ID COUNTER,
  Country_Name TEXT(50),
  Map_URL TEXT(255),                        -- one blank stands where the postal code goes
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The version of the program that last opened the database (one row).
Create Table Database_Version (
  Database_Version TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An appointment or entry of one diary on one date.
Create Table Diary (
  Diary_ID COUNTER,
  Appointment_Type TEXT(50),
  Cancelled YESNO,
  Community_ID INTEGER,
  Description TEXT(255),
  Diary_Date DATE,
  End_Time TIME,
  In_Recycle_Bin YESNO,
  Location TEXT(255),
  Meeting_ID INTEGER,
  Meeting_Recurr_Link INTEGER,
  Need_Reminder YESNO,
  Notes MEMO,
  Pencil_In YESNO,
  PrePost_ID INTEGER,
  PrePost_Minutes INTEGER,
  Private YESNO,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Record_Type TEXT(50),
  Remind_Date DATE,
  Remind_Minutes INTEGER,
  Remind_Time TIME,
  Resource_ID INTEGER,
  Start_Time TIME,
  User_Detail_ID INTEGER,
  Whole_Day YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The access a user or community has to a diary.
Create Table Diary_Access (
  Diary_Access_ID COUNTER,
  Active_Record YESNO,
  Community_ID INTEGER,
  Diary_Access TEXT(50),                    -- "D", "E", "A", "V", "B" or "N"
  Diary_Access_Number INTEGER,
  Diary_For_ID INTEGER,
  Record_Type TEXT(50),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A stored e-mail message.
Create Table Email (
  Email_ID COUNTER,
  Bad_Percent INTEGER,
  Child_Porn_Percent INTEGER,
  Draft_Body MEMO,
  Email_Address TEXT(255),
  Email_Date DATETIME,
  Email_Filename TEXT(255),
  Email_Header MEMO,
  Email_Size INTEGER,
  Email_Type TEXT(50),
  Folder_ID INTEGER,
  Forwarded YESNO,
  From_Address TEXT(255),
  From_Name TEXT(255),
  Has_Attachment YESNO,
  Humour_Percent INTEGER,
  Important_Percent INTEGER,
  In_Case YESNO,
  Is_HTML YESNO,
  Is_New YESNO,
  Porn_Percent INTEGER,
  Priority INTEGER,
  Receipt_Sent YESNO,
  Reply_To YESNO,
  Return_Receipt YESNO,
  Source_ID INTEGER,
  Subject TEXT(255),
  Swear_Percent INTEGER,
  Trivia_Percent INTEGER,
  Unfortunate_Percent INTEGER,
  Unread YESNO,
  Urgent_Percent INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user's e-mail options (one row per user).
Create Table Email_Setting (
  Auto_Return YESNO,
  AutoDial YESNO,
  CCheck_Every YESNO,
  CCheck_Every_Mins INTEGER,
  Check_Every INTEGER,
  Check_Spelling YESNO,
  DCheck_Every YESNO,
  DCheck_Every_Mins INTEGER,
  Disable_Return YESNO,
  Empty_Deleted YESNO,
  Hangup_After YESNO,
  Leave_Messages YESNO,
  Mark_Read YESNO,
  Mark_Read_Sec INTEGER,
  Message_Font TEXT(50),
  Message_Font_Size INTEGER,
  Never_Dial YESNO,
  Redial_Count INTEGER,
  Redial_Delay INTEGER,
  SendRec_At_Startup YESNO,
  Show_Contacts YESNO,
  Signature MEMO,
  Switch_Prompt YESNO,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- Whether a mail folder of a user holds unread mail.
Create Table Email_Unread_Status (
  Folder_ID INTEGER,
  Has_Unread YESNO,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A favourite web page.
Create Table Favorite (
  Favorite_ID COUNTER,
  Category TEXT(50),
  Description TEXT(255),
  Favorite_Private YESNO,
  Owner_ID INTEGER,
  URL TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A favourite e-mail address of a user.
Create Table Favorite_Email_Address (
  Favorite_Email_Address_ID COUNTER,
  Description TEXT(255),
  Email_Address TEXT(255),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A file attached to a record.
Create Table File_Attachment (
  File_Attachment_ID COUNTER,
  Compressed YESNO,
  Description TEXT(255),
  File_Number INTEGER,
  File_Type TEXT(50),
  Filename TEXT(255),
  Item_ID INTEGER,
  Original_Filename TEXT(255),
  Owner_ID INTEGER,
  Private YESNO,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Table_Name TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user's mail folder structure and the ids of the standard folders.
Create Table Folder (
  Deleted_ID INTEGER,
  Draft_ID INTEGER,
  Folder_Structure MEMO,
  Inbox_ID INTEGER,
  Outbox_ID INTEGER,
  SentItems_ID INTEGER,
  State_ID INTEGER,
  Unread_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A follow-up.
Create Table Follow_Up (
  Follow_Up_ID COUNTER,
  Activity_ID INTEGER,
  Agreement_ID INTEGER,
  Company_ID INTEGER,
  Completed YESNO,
  Completed_Date TEXT(50),                  -- display date as text
  Completed_Time TEXT(50),                  -- "hh:mm" as text
  Contact_ID INTEGER,
  Description TEXT(255),
  Follow_Up_Date DATE,
  Follow_Up_Time TIME,
  Follow_Up_Type TEXT(50),
  Record_Type TEXT(50),
  Task_Progress_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The workgroup's common e-mail signature.
Create Table Global (
  Global_ID COUNTER,
  Signature MEMO,
  Signature_Enabled YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An item linked to a case.
Create Table Items_In_Case (
  Items_In_Case_ID COUNTER,
  Case_ID INTEGER,
  Date_Added DATE,
  Folder_Name TEXT(255),
  Item_Description MEMO,
  Item_ID INTEGER,
  Table_Name TEXT(50),
  Time_Added TIME,
  Web_Address TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A record being edited, locked against other users.
Create Table Locked_Record (
  Lock_Table TEXT(50),
  Locked_By_ID INTEGER,
  Record_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A remembered entry of a user's drop-down list, by type.
Create Table Lookup (
  Lookup_ID COUNTER,
  Lookup_Description TEXT(255),
  Lookup_Type TEXT(50),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A mailing list.
Create Table Mailing_List (
  Mailing_List_ID COUNTER,
  Description TEXT(255),
  Owner_ID INTEGER,
  Private_Community_IDs MEMO,
  Private_User_IDs MEMO,
  Record_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A meeting (one occurrence of a meeting sequence).
Create Table Meeting (
  Meeting_ID COUNTER,
  Administrator_User_ID INTEGER,
  Chairman_User_ID INTEGER,
  Description TEXT(255),
  End_After_Occurrences INTEGER,
  End_Time TEXT(50),                        -- text
  Location TEXT(255),
  Meeting_Active YESNO,
  Meeting_Date DATE,
  Minutes_Issued YESNO,
  Occurrence_No INTEGER,
  Owner_ID INTEGER,
  Post_Meeting_Desc MEMO,
  Post_Meeting_Mins INTEGER,
  Pre_Arranged YESNO,
  Pre_Meeting_Desc MEMO,
  Pre_Meeting_Mins INTEGER,
  Private YESNO,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Receives_Replies TEXT(50),
  Recurr_Type TEXT(50),
  Recurring YESNO,
  Remind_Minutes INTEGER,
  Send_Reminder YESNO,
  Start_Date DATE,
  Start_Time TIME,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An agenda or any-other-business item of a meeting.
Create Table Meeting_Agenda_AOB (
  Meeting_Agenda_AOB_ID COUNTER,
  Action_By TEXT(255),
  Agenda_Or_AOB TEXT(50),
  End_Time TIME,
  Item_Description MEMO,
  Meeting_ID INTEGER,
  Owner_ID INTEGER,
  Recurr_Link INTEGER,
  Start_Time TIME,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An attendee of a meeting.
Create Table Meeting_Attendee (
  Meeting_Attendee_ID COUNTER,
  Deputise_User_ID INTEGER,
  Guest_Name TEXT(255),
  Invite_Response TEXT(50),
  Meeting_ID INTEGER,
  No_Reason TEXT(255),
  Not_Sure_Reason TEXT(255),
  Record_Type TEXT(50),
  Recurr_Link INTEGER,
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A changed field of a meeting, for the change notice.
Create Table Meeting_Change (
  Field_Name TEXT(255),
  Meeting_ID INTEGER,
  New_Value MEMO,
  Old_Value MEMO,
  Recurr_Link INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The daily rule of a meeting sequence.
Create Table Meeting_Recurr_Day (
  Every_Weekday YESNO,
  Meeting_ID INTEGER,
  Recurr_Days INTEGER,
  Recurr_Link INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The monthly rule of a meeting sequence.
Create Table Meeting_Recurr_Month (
  Frequency TEXT(50),
  Meeting_ID INTEGER,
  No_Months INTEGER,
  Period TEXT(50),
  Recurr_Day INTEGER,
  Recurr_Link INTEGER,
  Recurr_Month INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The weekly rule of a meeting sequence.
Create Table Meeting_Recurr_Week (
  Friday YESNO,
  Meeting_ID INTEGER,
  Monday YESNO,
  Recurr_Link INTEGER,
  Recurr_Weeks INTEGER,
  Saturday YESNO,
  Sunday YESNO,
  Thursday YESNO,
  Tuesday YESNO,
  Wednesday YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The yearly rule of a meeting sequence.
Create Table Meeting_Recurr_Year (
  Every_Month TEXT(50),
  Every_Month_Day INTEGER,
  Frequency TEXT(50),
  Meeting_ID INTEGER,
  Month TEXT(50),
  Period TEXT(50),
  Recurr_Link INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The workgroup's name and details (one row).
Create Table Misc_Detail (
  Misc_Detail_ID COUNTER,
  Address_Line1 TEXT(255),
  Address_Line2 TEXT(255),
  Address_Line3 TEXT(255),
  Company_Name TEXT(255),
  Compress_Attached YESNO,
  Country TEXT(50),
  County TEXT(50),
  Postcode TEXT(50),
  Town TEXT(50),
  Workgroup_Name TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- Counters of ids that are no table keys (the mail folders take theirs from Folder_ID).
Create Table NextKey (
  NextKey_ID COUNTER,
  Folder_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A date on which a recurring item does not occur.
Create Table Not_Recurring_On (
  Diary_ID INTEGER,
  Non_Rec_Date DATE,
  Recurr_Day_ID INTEGER,
  Recurr_Head_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- Kept from earlier versions; nothing reads or writes it.
Create Table Old_Setting (
  Old_Setting_ID COUNTER
);

-- A data path a user has used.
Create Table Path_History (
  Data_Path TEXT(255),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A project plan.
Create Table Planner (
  Planner_ID COUNTER,
  Create_Events YESNO,
  Notes MEMO,
  Owner_User_Detail_ID INTEGER,
  Planner_Name TEXT(255),
  Planner_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user's access to a plan.
Create Table Planner_Access (
  Planner_Access TEXT(50),
  Planner_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user or resource whose diary receives a plan's events.
Create Table Planner_Events (
  Planner_ID INTEGER,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An item of a project plan.
Create Table Planner_Item (
  Planner_Item_ID COUNTER,
  All_Link_ID INTEGER,
  Background_Colour INTEGER,
  Busy_Diary YESNO,
  Busy_End TIME,
  Busy_Start TIME,
  Colour_Key_ID INTEGER,
  Description TEXT(255),
  End_Date DATE,
  For_All YESNO,
  Foreground_Colour INTEGER,
  Owner_User_Detail_ID INTEGER,
  Pencil_In YESNO,
  Planner_ID INTEGER,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  Start_Date DATE,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An entry of the application launcher.
Create Table Quick_Launch (
  Quick_Launch_ID COUNTER,
  Description TEXT(255),
  File_Name TEXT(255),
  Filed_As TEXT(255),
  Owner_ID INTEGER,
  Record_Type TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The daily rule of a recurring item.
Create Table Recurr_Day (
  Every_Weekday YESNO,
  PrePost_ID INTEGER,
  Recurr_Days INTEGER,
  Recurr_Head_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A recurring diary item or event.
Create Table Recurr_Head (
  Recurr_Head_ID COUNTER,
  All_Link_ID INTEGER,
  Appointment_Type TEXT(50),
  Community_ID INTEGER,
  Description TEXT(255),
  Diary_Date TEXT(50),                      -- text
  End_After_Occurrences INTEGER,
  End_Date DATE,
  End_Time TIME,
  In_Recycle_Bin YESNO,
  Is_Event YESNO,
  Last_Shown DATE,
  Location TEXT(255),
  Need_Reminder YESNO,
  Never_End YESNO,
  Notes MEMO,
  Pencil_In YESNO,
  Planner_ID INTEGER,
  Planner_Item_ID INTEGER,
  PrePost_ID INTEGER,
  PrePost_Minutes INTEGER,
  Private YESNO,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Record_Type TEXT(50),
  Recurr_Type TEXT(50),
  Remind_Minutes INTEGER,
  Resource_ID INTEGER,
  Start_Date DATE,
  Start_Time TIME,
  User_Detail_ID INTEGER,
  Whole_Day YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The monthly rule of a recurring item.
Create Table Recurr_Month (
  Frequency TEXT(50),
  No_Months INTEGER,
  Period TEXT(50),
  PrePost_ID INTEGER,
  Recurr_Day INTEGER,
  Recurr_Head_ID INTEGER,
  Recurr_Month INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The weekly rule of a recurring item.
Create Table Recurr_Week (
  Friday YESNO,
  Monday YESNO,
  PrePost_ID INTEGER,
  Recurr_Head_ID INTEGER,
  Recurr_Weeks INTEGER,
  Saturday YESNO,
  Sunday YESNO,
  Thursday YESNO,
  Tuesday YESNO,
  Wednesday YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- The yearly rule of a recurring item.
Create Table Recurr_Year (
  Every_Month TEXT(50),
  Every_Month_Day INTEGER,
  Frequency TEXT(50),
  Month TEXT(50),
  Period TEXT(50),
  PrePost_ID INTEGER,
  Recurr_Head_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An entry of the recycle bin.
Create Table Recycle (
  Recycle_ID COUNTER,
  Description TEXT(255),
  Object_ID INTEGER,
  Object_Table TEXT(50),                    -- "Diary", "Recurr_Head", "Task" or "Alarm"
  Object_Type TEXT(50),
  Private YESNO,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A resource with a diary of its own.
Create Table Resource (
  Resource_ID COUNTER,
  Admin_User_Detail_ID INTEGER,
  Default_Location TEXT(255),
  Description TEXT(255),
  Fixed YESNO,
  Manager_User_Detail_ID INTEGER,
  Owner TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An e-mail rule.
Create Table Rule (
  Rule_ID COUNTER,
  Action TEXT(255),
  Condition TEXT(50),
  Condition_Value TEXT(255),
  Enabled YESNO,
  Global_Rule YESNO,
  Mark_Read YESNO,
  Operator TEXT(50),
  Protected YESNO,
  Reference_ID INTEGER,
  Rule_Name TEXT(255),
  Rule_Password TEXT(50),
  State_ID INTEGER,
  Type TEXT(50),
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A security profile.
Create Table Security_Profile (
  Security_Profile_ID COUNTER,
  Can_Browse_Web YESNO,
  Can_Change_Diary_Access YESNO,
  Can_Receive_Email YESNO,
  Can_Send_Email YESNO,
  Can_SetUp_Categories YESNO,
  Can_Setup_Communities YESNO,
  Can_Use_Alerts YESNO,
  Can_Use_Communities YESNO,
  Can_Use_Contacts YESNO,
  Can_Use_Diary YESNO,
  Can_Use_Email YESNO,
  Can_Use_Meetings YESNO,
  Can_Use_Newsgroups YESNO,
  Can_Use_Planner YESNO,
  Checksum TEXT(255),
  Contact_Rights TEXT(50),                  -- letters of "DEAV"
  Description TEXT(255),                    -- scrambled
  Personal_Contacts YESNO,
  Personal_Plans YESNO,
  Planner_Rights TEXT(50),                  -- letters of "DEAV"
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An address a user has sent mail to, with its use count.
Create Table Sent_Email (
  Sent_Email_ID COUNTER,
  Description TEXT(255),
  Email_Address TEXT(255),
  Times_Used INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user's settings (one row per user).
Create Table Setting (
  Setting_ID COUNTER,
  Alert_Queue YESNO,
  Alert_When_Received YESNO,
  Diary_Task_Or_Follow TEXT(50),
  Display_Colour TEXT(50),                  -- a colour value as decimal text, empty for the built-in one
  Email_Field1_Width INTEGER,
  Email_Field2_Width INTEGER,
  Email_Field3_Width INTEGER,
  Email_Folder_Bar_Size INTEGER,
  Email_Folder_ID INTEGER,
  Email_Preview_Panal_Size INTEGER,
  Email_Sort INTEGER,
  Email_Sort_Order TEXT(50),
  Entry_Colour TEXT(50),                    -- a colour value as decimal text, empty for the built-in one
  Last_Desktop_View TEXT(50),
  Last_Diary_View TEXT(50),
  Last_Reminder_Sound_File TEXT(255),
  Mailing_List_1 TEXT(50),
  Mailing_List_1_Expand YESNO,
  Mailing_List_1_Show YESNO,
  Mailing_List_2 TEXT(50),
  Mailing_List_2_Expand YESNO,
  Mailing_List_2_Show YESNO,
  Mailing_List_3 TEXT(50),
  Mailing_List_3_Expand YESNO,
  Mailing_List_3_Show YESNO,
  Mailing_List_4 TEXT(50),
  Mailing_List_4_Expand YESNO,
  Mailing_List_4_Show YESNO,
  Mailing_List_5 TEXT(50),
  Mailing_List_5_Expand YESNO,
  Mailing_List_5_Show YESNO,
  Mailing_List_6 TEXT(50),
  Mailing_List_6_Expand YESNO,
  Mailing_List_6_Show YESNO,
  Mailing_List_7 TEXT(50),
  Mailing_List_7_Expand YESNO,
  Mailing_List_7_Show YESNO,
  Quick_Launch_View TEXT(50),
  Recycle_Auto_Shred_Days INTEGER,
  Recycle_Shred YESNO,
  Sound_Logoff TEXT(255),
  Sound_Logon TEXT(255),
  Sound_Rec_Alert TEXT(255),
  Sound_Rec_Email TEXT(255),
  Sound_Reminder TEXT(255),
  Sound_Sent_Alert TEXT(255),
  Sound_Sent_Email TEXT(255),
  Starting_Module TEXT(50),
  Tasks_Delete YESNO,
  Tasks_Leave YESNO,
  Tasks_Recycle YESNO,
  Use_Recycle_Bin YESNO,
  User_Detail_ID INTEGER,
  Window_Colour TEXT(50),                   -- a colour value as decimal text, empty for the built-in one
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A task.
Create Table Task (
  Task_ID COUNTER,
  Complete YESNO,
  Complete_At TIME,
  Complete_By DATE,
  Complete_Percent INTEGER,
  Completed_On DATE,
  Description TEXT(255),
  In_Recycle_Bin YESNO,
  Notes MEMO,
  Priority INTEGER,
  Private YESNO,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A category given to a task.
Create Table Task_Category (
  Category_ID INTEGER,
  Task_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An action recorded on a task.
Create Table Task_Progress (
  Task_Progress_ID COUNTER,
  Action_By_ID INTEGER,
  Action_Date DATE,
  Action_Description MEMO,
  Action_Time TIME,
  Category_ID INTEGER,
  Follow_Up_Date DATE,
  Follow_Up_Time TIME,
  Subject TEXT(255),
  Task_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user.
Create Table User_Detail (
  User_Detail_ID COUNTER,
  Checksum TEXT(255),
  Current_Location TEXT(255),
  Currently_Logged_On YESNO,
  Email_Address TEXT(255),
  Emergency_Name TEXT(50),
  Emergency_Telephone_Number TEXT(50),
  Employment_Start TEXT(50),                -- display date as text
  Extension_Number TEXT(50),
  Full_Name TEXT(50),                       -- scrambled
  Gender TEXT(50),
  Home_Add1 TEXT(255),
  Home_Add2 TEXT(255),
  Home_Add3 TEXT(255),
  Home_Country TEXT(50),
  Home_County TEXT(50),
  Home_Postcode TEXT(50),
  Home_Town TEXT(50),
  Last_Logged_On DATETIME,                  -- the date and time of the last log-in
  LogOff_Date TEXT(50),                     -- display date as text
  LogOff_Time TEXT(50),                     -- "hh:mm" as text
  Marital_Status TEXT(50),
  Marnova_Version TEXT(50),
  NI_Number TEXT(50),
  Password_Changed DATE,
  Password_Days INTEGER,
  Relationship TEXT(50),
  Requires_LogOff YESNO,
  Return_Time TIME,
  Security_Profile_ID INTEGER,
  Staff_Number TEXT(50),
  Supervisor YESNO,
  Telephone_Number TEXT(50),
  User_Name TEXT(50),                       -- scrambled
  User_Password TEXT(255),                  -- a salted one-way hash, never the password
  Windows_Version TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A member (user or resource) of a community.
Create Table User_In_Community (
  Community_ID INTEGER,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user or resource shown on a plan.
Create Table User_On_Planner (
  Planner_ID INTEGER,
  Record_Type TEXT(50),
  Resource_ID INTEGER,
  User_Detail_ID INTEGER,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- An address visited in the built-in browser.
Create Table Website_History (
  Website_History_ID COUNTER,
  Owner_ID INTEGER,
  URL TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- A user's working times, Monday to Friday.
Create Table Working_Day (
  Working_Day_ID COUNTER,
  Friday_End TEXT(50),
  Friday_Start TEXT(50),
  Monday_End TEXT(50),
  Monday_Start TEXT(50),
  Thursday_End TEXT(50),
  Thursday_Start TEXT(50),
  Tuesday_End TEXT(50),
  Tuesday_Start TEXT(50),
  User_Detail_ID INTEGER,
  Wednesday_End TEXT(50),
  Wednesday_Start TEXT(50),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- Indexes on the columns by which the modules find their rows.
Create Index Alarm_Owner On Alarm (User_Detail_ID, Alarm_Date);
Create Index Alert_Recipient On Alert (To_User_ID, Been_Read);
Create Index Contact_Company On Contact (Company_ID);
Create Index Contact_Activity_Company On Contact_Activity (Company_ID);
Create Index Contact_Activity_Contact On Contact_Activity (Contact_ID);
Create Index Diary_User On Diary (User_Detail_ID, Diary_Date);
Create Index Diary_Resource On Diary (Resource_ID, Diary_Date);
Create Index Diary_Access_Owner On Diary_Access (User_Detail_ID, Diary_For_ID);
Create Index Email_Folder On Email (User_Detail_ID, Folder_ID);
Create Index File_Attachment_Item On File_Attachment (Table_Name, Item_ID);
Create Index Items_In_Case_Case On Items_In_Case (Case_ID);
Create Index Locked_Record_Row On Locked_Record (Lock_Table, Record_ID);
Create Index Meeting_Attendee_Meeting On Meeting_Attendee (Meeting_ID);
Create Index Not_Recurring_On_Head On Not_Recurring_On (Recurr_Head_ID);
Create Index Recurr_Day_Head On Recurr_Day (Recurr_Head_ID);
Create Index Recurr_Head_User On Recurr_Head (User_Detail_ID);
Create Index Recurr_Month_Head On Recurr_Month (Recurr_Head_ID);
Create Index Recurr_Week_Head On Recurr_Week (Recurr_Head_ID);
Create Index Recurr_Year_Head On Recurr_Year (Recurr_Head_ID);
Create Index Task_User On Task (User_Detail_ID);
Create Index Task_Progress_Task On Task_Progress (Task_ID);
Create Index User_In_Community_Community On User_In_Community (Community_ID);

-- Level 2

-- A record lock belongs to one log-in. User_Detail.Session_ID names the user's present log-in
-- (a user is logged in at one workstation at a time: a second log-in takes the first over), and
-- Locked_Record.Session_ID the log-in that took the lock. A lock whose log-in has ended - the user
-- has logged off, or has logged in again since - is taken over by the next workstation that asks.
Alter Table User_Detail Add Column Session_ID TEXT(50);
Alter Table Locked_Record Add Column Session_ID TEXT(50);

-- One row per locked record, so that taking a lock is one insert that fails while the row exists.
-- A record that the earlier program locked twice keeps its first row.
Delete From Locked_Record Where Exists (Select * From Locked_Record As Earlier Where Earlier.Lock_Table = Locked_Record.Lock_Table And Earlier.Record_ID = Locked_Record.Record_ID And Earlier.rowid < Locked_Record.rowid);
Drop Index Locked_Record_Row;
Create Unique Index Locked_Record_Key On Locked_Record (Lock_Table, Record_ID);
