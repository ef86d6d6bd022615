// The login dialog; see frmLogin.h.
#include "shell/frmLogin.h"

#include <cmath>
#include <vector>

#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "foundation/RecordLocks.h"
#include "foundation/SecurityProfile.h"
#include "foundation/SharedServices.h"
#include "foundation/SystemServices.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/ProductPictures.h"
#include "shell/UserPasswords.h"
#include "shell/UserRows.h"
#include "shell/frmChangePass.h"
#include "vcl/Application.h"
#include "vcl/Graphic.h"
#include "vcl/Image.h"
#include "win/Files.h"
#include "win/RegIniFile.h"
#include "win/VirtualKeys.h"

namespace {

// Registry section and value of the remembered user name. They are read when the dialog shows and
// written after a successful look-up.
constexpr char LoginSection[] = "Login";
constexpr char UserNameValue[] = "User Name";

}  // namespace

TfrmLogin::TfrmLogin(TComponent* owner) : TForm(owner)
{
    SetName("frmLogin");
    SetBorderStyle(bsSingle);
    SetBorderIcons({});
    // Key preview lets FormKeyDown see keys before the focused control, so Alt+F4 can be swallowed
    // wherever the focus is.
    SetKeyPreview(true);
    SetClientWidth(368);
    SetClientHeight(176);

    imgLogo = MakeControl<TImage>(this, this, "imgLogo", 12, 12, 100, 100);
    imgLogo->SetTransparent(true);
    lblUserName = MakeLabel(this, this, "lblUserName", "User Name", 128, 14);
    txtUserName = MakeEdit(this, this, "txtUserName", 128, 30, 228, 25, ecUpperCase);
    lblPassword = MakeLabel(this, this, "lblPassword", "Password", 128, 60);
    txtPassword = MakeEdit(this, this, "txtPassword", 128, 76, 228, 20, ecUpperCase, true);
    cmdLogin = MakeButton(this, this, "cmdLogin", "&Login", 128, 112);
    cmdLogin->SetDefault(true);
    cmdPassword = MakeButton(this, this, "cmdPassword", "Chg &Pass", 205, 112, "Change Password");
    cmdClose = MakeButton(this, this, "cmdClose", "&Close", 282, 112);
    // Escape goes through cmdCloseClick and its confirmation rather than closing the dialog
    // directly.
    cmdClose->SetCancel(true);
    lblVersion = MakeLabel(this, this, "lblVersion", "", 12, 152);
    lblVersion->Font()->SetSize(7);

    OnShow = Handler(this, &TfrmLogin::FormShow);
    OnPaint = Handler(this, &TfrmLogin::FormPaint);
    OnKeyDown = Handler(this, &TfrmLogin::FormKeyDown);
    OnClose = Handler(this, &TfrmLogin::FormClose);
    cmdLogin->OnClick = Handler(this, &TfrmLogin::cmdLoginClick);
    cmdPassword->OnClick = Handler(this, &TfrmLogin::cmdPasswordClick);
    cmdClose->OnClick = Handler(this, &TfrmLogin::cmdCloseClick);
}

void TfrmLogin::FormShow(TObject*)
{
    TRegIniFile registry(RegistryKey);
    const std::string lastUser = registry.ReadString(LoginSection, UserNameValue, "");
    // With a remembered name, the cursor starts in the password box.
    if (!lastUser.empty()) {
        txtUserName->SetText(lastUser);
        FocusControl(txtPassword);
    } else {
        FocusControl(txtUserName);
    }
    // Every showing starts with three tries, including a re-login in the same run.
    TriesLeft = 3;
    DrawProductLogo(*imgLogo->Picture()->Bitmap(), imgLogo->Width(), imgLogo->Height());
    CenterForm(this);
    StyleForm(this);
}

void TfrmLogin::FormPaint(TObject*) { PaintProgramTile(*this); }

void TfrmLogin::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    // The dialog has no way out but a log-in or the end of the program.
    if (Key == VK_F4 && Shift.Contains(ssAlt)) Key = 0;
}

