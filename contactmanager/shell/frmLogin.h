// TfrmLogin: the login dialog with which every use of Marnova starts, at start-up and at re-login.
// It finds the user in User_Detail by the typed name and password, checks the row's integrity
// value, allows three tries (counted together with the password change it opens), takes over a log-in
// still open on another workstation, warns about or refuses an expiring password, loads the user's
// rights and sounds and records the user as logged on. The caller sets the caption and lblVersion,
// shows it modally and reads LoginOk; when the log-in cannot be completed the dialog has asked the
// application to end. The form frees itself once it has closed.
#pragma once

#include <string>

#include "vcl/Form.h"

class TButton;
class TEdit;
class TImage;
class TLabel;

class TfrmLogin : public TForm {
public:
    explicit TfrmLogin(TComponent* owner);

    TImage* imgLogo;
    TLabel* lblUserName;
    TEdit* txtUserName;
    TLabel* lblPassword;
    TEdit* txtPassword;
    TButton* cmdLogin;
    TButton* cmdPassword;
    TButton* cmdClose;
    TLabel* lblVersion;

    void FormShow(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cmdCloseClick(TObject* Sender);
    void cmdLoginClick(TObject* Sender);
    void cmdPasswordClick(TObject* Sender);

private:
    // Failed look-ups left before the program ends; the password change counts its wrong current
    // passwords here too.
    int TriesLeft = 3;
};

// Days left before a password changed on `changed` (display date text) expires after `days` days:
// 999 when it never expires (days 0 or less), 0 once expired. A password that expires but has no
// date of its last change counts as expired, so that its user must choose a new one.
int PasswordDaysLeft(const std::string& changed, int days);

// Tiles the program folder's "Tile.bmp", when there is one, over the form: the background of the
// login, log-out choice and lock windows. Called from their paint handlers.
void PaintProgramTile(TCustomForm& form);

// Counts a failed try down. While tries are left it shows "Invalid Password - Please Re-Enter" with
// their number and answers false; the last one ends the program (EndAfterLastTry) and answers true.
// The login and the lock window count their tries so.
bool CountFailedTry(int& triesLeft);
// "Invalid Password - You Have No Further Tries Left", and the application is asked to end.
void EndAfterLastTry();
// "Security Breach Detected In Marnova ...", and the application is asked to end: a user row whose
// integrity value does not match what it holds.
void EndAfterSecurityBreach();
