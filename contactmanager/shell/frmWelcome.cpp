// The first-run set-up wizard; see frmWelcome.h.
#include "shell/frmWelcome.h"

#include <sys/stat.h>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/InstallationKey.h"
#include "foundation/MessageBox.h"
#include "foundation/SharedServices.h"
#include "foundation/FileRoutines.h"
#include "foundation/SystemServices.h"
#include "foundation/frmWorking.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/ProductPictures.h"
#include "shell/SecurityProfiles.h"
#include "shell/UserPasswords.h"
#include "shell/WorkgroupDefaults.h"
#include "shell/frmPathName.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/LUCombo.h"
#include "vcl/PageControl.h"
#include "vcl/Panel.h"
#include "vcl/Screen.h"
#include "vcl/SelectDirectory.h"
#include "vcl/TabSheet.h"
#include "win/Files.h"
#include "win/Folders.h"
#include "win/Paths.h"
#include "win/RegIniFile.h"

namespace {

// The title of both folder dialogs, for a new database and for an existing one.
constexpr char FolderDialogTitle[] = "Select Location For Marnova Database";
constexpr char ConnectFailedText[] =
    "Failed To Connect To The Database\r\rThe Most Likely Cause Is That Database Is Corrupt Or Unavailable, Please "
    "Contact Your System Administrator\r\rMarnova Will Now Close";
constexpr char HelpTopic[] = "Getting_Started\\Set_Up_Wizard.htm";

// The files beside the program that a new workgroup gets a copy of, by their names under the data
// path.
constexpr const char* ReportTemplates[] = {
    "Reports\\Reports.ini",           "Reports\\Company Listing.rtm", "Reports\\Companies (Details).rtm",
    "Reports\\Contact (Details).rtm", "Reports\\Diary Appointments.rtm", "Reports\\Activity.rtm",
    "Reports\\Contact Listing.rtm",
};
// Copied beside a new database when they exist in the program folder.
constexpr const char* TodayFiles[] = {"Marnova.htm", "background.bmp"};

// Modes of what the wizard makes for the workgroup (see frmWelcome.h).
constexpr mode_t DataFolderMode = 02770;
// Owner and group may read and write the database file, others get nothing.
constexpr mode_t DatabaseFileMode = 0660;

// The path is resolved before chmod, and the result of chmod is not read.
void Protect(const std::string& path, mode_t mode) { ::chmod(ResolvePath(path).c_str(), mode); }

std::string WithSeparator(const std::string& folder)
{
    // Example: "/srv/data" becomes "/srv/data/"; a folder that already ends in "/" or "\" is
    // returned as it is.
    return folder.ends_with('/') || folder.ends_with('\\') ? folder : folder + "/";
}

TTabSheet* MakePage(TfrmWelcome* form, const char* name, const char* panelName, TPanel*& panel)
{
    auto* page = new TTabSheet(form);
    page->SetName(name);
    page->SetPageControl(form->pgcWelcome);
    page->SetTabVisible(false);
    panel = MakeControl<TPanel>(form, page, panelName, 8, 8, 454, 286);
    panel->SetCaption("");
    panel->SetBevelOuter(bvLowered);
    panel->SetTag(1);
    return page;
}

// A label and its edit box on a row of the details page.
TEdit* DetailRow(TfrmWelcome* form, TLabel*& label, const char* labelName, const char* caption, const char* editName,
                 int column, int top, int maxLength, TEditCharCase charCase = ecNormal, bool password = false)
{
    // Column 0 puts the label at 10 and a 132-wide edit at 96; column 1 puts the label at 234 and
    // a 114-wide edit at 330.
    const int left = column == 0 ? 10 : 234;
    label = MakeLabel(form, form->panDetails, labelName, caption, left, top + 3);
    return MakeEdit(form, form->panDetails, editName, left + (column == 0 ? 86 : 96), top, column == 0 ? 132 : 114,
                    maxLength, charCase, password);
}

TDatabase* MainDatabase()
{
    TDatabase* database = FindDatabase(DatabaseName);
    // Throws instead of returning null, so ConnectDatabase's catch turns a missing "Main" database
    // into the connection message.
    if (!database) throw EDatabaseError("The Database " + DatabaseName + " Does Not Exist");
    return database;
}

// The connection message, and the program asked to end.
void EndForFailedConnection()
{
    if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
    Screen->SetCursor(crDefault);
    ShowMessageBox(ConnectFailedText, 3, 8);
    // Terminate asks the program to end; callers check Application->Terminated() or return at
    // once.
    Application->Terminate();
}

// Points the data source at the database file and connects "Main" through it; false after the
// connection message.
bool ConnectDatabase(const std::string& file)
{
    // The connection is closed before the data source is pointed at the new file, and opened again
    // through it afterwards. A failure in any of the three steps ends the program.
    try {
        TDatabase* database = MainDatabase();
        database->Close();
        CreateDsn("Marnova", file);
        database->Open();
        return true;
    } catch (const Exception&) {
        EndForFailedConnection();
        return false;
    }
}

// A transaction of the main database that is rolled back unless it was committed.
class WorkgroupTransaction {
public:
    // The transaction starts on construction; leaving the scope without Commit rolls it back, so
    // each early return in CreateWorkgroup undoes the rows written so far.
    explicit WorkgroupTransaction(TDatabase& database) : database_(database) { database_.StartTransaction(); }
    ~WorkgroupTransaction()
    {
        if (!committed_) database_.Rollback();
    }
    WorkgroupTransaction(const WorkgroupTransaction&) = delete;
    WorkgroupTransaction& operator=(const WorkgroupTransaction&) = delete;
    void Commit()
    {
        database_.Commit();
        committed_ = true;
    }

private:
    TDatabase& database_;
    bool committed_ = false;
};

}  // namespace

