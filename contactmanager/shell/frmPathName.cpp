// The database location dialog; see frmPathName.h.
#include "shell/frmPathName.h"

#include <filesystem>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "foundation/SystemServices.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/ToolsPlacement.h"
#include "vcl/Application.h"
#include "vcl/ComboBox.h"
#include "vcl/FileDialog.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"
#include "win/Files.h"
#include "win/RegIniFile.h"

namespace {

// Registry section of the database setting: Path holds the folder as SplitDatabasePath gives it,
// and Name holds the file. Their concatenation is the full path.
constexpr char DatabaseSection[] = "Database";

// Null when there is no main form, no component of that name, or a component that is not a TTimer;
// SetTimer then does nothing and TimerOn answers false.
TTimer* MainTimer(const char* name)
{
    TCustomForm* main = Application->MainForm();
    return main ? dynamic_cast<TTimer*>(main->FindComponent(name)) : nullptr;
}

void SetTimer(const char* name, bool on)
{
    if (TTimer* timer = MainTimer(name)) timer->SetEnabled(on);
}

bool TimerOn(const char* name)
{
    TTimer* timer = MainTimer(name);
    return timer && timer->Enabled();
}

// Null when FindDatabase finds no database of DatabaseName; each caller checks for that before
// use.
TDatabase* MainDatabase() { return FindDatabase(DatabaseName); }

void DisconnectMain()
{
    if (TDatabase* database = MainDatabase()) database->Close();
}

// Connects the main database through the data source; raises what the connection raised.
void ConnectMain()
{
    TDatabase* database = MainDatabase();
    if (!database) throw EDatabaseError("The Database " + DatabaseName + " Does Not Exist");
    database->Open();
}

}  // namespace

std::string DatabasePathReason(const std::string& typed)
{
    // The checks run in order and the first failing one gives the message: blank input, then the
    // trimmed path's existence, then the extension. The extension is compared case-insensitively,
    // so "C:\Data\Contacts.mde" passes and an existing "Contacts.accdb" is refused.
    if (IsBlank(typed)) return "Path Cannot Be Left Blank\r";
    const std::string path = Trim(typed);
    if (!FileExists(path)) return "Cannot Find Specified Database\r\rYou Must Specify A Full Path And The Database Name\r";
    const std::string extension = UpperCase(RightStr(path, 4));
    if (extension != ".MDB" && extension != ".MDE")
        return "You Must Specify An Access Database (ie A File That Ends In '.MBB' Or '.MDE')\r";
    return {};
}

void SplitDatabasePath(const std::string& path, std::string& folder, std::string& fileName)
{
    folder = ExtractFilePath(path);
    fileName = ExtractFileName(path);
    // For a bare file name the folder comes back empty, so the process's current directory plus
    // "/" is used. That keeps folder + fileName, as cmdUpdateClick joins them, a usable path.
    if (folder.empty()) folder = std::filesystem::current_path().string() + "/";
}

