// Report template installation. The printouts of every module are report templates (".RTM" files
// listed in "Reports.Ini") that the report list reads from the shared data folder's "Reports"
// folder; new program versions bring new or changed templates in the program folder. At every
// start, once the data folders exist and the user has logged in, the start-up calls
// InstallReportTemplates, before the reports database is first used.
#pragma once

// Brings the data folder's "Reports" copies of "Reports.Ini" and the program folder's templates up
// to date: a missing copy is made, one older than the shipped file replaced, an equal or newer one
// (a template edited in the data folder) left alone. Then makes sure the workstation's reports
// database (the program folder's "Reports\Report.Mdb", in the user's writable folder) exists and is
// no older than the shipped "Report.Dat", replacing it when it is. Each action, and each file time
// that cannot be read, adds a line to DataPath + "Reports.Log". No message reaches the user: a
// copy that fails leaves its target as it was, and its line is logged all the same.
void InstallReportTemplates();