// The default folder for a new database, "Data/" under the user's folder.
std::string DefaultDataFolder() { return UserFolder() + "Data/"; }

TfrmWelcome::TfrmWelcome(TComponent* owner) : TForm(owner)
{
    SetName("frmWelcome");
    SetCaption("Welcome To Marnova");
    SetBorderStyle(bsSingle);
    SetBorderIcons({});
    SetClientWidth(470);
    SetShowHint(true);

    pgcWelcome = MakeControl<TPageControl>(this, this, "pgcWelcome", 0, 0, 470, 340);

    // ---- The start page ----
    tabStart = MakePage(this, "tabStart", "panStart", panStart);
    cmdNewWorkgroup = MakeControl<TBitBtn>(this, panStart, "cmdNewWorkgroup", 107, 24, 240, 180);
    DrawNewWorkgroupPicture(*cmdNewWorkgroup->Glyph(), 224, 164);
    cmdExisting = MakeControl<TButton>(this, panStart, "cmdExisting", 107, 222, 240, 25);
    cmdExisting->SetCaption("Connect To Existing &Workgroup");
    cmdMainHelp = MakeButton(this, tabStart, "cmdMainHelp", "&Help", 8, 300);
    cmdMainClose = MakeButton(this, tabStart, "cmdMainClose", "&Close", 387, 300, "Close Marnova");

    // ---- The details of a new workgroup ----
    tabDetails = MakePage(this, "tabDetails", "panDetails", panDetails);
    txtCompany = DetailRow(this, lblName, "lblName", "Company Name", "txtCompany", 0, 10, 50);
    txtAdd1 = DetailRow(this, lblAddress, "lblAddress", "Address", "txtAdd1", 0, 38, 50);
    txtAdd2 = MakeEdit(this, panDetails, "txtAdd2", 96, 62, 132, 50);
    txtAdd3 = MakeEdit(this, panDetails, "txtAdd3", 96, 86, 132, 50);
    txtTown = DetailRow(this, lblTown, "lblTown", "Town/City", "txtTown", 0, 114, 50);
    txtCounty = DetailRow(this, lblCounty, "lblCounty", "County/State", "txtCounty", 0, 142, 50);
    txtPostcode = DetailRow(this, lblPostcode, "lblPostcode", "Postal Code", "txtPostcode", 0, 170, 20, ecUpperCase);
    lblCountry = MakeLabel(this, panDetails, "lblCountry", "Country", 10, 201);
    cboCountry = MakeControl<TLUCombo>(this, panDetails, "cboCountry", 96, 198, 132, 21);
    for (const char* country : DefaultCountries) cboCountry->Items()->Add(country);
    txtWorkgroup = DetailRow(this, lblWorkgroup, "lblWorkgroup", "Workgroup  Name", "txtWorkgroup", 1, 10, 50);
    txtUserName = DetailRow(this, lblFullName, "lblFullName", "Full Name", "txtUserName", 1, 38, 40);
    txtLoginName = DetailRow(this, lblUserName, "lblUserName", "Login Name", "txtLoginName", 1, 66, 25, ecUpperCase);
    txtPassword = DetailRow(this, lblPassword, "lblPassword", "Password", "txtPassword", 1, 94, 20, ecUpperCase, true);
    txtRetype = DetailRow(this, lblRetype, "lblRetype", "Retype", "txtRetype", 1, 122, 20, ecUpperCase, true);
    cmdDetUpdate = MakeButton(this, tabDetails, "cmdDetUpdate", "&Update", 8, 300, "Update Details And Start Marnova");
    cmdDetUpdate->SetDefault(true);
    cmdDetPrev = MakeButton(this, tabDetails, "cmdDetPrev", "&Prev", 88, 300, "Back To Start Screen");
    cmdDetClose = MakeButton(this, tabDetails, "cmdDetClose", "&Close", 168, 300);
    cmdDetHelp = MakeButton(this, tabDetails, "cmdDetHelp", "&Help", 387, 300);

    // ---- Connecting to an existing workgroup ----
    tabPath = MakePage(this, "tabPath", "panPath", panPath);
    lblConnect = MakeControl<TLabel>(this, panPath, "lblConnect", 12, 14, 430, 16);
    lblConnect->SetCaption("Connect To An Existing Workgroup. Please Select The Data Path And Database");
    lblShowWorkgroup = MakeLabel(this, panPath, "lblShowWorkgroup", "Workgroup", 12, 59);
    txtShowWorkgroup = MakeEdit(this, panPath, "txtShowWorkgroup", 84, 56, 358, 50);
    lblPath = MakeLabel(this, panPath, "lblPath", "Data Path", 12, 91);
    txtPath = MakeEdit(this, panPath, "txtPath", 84, 88, 278, 0);
    cmdBrowse = MakeButton(this, panPath, "cmdBrowse", "&Browse", 367, 86, "Browse For Path");
    cmdWorkConnect =
        MakeButton(this, tabPath, "cmdWorkConnect", "Co&nnect", 8, 300, "Connect To Database In Specified Path");
    cmdWorkConnect->SetDefault(true);
    cmdWorkPrev = MakeButton(this, tabPath, "cmdWorkPrev", "&Prev", 88, 300);
    cmdWorkCancel = MakeButton(this, tabPath, "cmdWorkCancel", "&Close", 168, 300);
    cmdWorkHelp = MakeButton(this, tabPath, "cmdWorkHelp", "&Help", 387, 300);

    // ---- The location of a new database, over the pages ----
    panNewPath = MakeControl<TPanel>(this, this, "panNewPath", 35, 101, 400, 112);
    panNewPath->SetCaption("");
    panNewPath->SetBevelInner(bvLowered);
    panNewPath->SetTag(4);
    lblNewPath = MakeLabel(this, panNewPath, "lblNewPath", "Please Specify Location For Marnova Database", 12, 12);
    txtNewPath = MakeEdit(this, panNewPath, "txtNewPath", 12, 36, 294, 0);
    cmdPathBrowse = MakeButton(this, panNewPath, "cmdPathBrowse", "&Browse", 313, 34);
    cmdPathUpdate = MakeButton(this, panNewPath, "cmdPathUpdate", "&Update", 12, 74);
    cmdPathCancel = MakeButton(this, panNewPath, "cmdPathCancel", "&Cancel", 92, 74);
    panNewPath->SetVisible(false);

    panBanner = MakeControl<TPanel>(this, this, "panBanner", 49, 305, 372, 28);
    panBanner->SetCaption("");
    panBanner->SetBevelOuter(bvNone);
    imgBanner = MakeControl<TImage>(this, panBanner, "imgBanner", 0, 0, 372, 28);
    imgBanner->SetStretch(true);
    imgBanner->SetProportional(true);
    imgBanner->SetCenter(true);
    panBanner->SetVisible(false);

    OnShow = Handler(this, &TfrmWelcome::FormShow);
    OnClose = Handler(this, &TfrmWelcome::FormClose);
    cmdNewWorkgroup->OnClick = Handler(this, &TfrmWelcome::cmdNewWorkgroupClick);
    cmdExisting->OnClick = Handler(this, &TfrmWelcome::cmdExistingClick);
    cmdDetUpdate->OnClick = Handler(this, &TfrmWelcome::cmdDetUpdateClick);
    cmdPathUpdate->OnClick = Handler(this, &TfrmWelcome::cmdPathUpdateClick);
    cmdPathCancel->OnClick = Handler(this, &TfrmWelcome::cmdPathCancelClick);
    cmdPathBrowse->OnClick = Handler(this, &TfrmWelcome::cmdPathBrowseClick);
    cmdWorkConnect->OnClick = Handler(this, &TfrmWelcome::cmdWorkConnectClick);
    cmdBrowse->OnClick = Handler(this, &TfrmWelcome::cmdBrowseClick);
    for (TButton* prev : {cmdWorkPrev, cmdDetPrev}) prev->OnClick = Handler(this, &TfrmWelcome::cmdWorkPrevClick);
    for (TButton* close : {cmdWorkCancel, cmdMainClose, cmdDetClose})
        close->OnClick = Handler(this, &TfrmWelcome::cmdWorkCancelClick);
    cboCountry->OnExit = Handler(this, &TfrmWelcome::cboCountryExit);
    for (TButton* help : {cmdMainHelp, cmdDetHelp, cmdWorkHelp})
        help->OnClick = Handler(this, &TfrmWelcome::cmdHelpClick);
}