TfrmPathName::TfrmPathName(TComponent* owner) : TForm(owner)
{
    SetName("frmPathName");
    SetCaption("Select Data Path");
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetClientWidth(460);
    SetClientHeight(112);

    lblPath = MakeControl<TLabel>(this, this, "lblPath", 12, 12, 436, 16);
    lblPath->SetCaption("Enter The Path And Database Name (eg C:\\Marnova\\Marnova.MDB) Or Click 'Browse'");
    cboPath = MakeControl<TComboBox>(this, this, "cboPath", 12, 34, 356, 21);
    // The drop-down style lets the user type a new path as well as pick a remembered one.
    cboPath->SetStyle(csDropDown);
    cmdBrowse = MakeButton(this, this, "cmdBrowse", "&Browse", 373, 32, "Browse For Path");
    cmdUpdate = MakeButton(this, this, "cmdUpdate", "&Update", 12, 74, "Update Path And Return To Menu");
    cmdUpdate->SetDefault(true);
    cmdCancel = MakeButton(this, this, "cmdCancel", "&Cancel", 90, 74,
                           "Cancel Any Changes Made To The Path And Return To List");
    cmdHelp = MakeButton(this, this, "cmdHelp", "&Help", 373, 74);

    opnBrowse = new TOpenDialog(this);
    opnBrowse->SetName("opnBrowse");
    opnBrowse->SetTitle("Select Path And Database");
    opnBrowse->SetDefaultExt(".mdb");
    opnBrowse->SetFilter("*.mdb (Microsoft Access Tables)|*.mdb|*.mde (Locked Microsoft Access Tables)|*.mde");
    // Browsing accepts only an existing file in an existing folder.
    opnBrowse->SetOptions(ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing);

    OnShow = Handler(this, &TfrmPathName::FormShow);
    OnClose = Handler(this, &TfrmPathName::FormClose);
    cmdBrowse->OnClick = Handler(this, &TfrmPathName::cmdBrowseClick);
    cmdUpdate->OnClick = Handler(this, &TfrmPathName::cmdUpdateClick);
    cmdCancel->OnClick = Handler(this, &TfrmPathName::cmdCancelClick);
    cmdHelp->OnClick = Handler(this, &TfrmPathName::cmdHelpClick);
}

void TfrmPathName::FormShow(TObject*)
{
    // DialogResult is 0 on every showing and becomes 1 only after a confirmed switch.
    DialogResult = 0;
    if (ToolsWindowOpen())
        PlaceOverToolsArea(this);
    else
        CenterForm(this);
    StyleForm(this);

    TRegIniFile registry(RegistryKey);
    const std::string current =
        registry.ReadString(DatabaseSection, "Path", "") + registry.ReadString(DatabaseSection, "Name", "");
    cboPath->Items()->Clear();
    if (!current.empty()) cboPath->Items()->Add(current);
    TDatabase* database = MainDatabase();
    // Earlier paths of CurrentUserId come from Path_History only while the main database is
    // connected. The current path is left out of that query because it is already the first item.
    if (database && database->Connected()) {
        TQuery query;
        query.DatabaseName = DatabaseName;
        query.SQL.Add("Select Data_Path From Path_History");
        query.SQL.Add("Where User_Detail_ID = " + IntToStr(CurrentUserId));
        query.SQL.Add("And Data_Path <> '" + DoubleQuotes(current) + "'");
        query.Open();
        for (; !query.Eof(); query.Next()) cboPath->Items()->Add(NullToStr(query.FieldByName("Data_Path").Value()));
    }
    if (!current.empty())
        SelectComboItem(cboPath, Variant(current));
    else
        cboPath->SetText("");
    FocusControl(cboPath);
}

void TfrmPathName::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TfrmPathName::cmdBrowseClick(TObject*)
{
    // Browsing starts from the typed text; a cancelled browse leaves the box unchanged.
    opnBrowse->SetFileName(cboPath->Text());
    if (opnBrowse->Execute()) cboPath->SetText(opnBrowse->FileName());
}

void TfrmPathName::QuietTimers()
{
    // The on/off state is saved before all three timers are switched off. RestoreTimers relies on
    // these flags, so it must follow a QuietTimers call.
    AlarmTimerWasOn = TimerOn("timAlarm");
    MissedTimerWasOn = TimerOn("timMissed");
    MailTimerWasOn = TimerOn("timEmail");
    for (const char* timer : {"timAlarm", "timMissed", "timEmail"}) SetTimer(timer, false);
}

// The timers go back as they were: at start-up, before anyone has logged in, they stay off.
void TfrmPathName::RestoreTimers()
{
    SetTimer("timAlarm", AlarmTimerWasOn);
    SetTimer("timMissed", MissedTimerWasOn);
    SetTimer("timEmail", MailTimerWasOn);
}