void TfrmLogin::FormClose(TObject*, TCloseAction& Action)
{
    txtPassword->Clear();
    Action = caFree;
}

void TfrmLogin::cmdCloseClick(TObject*)
{
    // Only the box's answer 5 ends the application; any other answer leaves the dialog open.
    if (ShowMessageBox("Are You Sure?\r\rThis Will Close " + AppTitle, 1, 9, 1) == 5) Application->Terminate();
}

void TfrmLogin::cmdLoginClick(TObject*)
{
    const std::string typedName = txtUserName->Text();
    TypedSecret password = ReadSecret(*txtPassword);
    // Blank input is refused without counting a try.
    if (IsBlank(typedName) || IsBlank(password.Text())) {
        ShowMessageBox("You Must Specify A User Name And A Password", 3, 8);
        return;
    }

    // The user: a row of the typed name whose stored password the typed one verifies against.
    TUserRow user;
    bool found = false;
    try {
        // Several rows may share the typed name; the first one whose stored password the typed one
        // verifies is taken. A database error counts as no match, so it costs a try just like a
        // wrong password.
        for (TUserRow& row : FindUsersByLoginName(typedName)) {
            if (PasswordMatches(password.Text(), row.Password)) {
                user = std::move(row);
                found = true;
                break;
            }
        }
    } catch (const EDatabaseError&) {
        found = false;
    }
    // The typed password is wiped and the box cleared before any branch, so neither a failure nor
    // a success leaves it behind.
    password.Wipe();
    txtPassword->Clear();
    if (!found) {
        // CountFailedTry's answer is not needed here: either it has asked the application to end,
        // or the dialog waits for another try.
        CountFailedTry(TriesLeft);
        return;
    }

    // A row changed outside the program: its integrity value no longer matches.
    bool intact = false;
    try {
        intact = user.ExpectedChecksum() == user.Checksum;
    } catch (const EFOpenError& error) {
        // Without the workgroup's key no row can be trusted.
        ShowMessageBox(error.what(), 3, 8);
        Application->Terminate();
        return;
    }
    if (!intact) {
        EndAfterSecurityBreach();
        return;
    }

    // Declining the takeover ends the program. Accepting sets SelfLogoff and marks the row
    // Requires_LogOff before this workstation continues the log-in.
    if (user.LoggedOn) {
        if (ShowMessageBox("Your Login Is Already In Use\r\rAre You Sure You Want To Log-On Again?\r\rIf You Are "
                           "Logged On Another Machine It Will Automatically Be Logged Out",
                           4, 9) != 5) {
            Application->Terminate();
            return;
        }
        Application->ProcessMessages();
        Delay(2);
        SelfLogoff = true;
        ClearFieldList();
        AddBoolField("Requires_LogOff", true);
        UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(user.UserId));
    }

    // The name is remembered exactly as typed, not as it is stored in the row.
    TRegIniFile(RegistryKey).WriteString(LoginSection, UserNameValue, typedName);
    CurrentUserName = typedName;
    // The SUPERVISOR name test is independent of the row's Supervisor flag, which sets
    // IsSupervisor.
    SupervisorLogin = UpperCase(typedName) == "SUPERVISOR";
    const int daysLeft = PasswordDaysLeft(user.PasswordChanged, user.PasswordDays);
    IsSupervisor = user.Supervisor;
    CurrentUserFullName = UnscrambleText(user.FullName);
    CurrentUserId = user.UserId;
    CurrentProfileId = user.ProfileId;
    while (ProcessKeyMessage(this)) {
    }

    if (!LoadSecurityProfile(CurrentProfileId)) return;  // a breach: the program is ending
    LoadEventSounds();
    PlayWave(SoundLogon, false);

    // Example: 3 days left shows "Your Password Expires In 3 Days", and 1 shows "1 Day". At 0 the
    // user's globals, rights and sounds are already loaded, but LoginOk stays false and the dialog
    // stays open so the user can use Chg Pass.
    if (daysLeft < 5) {
        if (daysLeft <= 0) {
            ShowMessageBox("Your Password Has Expired - Please Click The 'Chg Pass' Button To Change It", 4, 8);
            return;
        }
        ShowMessageBox("*** WARNING ***\r\rYour Password Expires In " + IntToStr(daysLeft) + " Day" +
                           (daysLeft > 1 ? "s" : ""),
                       4, 8);
    }

    // One Now value feeds both the date text and the time text, so they describe the same moment.
    const TDateTime now = ::Now();
    ClearFieldList();
    AddDateField("Last_Logged_On", DateToText(Variant::FromDateTime(now)) + " " +
                                       TimeToText(Variant::FromDateTime(now)));
    AddBoolField("Currently_Logged_On", true);
    AddStrField("Current_Location", "");
    AddNullField("Return_Time");
    UpdateRecord("User_Detail", "User_Detail_ID = " + IntToStr(CurrentUserId));
    StartLoginSession();
    // LoginOk is set last and only on this path; the caller reads it after the modal dialog
    // returns.
    LoginOk = true;
    CloseForm(this);
}