// Example: with a banner, the form is 424 high, the page control 380, each page panel 327, and
// every bottom button moves to top 340.
void TfrmWelcome::LayOut(bool withBanner)
{
    const int grow = withBanner ? 40 : 0;
    SetHeight(384 + grow);
    pgcWelcome->SetHeight(340 + grow);
    for (TPanel* panel : {panStart, panDetails, panPath}) panel->SetHeight(286 + (withBanner ? 41 : 0));
    for (TButton* button : {cmdMainHelp, cmdMainClose, cmdDetUpdate, cmdDetPrev, cmdDetClose, cmdDetHelp,
                            cmdWorkConnect, cmdWorkPrev, cmdWorkCancel, cmdWorkHelp})
        button->SetTop(300 + grow);
}

void TfrmWelcome::FormShow(TObject*)
{
    CenterForm(this);
    StyleForm(this);
    pgcWelcome->SetActivePage(tabStart);
    SetEditEnabled(txtShowWorkgroup, false);
    // The panel for a new path is moved back over the pages and hidden again each time the form is
    // shown.
    panNewPath->SetBounds(35, 101, panNewPath->Width(), panNewPath->Height());
    panNewPath->SetVisible(false);
    const std::string banner = AppPath + "Splash.Bmp";
    const bool withBanner = FileExists(banner);
    if (withBanner) {
        imgBanner->Picture()->LoadFromFile(banner);
        panBanner->SetBounds(49, 305, panBanner->Width(), panBanner->Height());
        panBanner->SetVisible(true);
        panBanner->BringToFront();
    }
    LayOut(withBanner);
}

