-- The tables of a workstation's reports database, the file that printouts read. The build makes
-- the empty database the program ships, Report.Dat, from this script; each workstation keeps its
-- own copy of it. Levels and column kinds as in MainDatabase.sql.
--
-- Company, Contact, Contact_Activity, Diary and Task hold copies of main-database rows, refilled
-- before each printout: they have every column of their main twin (the keys as plain numbers, since
-- the copies keep the main database's keys), and a few columns that only a printout fills.

-- Level 1

-- The schema level this database has reached (one row).
Create Table Schema_Version (
  Schema_Level INTEGER
);

-- Companies copied for a printout.
Create Table Company (
  Company_ID INTEGER,                       -- the main database's key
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

-- People copied for a printout.
Create Table Contact (
  Contact_ID INTEGER,                       -- the main database's key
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

-- Activities copied for a printout, with the names of their company and category.
Create Table Contact_Activity (
  Contact_Activity_ID INTEGER,              -- the main database's key
  Action_By TEXT(255),
  Action_Date DATE,
  Action_Description MEMO,
  Action_Time TIME,
  Category_ID INTEGER,
  Category_Name TEXT(50),                   -- printed only
  Company_ID INTEGER,
  Company_Name TEXT(255),                   -- printed only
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

-- Diary entries of a printout: stored appointments copied from the main database, and one row per occurrence of a recurring item.
Create Table Diary (
  Diary_ID INTEGER,                         -- the main database's key
  Appointment_Type TEXT(50),
  Cancelled YESNO,
  Community_ID INTEGER,
  Description TEXT(255),
  Diary_Date DATE,
  Diary_For TEXT(255),                      -- printed only: whose diary
  Diary_Type TEXT(50),                      -- printed only: "A", "R" or "E"
  End_Time TIME,
  In_Recycle_Bin YESNO,
  Location TEXT(255),
  Meeting_ID INTEGER,
  Meeting_Recurr_Link INTEGER,
  Need_Reminder YESNO,
  Notes MEMO,
  Pencil_In YESNO,
  Pre_Post_Appoint TEXT(50),                -- printed only: the head's appointment type
  PrePost_ID INTEGER,
  PrePost_Minutes INTEGER,
  Private YESNO,
  Private_Access_Community_IDs MEMO,
  Private_Access_User_IDs MEMO,
  Record_Type TEXT(50),
  Recurrence_Pattern MEMO,                  -- printed only: the rule written out
  Remind_Date DATE,
  Remind_Minutes INTEGER,
  Remind_Time TIME,
  Resource_ID INTEGER,
  Start_Time TIME,
  User_Detail_ID INTEGER,
  Whole_Day YESNO,
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);

-- Tasks copied for a printout.
Create Table Task (
  Task_ID INTEGER,                          -- the main database's key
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
-- The texts that report headers print, rewritten at every start (one row).
Create Table Report_Info (
  Report_Info_ID COUNTER,
  Full_Name TEXT(255),
  User TEXT(50),
  Workgroup TEXT(255),
  Created_By TEXT(50), Created_Date DATE, Created_Time TIME, Updated_By TEXT(50), LastUpdated_Date DATE, LastUpdated_Time TIME
);