void TfrmPathName::RestorePreviousDatabase()
{
    // Called after a failed or declined switch. The registry still holds the previous path because
    // it is written only after confirmation, so the data source is recreated from it and
    // reconnected, and DbPathSetting is reset to the stored folder.
    DisconnectMain();
    TRegIniFile registry(RegistryKey);
    DbPathSetting = registry.ReadString(DatabaseSection, "Path", "");
    CreateDsn("Marnova", DbPathSetting + registry.ReadString(DatabaseSection, "Name", ""));
    try {
        ConnectMain();
    } catch (const Exception&) {
        // The previous path did not work either (at start-up it is why the dialog is shown).
    }
}

void TfrmPathName::cmdUpdateClick(TObject*)
{
    const std::string reason = DatabasePathReason(cboPath->Text());
    if (!reason.empty()) {
        ShowCannotUpdate(reason);
        return;
    }
    const std::string path = Trim(cboPath->Text());

    TDatabase* database = MainDatabase();
    // The connection state is taken before anything is closed; only a connected session marks the
    // current user as logged off in the old database.
    const bool wasConnected = database && database->Connected();
    QuietTimers();
    std::string folder, fileName;
    SplitDatabasePath(path, folder, fileName);

    std::string workgroup;
    // The hourglass cursor and the disabled form are undone on both the failure path and the
    // success path.
    Screen->SetCursor(crHourGlass);
    SetEnabled(false);
    // Any Exception from the log-off update, the data source, the connection or the workgroup
    // lookup reverts to the previous database and timers.
    try {
        if (wasConnected) {
            ClearFieldList();
            AddBoolField("Currently_Logged_On", false);
            UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(CurrentUserId));
        }
        DisconnectMain();
        CreateDsn("Marnova", folder + fileName);
        ConnectMain();
        workgroup = LookupStr("Workgroup_Name", "Misc_Detail", "");
    } catch (const Exception& error) {
        SetEnabled(true);
        Screen->SetCursor(crDefault);
        ShowMessageBox("Cannot Connect To The Database '" + path + "'\r\r" + error.what() +
                           "\r\rThe Previous Data Path Stays In Use",
                       3, 8);
        RestorePreviousDatabase();
        RestoreTimers();
        return;
    }
    SetEnabled(true);
    Screen->SetCursor(crDefault);

    // The user confirms by the workgroup name read from the new database; any answer but 5 reverts
    // just as a failure does.
    if (ShowMessageBox("You Are Connecting To Workgroup '" + workgroup + "'" + "\r" + "\r" + "Is This Correct?", 1,
                       9) != 5) {
        RestorePreviousDatabase();
        RestoreTimers();
        return;
    }

    const std::string condition =
        "Data_Path = '" + DoubleQuotes(path) + "' And User_Detail_ID = " + IntToStr(CurrentUserId);
    // The path is recorded once per user, in the newly connected database.
    if (CountRecords("Path_History", condition) == 0) {
        ClearFieldList();
        AddStrField("Data_Path", path);
        AddNumField("User_Detail_ID", CurrentUserId);
        InsertRecord("Path_History");
    }
    // Only now is the new location stored. It takes effect at the next start, so the application
    // is asked to end.
    TRegIniFile registry(RegistryKey);
    registry.WriteString(DatabaseSection, "Path", folder);
    registry.WriteString(DatabaseSection, "Name", fileName);
    DialogResult = 1;
    ShowMessageBox("You Will Need To Re-Start Marnova For The New Database Path To Be Effective\r\rMarnova Will Now "
                   "Close",
                   2, 8);
    Application->Terminate();
    Close();
}

void TfrmPathName::cmdCancelClick(TObject*)
{
    // From the Tools module a cancel just closes the dialog. At start-up it needs confirmation,
    // and a refusal keeps the dialog open.
    if (ToolsWindowOpen()) {
        Close();
        return;
    }
    if (ShowMessageBox("Are You Sure You Want To Cancel Entering A Path?\r\rIf No Path Is Specified, " + AppTitle +
                           " Will Not Be Able To Run",
                       1, 9) == 5) {
        DialogResult = 0;
        Close();
    }
}

void TfrmPathName::cmdHelpClick(TObject*) { ShowHelpTopic("Tools\\Database_Location.htm"); }