// The password boxes are cleared before the form frees itself.
void TfrmWelcome::FormClose(TObject*, TCloseAction& Action)
{
    txtPassword->Clear();
    txtRetype->Clear();
    Action = caFree;
}

void TfrmWelcome::cmdNewWorkgroupClick(TObject*)
{
    lblName->SetCaption("Company Name");
    txtWorkgroup->SetEnabled(true);
    pgcWelcome->SetActivePage(tabDetails);
    FocusControl(txtCompany);
}

void TfrmWelcome::cmdExistingClick(TObject*)
{
    pgcWelcome->SetActivePage(tabPath);
    FocusControl(txtPath);
}

void TfrmWelcome::cmdWorkPrevClick(TObject*)
{
    pgcWelcome->SetActivePage(tabStart);
    FocusControl(cmdExisting);
}

void TfrmWelcome::cmdWorkCancelClick(TObject*)
{
    // Any reply other than 5 keeps the wizard open and the program running.
    if (ShowMessageBox("Are You Sure You Want To Close Marnova Without Completing The Set-Up Wizard?", 1, 9) != 5)
        return;
    // Terminate only asks the program to end, so the form is closed as well.
    Application->Terminate();
    Close();
}

void TfrmWelcome::cmdHelpClick(TObject*) { ShowHelpTopic(HelpTopic); }

