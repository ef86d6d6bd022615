// TfrmPathName: where this workstation finds the workgroup's database. Shown at start-up when the
// remembered path is missing or wrong, and from the Tools module ("Database Location"). It offers
// the user's earlier paths (Path_History), switches the data source "Marnova" to the chosen file
// to show that database's workgroup for confirmation, and on Yes stores the path and ends the
// program, so that the next start uses it. DialogResult is 1 when a path was confirmed, 0 when the
// dialog was cancelled. The form frees itself once it has closed.
#pragma once

#include <string>

#include "vcl/Form.h"

class TButton;
class TComboBox;
class TLabel;
class TOpenDialog;

class TfrmPathName : public TForm {
public:
    explicit TfrmPathName(TComponent* owner);

    TLabel* lblPath;
    TComboBox* cboPath;
    TButton* cmdBrowse;
    TButton* cmdUpdate;
    TButton* cmdCancel;
    TButton* cmdHelp;
    TOpenDialog* opnBrowse;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdBrowseClick(TObject* Sender);
    void cmdUpdateClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
    void cmdHelpClick(TObject* Sender);

private:
    // The main window's timers are off while the data source is switched; how they were.
    bool AlarmTimerWasOn = false;
    bool MissedTimerWasOn = false;
    bool MailTimerWasOn = false;
    void QuietTimers();
    void RestoreTimers();
    // Points the data source back at the registry's path and connects there when that works.
    void RestorePreviousDatabase();
};

// Why a typed database path cannot be used, followed by "\r"; empty when it can. The first failing
// check gives the reason: a blank text, no such file, a name that does not end in ".MDB" or ".MDE".
std::string DatabasePathReason(const std::string& typed);

// The folder (with its separator) and the file name of a database path, split at its last "\" or
// "/"; a bare file name lies in the current folder.
void SplitDatabasePath(const std::string& path, std::string& folder, std::string& fileName);
