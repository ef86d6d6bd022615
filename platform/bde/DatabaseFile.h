// Making a database file from a schema script: the template files the contact manager ships (a new
// main database is a copy of one) are built from the schema this way. The script's statements are
// Access DDL separated by ";" ("Create Table Company (Company_ID COUNTER, Company_Name TEXT(50),
// Need_Reminder YESNO, Diary_Date DATE, Start_Time TIME, ...)", "Create Index ..."), with "--"
// comments; COUNTER gives a key that only grows, and text columns compare without case.
#pragma once

#include <string>

// Raises EDatabaseError when a statement fails; an existing file is replaced only by a complete new one.
void CreateDatabaseFile(const std::string& fileName, const std::string& schemaScript);