// Selects the list item matching the typed country text when focus leaves the box.
void TfrmWelcome::cboCountryExit(TObject*) { SelectComboItem(cboCountry, Variant(cboCountry->Text())); }

// Only the workgroup, full name, login name and password are required; company and address may
// stay blank.
void TfrmWelcome::cmdDetUpdateClick(TObject*)
{
    std::string reasons;
    if (IsBlank(txtWorkgroup->Text())) reasons += "Workgroup Must Be Specified (This Can Be Anything You Like)\r";
    if (IsBlank(txtUserName->Text())) reasons += "You Must Specify Your Full Name\r";
    if (IsBlank(txtLoginName->Text())) reasons += "You Must Specify A Login Name\r";
    const TypedSecret password = ReadSecret(*txtPassword);
    const TypedSecret retype = ReadSecret(*txtRetype);
    // A blank password is reported alone; the match with the retyped one is checked only when a
    // password was given.
    if (IsBlank(password.Text()))
        reasons += "Password Cannnot Be Left Blank\r";
    else if (!(password == retype))
        reasons += "Re-Typed Password Does Not Match Password\r";
    if (!reasons.empty()) {
        ShowCannotUpdate(reasons);
        return;
    }
    // Linux paths tell capitals from small letters, so the proposal keeps them as they are.
    txtNewPath->SetText(DefaultDataFolder());
    // The page control is disabled while the path panel is open, so only that panel takes input
    // until Update or Cancel.
    pgcWelcome->SetEnabled(false);
    panNewPath->SetVisible(true);
    panNewPath->BringToFront();
    FocusControl(txtNewPath);
}

void TfrmWelcome::cmdPathBrowseClick(TObject*)
{
    std::string folder = txtNewPath->Text();
    if (SelectDirectory(FolderDialogTitle, "", folder)) txtNewPath->SetText(folder);
}

void TfrmWelcome::cmdPathCancelClick(TObject*)
{
    panNewPath->SetVisible(false);
    pgcWelcome->SetEnabled(true);
}