void TfrmLogin::cmdPasswordClick(TObject*)
{
    std::vector<TUserRow> users;
    try {
        // A database error is treated as an unknown name.
        users = FindUsersByLoginName(txtUserName->Text());
    } catch (const EDatabaseError&) {
        users.clear();
    }
    if (IsBlank(txtUserName->Text()) || users.empty()) {
        ShowMessageBox("You Cannot Change The Password Until A Valid User Name Has Been Entered", 3, 8);
        return;
    }
    CurrentUserName = txtUserName->Text();
    // The change applies to the first row of that name, with no password checked here; the change
    // dialog verifies the current one itself.
    CurrentUserId = users.front().UserId;
    auto* change = new TfrmChangePass(Application);
    // Wrong current passwords count against the login's tries: the change is no way round them.
    change->SharedTriesLeft = &TriesLeft;
    change->ShowModal();
    // The change dialog may have ended the program after the last try or a breach; in that case
    // the login form is left alone.
    if (Application->Terminated()) return;
    FocusControl(txtPassword);
}

int PasswordDaysLeft(const std::string& changed, int days)
{
    if (days <= 0) return 999;
    TDateTime changedOn = 0;
    if (!TryStrToDate(changed, changedOn)) return 0;
    // Example: a password changed 10 days ago with days 30 gives floor(changed + 30 - today) = 20.
    // One changed 40 days ago gives -10, which is clamped to 0.
    const double left = std::floor(DateOf(changedOn) + days - ::Date());
    return left < 0 ? 0 : static_cast<int>(left);
}

void PaintProgramTile(TCustomForm& form)
{
    const std::string tile = AppPath + "Tile.bmp";
    if (!FileExists(tile)) return;
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(tile);
    } catch (const Exception&) {
        return;  // an unreadable picture leaves the plain background
    }
    TileBitmap(form, bitmap);
}

bool CountFailedTry(int& triesLeft)
{
    // Example: 3 becomes 2 and shows "2 Tries Left"; 2 becomes 1 with "1 Try Left"; 1 becomes 0
    // and ends the program.
    triesLeft -= 1;
    if (triesLeft > 0) {
        const char* word = triesLeft == 1 ? "Try" : "Tries";
        ShowMessageBox("Invalid Password - Please Re-Enter\r\rYou Have " + IntToStr(triesLeft) + " " + word + " Left",
                       3, 8);
        return false;
    }
    EndAfterLastTry();
    return true;
}

void EndAfterLastTry()
{
    ShowMessageBox("Invalid Password - You Have No Further Tries Left\r\r" + AppTitle + " Will Now Close", 3, 8);
    // Terminate only asks the application to end, so callers still return or close their form
    // themselves.
    Application->Terminate();
}

void EndAfterSecurityBreach()
{
    ShowMessageBox(
        "Security Breach Detected In Marnova\r\rThe System Will Now Exit. Please Contact Your System Administrator", 4,
        8);
    Application->Terminate();
}
