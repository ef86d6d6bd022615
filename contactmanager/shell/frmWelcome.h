// TfrmWelcome: the set-up wizard of a workstation on which Marnova has never run. It either
// creates a new workgroup (a new shared database in a folder the user chooses, with the
// workgroup's details, the two built-in security profiles, the first user as supervisor, the
// countries and the chronicle phrases, and the workgroup's key file beside it) or connects the
// workstation to an existing workgroup's database. Either way it stores the data path in the
// registry and records the welcome as shown; DialogResult is then 1. Closing it ends the program.
// The main database "Main" must exist (the main window's); the wizard connects it.
//
// Who may read the workgroup: a data folder the wizard makes is open to its owner and its group
// only (mode 2770: the group is how the office shares the data path, and files made inside take the
// folder's group), and the new database file to the same people (mode 0660). Nobody else can read
// or change the shared file; the database itself has no password.
#pragma once

#include <string>

#include "vcl/Form.h"

class TBitBtn;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TLUCombo;
class TPageControl;
class TPanel;
class TTabSheet;

class TfrmWelcome : public TForm {
public:
    explicit TfrmWelcome(TComponent* owner);

    TPageControl* pgcWelcome;

    TTabSheet* tabStart;
    TPanel* panStart;
    TBitBtn* cmdNewWorkgroup;
    TButton* cmdExisting;
    TButton* cmdMainHelp;
    TButton* cmdMainClose;

    TTabSheet* tabDetails;
    TPanel* panDetails;
    TLabel* lblName;
    TEdit* txtCompany;
    TLabel* lblAddress;
    TEdit* txtAdd1;
    TEdit* txtAdd2;
    TEdit* txtAdd3;
    TLabel* lblTown;
    TEdit* txtTown;
    TLabel* lblCounty;
    TEdit* txtCounty;
    TLabel* lblPostcode;
    TEdit* txtPostcode;
    TLabel* lblCountry;
    TLUCombo* cboCountry;
    TLabel* lblWorkgroup;
    TEdit* txtWorkgroup;
    TLabel* lblFullName;
    TEdit* txtUserName;
    TLabel* lblUserName;
    TEdit* txtLoginName;
    TLabel* lblPassword;
    TEdit* txtPassword;
    TLabel* lblRetype;
    TEdit* txtRetype;
    TButton* cmdDetUpdate;
    TButton* cmdDetPrev;
    TButton* cmdDetClose;
    TButton* cmdDetHelp;

    TTabSheet* tabPath;
    TPanel* panPath;
    TLabel* lblConnect;
    TLabel* lblShowWorkgroup;
    TEdit* txtShowWorkgroup;
    TLabel* lblPath;
    TEdit* txtPath;
    TButton* cmdBrowse;
    TButton* cmdWorkConnect;
    TButton* cmdWorkPrev;
    TButton* cmdWorkCancel;
    TButton* cmdWorkHelp;

    TPanel* panNewPath;
    TLabel* lblNewPath;
    TEdit* txtNewPath;
    TButton* cmdPathBrowse;
    TButton* cmdPathUpdate;
    TButton* cmdPathCancel;

    TPanel* panBanner;
    TImage* imgBanner;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdNewWorkgroupClick(TObject* Sender);
    void cmdExistingClick(TObject* Sender);
    void cmdDetUpdateClick(TObject* Sender);
    void cmdPathUpdateClick(TObject* Sender);
    void cmdPathCancelClick(TObject* Sender);
    void cmdPathBrowseClick(TObject* Sender);
    void cmdWorkConnectClick(TObject* Sender);
    void cmdBrowseClick(TObject* Sender);
    void cmdWorkPrevClick(TObject* Sender);
    void cmdWorkCancelClick(TObject* Sender);
    void cboCountryExit(TObject* Sender);
    void cmdHelpClick(TObject* Sender);

private:
    // Fills the new database in the folder; false when it could not be written, and then nothing
    // of it was.
    bool CreateWorkgroup(const std::string& folder);
    // Places the pages, the buttons and the form for a wizard with or without its banner.
    void LayOut(bool withBanner);
};

// The folder the wizard proposes for a new database: "Data" in the user's own data folder.
std::string DefaultDataFolder();