void TfrmWelcome::cmdPathUpdateClick(TObject*)
{
    std::string folder = txtNewPath->Text();
    // Whether the folder existed is noted before EnsureFolder can create it, so only a folder made
    // here is given the workgroup mode.
    const bool existed = !IsBlank(folder) && DirectoryExists(folder);
    if (IsBlank(folder) || !EnsureFolder(folder)) {
        ShowCannotUpdate("You Must Specify A Valid Path\r");
        return;
    }
    folder = WithSeparator(folder);
    if (!existed) Protect(folder, DataFolderMode);
    if (!DirectoryExists(folder + "Reports")) EnsureFolder(folder + "Reports\\");

    const std::string database = folder + DatabaseFileName;
    // An existing database is overwritten only after the question gets 5 as its reply; any other
    // reply leaves the wizard at the path panel.
    if (FileExists(database) &&
        ShowMessageBox("An Marnova Database Already Exists In The Specified Path\r\rAre You Sure You Want To "
                       "Overwrite It",
                       1, 9) != 5)
        return;
    // Empty.Dat in the program folder is the template of every new database, so without it nothing
    // is copied.
    if (!FileExists(AppPath + "Empty.Dat")) {
        ShowMessageBox("Cannot Find Empty.Dat, Please Re-Install The Application", 3, 8);
        return;
    }

    ShowWorking("Setting Up...");
    try {
        // The empty database is copied before the mode is set, and the report and start-page files
        // are then copied only when they exist.
        CopyFileData(AppPath + "Empty.Dat", database);
        Protect(database, DatabaseFileMode);
        for (const char* file : ReportTemplates)
            if (FileExists(AppPath + file)) CopyFileData(AppPath + file, folder + file);
        for (const char* file : TodayFiles)
            if (FileExists(AppPath + file)) CopyFileData(AppPath + file, folder + file);
    } catch (const EFCreateError& error) {
        // A folder the user may not write: he chooses another.
        if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
        // Only a file that cannot be created is caught here; the path panel stays open for another
        // folder.
        ShowMessageBox(error.what(), 3, 8);
        return;
    }

    // frmWorking is closed whether or not the workgroup was made.
    const bool created = CreateWorkgroup(folder);
    if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
    // A failed connection has already asked the program to end, so nothing more is done.
    if (Application->Terminated()) return;
    if (!created) return;  // the write warning has been shown; the wizard stays open
    // DialogResult 1 tells the caller that a workgroup was made.
    DialogResult = 1;
    Close();
}

// The registry gets the folder and file name before connecting, so it names the new database even
// when a later step fails.
bool TfrmWelcome::CreateWorkgroup(const std::string& folder)
{
    TRegIniFile registry(RegistryKey);
    registry.WriteString("Database", "Path", folder);
    registry.WriteString("Database", "Name", DatabaseFileName);
    // The key that the rows' checksums are made with lies beside the database; a workgroup made
    // again in the same folder keeps the key it has.
    DataPath = folder;
    // DataPath is set first, so the installation key is made beside the database.
    CreateInstallationKey(folder);

    if (!ConnectDatabase(folder + DatabaseFileName)) return false;

    const std::string loginName = txtLoginName->Text();
    const std::string userName = ScrambleText(loginName);
    const std::string fullName = ScrambleText(txtUserName->Text());
    // The password is read into its stored form before the boxes are cleared, so the plain text
    // stays in them no longer than needed.
    const std::string password = StoredPasswordForm(ReadSecret(*txtPassword).Text());
    txtPassword->Clear();
    txtRetype->Clear();

    // All or nothing: a workgroup that could not be written whole is not there at all.
    WorkgroupTransaction transaction(*MainDatabase());
    // The built-in profiles are inserted only into a database without any profile; a reused
    // database keeps its own.
    if (CountRecords("Security_Profile", "") == 0) {
        CurrentUserName = loginName;
        if (!InsertBuiltInProfiles()) return false;
    }

    ClearFieldList();
    AddStrField("Company_Name", txtCompany->Text());
    AddStrField("Address_Line1", txtAdd1->Text());
    AddStrField("Address_Line2", txtAdd2->Text());
    AddStrField("Address_Line3", txtAdd3->Text());
    AddStrField("Town", txtTown->Text());
    AddStrField("County", txtCounty->Text());
    AddStrField("Postcode", txtPostcode->Text());
    AddStrField("Country", cboCountry->Text());
    AddStrField("Workgroup_Name", txtWorkgroup->Text());
    // Misc_Detail holds the workgroup's company details: an existing row is updated, and a new one
    // is inserted with Compress_Attached set.
    if (CountRecords("Misc_Detail", "") > 0) {
        if (!UpdateRecord("Misc_Detail", "")) return false;
    } else {
        AddBoolField("Compress_Attached", true);
        if (!InsertRecord("Misc_Detail")) return false;
    }

    // The first user gets the built-in manager profile, found by its scrambled description.
    const int profileId = LookupInt("Security_Profile_ID", "Security_Profile",
                                    "Description = '" + DoubleQuotes(ScrambleText(ManagerProfileName)) + "'");
    // When that profile cannot be found, no first user is inserted, yet the rest of the workgroup
    // is still written and committed.
    if (profileId > 0) {
        ClearFieldList();
        AddStrField("User_Name", userName);
        AddStrField("Full_Name", fullName);
        AddStrField("User_Password", password);
        AddBoolField("Supervisor", true);
        AddNumField("Security_Profile_ID", profileId);
        // The checksum is made from the scrambled name, full name, stored password, profile id and
        // supervisor flag.
        AddStrField("Checksum", RecordChecksum(UserChecksumText(userName, fullName, password, profileId, true, 0)));
        if (!InsertRecord("User_Detail")) return false;
    }

    if (CountRecords("Country", "") == 0) {
        CurrentUserName = loginName;
        if (!InsertDefaultCountries()) return false;
    }
    // Default countries and chronicle phrases are inserted only into empty tables, inside the same
    // transaction.
    if (CountRecords("Chronical_Insert", "") == 0 && !InsertDefaultChroniclePhrases()) return false;
    transaction.Commit();

    // The wizard is marked as done only after the commit, so a workgroup that failed brings the
    // wizard back at the next start.
    registry.WriteBool("Welcome", "Shown Screen", true);
    return true;
}

void TfrmWelcome::cmdBrowseClick(TObject*)
{
    // The dialog starts from the folder of the typed path, and the chosen folder gets the standard
    // database file name.
    std::string folder = ExtractFilePath(txtPath->Text());
    if (SelectDirectory(FolderDialogTitle, "", folder)) txtPath->SetText(WithSeparator(folder) + DatabaseFileName);
}

void TfrmWelcome::cmdWorkConnectClick(TObject*)
{
    // DialogResult starts at 0, so a refused path leaves the caller with no connection.
    DialogResult = 0;
    const std::string reason = DatabasePathReason(txtPath->Text());
    if (!reason.empty()) {
        // The trailing "\r" of the reason is cut off before it is shown.
        ShowMessageBox("Cannot Connect Because :\r\r" + reason.substr(0, reason.size() - 1), 4, 8);
        return;
    }
    const std::string path = Trim(txtPath->Text());
    std::string folder, fileName;
    SplitDatabasePath(path, folder, fileName);
    // DialogResult is set before connecting; if the connection fails, the program is asked to end
    // instead.
    DialogResult = 1;
    DataPath = folder;

    ShowWorking("Connecting");
    Screen->SetCursor(crHourGlass);
    // The connection uses the standard database file name in the chosen folder, while the registry
    // below stores the typed file name.
    if (!ConnectDatabase(folder + DatabaseFileName)) return;
    std::string workgroup;
    try {
        // A database without the Misc_Detail table throws here and ends the program like a failed
        // connection.
        workgroup = LookupStr("Workgroup_Name", "Misc_Detail", "Misc_Detail_ID > 0");
    } catch (const EDatabaseError&) {
        // Not a Marnova database: as unusable as one that does not open.
        EndForFailedConnection();
        return;
    }
    txtShowWorkgroup->SetText(workgroup);
    if (IsFormOpen("frmWorking")) CloseForm(frmWorking);
    Screen->SetCursor(crDefault);

    // The path is added to Path_History once for each user; a repeat of the same path for the same
    // user adds no row.
    const std::string history =
        "Data_Path = '" + DoubleQuotes(path) + "' And User_Detail_ID = " + IntToStr(CurrentUserId);
    if (CountRecords("Path_History", history) == 0) {
        ClearFieldList();
        AddStrField("Data_Path", path);
        AddNumField("User_Detail_ID", CurrentUserId);
        InsertRecord("Path_History");
    }
    TRegIniFile registry(RegistryKey);
    registry.WriteString("Database", "Path", folder);
    registry.WriteString("Database", "Name", fileName);

    // The registry already holds the new path; any reply other than 5 keeps the wizard open
    // without marking it done.
    if (ShowMessageBox("You Are Connecting To Workgroup '" + workgroup + "'" + " In Data Path " + "'" + path + "'" +
                           "\r" + "\r" + "Is This Correct?",
                       1, 9) != 5)
        return;
    registry.WriteBool("Welcome", "Shown Screen", true);
    Close();
}
