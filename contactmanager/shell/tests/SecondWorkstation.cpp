// A second workstation for the shell's tests: a process of its own, with a registry of its own,
// on which Marnova has never run. Its user joins the workgroup whose database is given through the
// set-up wizard and then logs in, answering Yes to every question as a person who means it would.
// It writes what it was shown and how it ended, one item a line:
//   joined <workgroup>
//   path <the registry's Database/Path>
//   message <text with "|" for each line break>   (each message box, in order)
//   login <1 or 0>
//
//   marnova_shell_workstation <registry root> <database file> <login name> <password> <result file>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/frmMessageBox.h"
#include "rtl/Clock.h"
#include "rtl/DateTime.h"
#include "shell/frmLogin.h"
#include "shell/frmWelcome.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/FlatButton.h"
#include "vcl/Label.h"
#include "vcl/ModalDriver.h"
#include "win/RegIniFile.h"
#include "win/Sounds.h"

namespace {

std::string loginName, password;
std::ofstream* result = nullptr;

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r') c = '|';
    return text;
}

// The person in front of the second workstation.
class Person : public ModalDriver {
public:
    void RunModal(TCustomForm& form) override
    {
        if (!form.ModalStep()) return;
        if (auto* box = dynamic_cast<TfrmMessageBox*>(&form)) {
            *result << "message " << OneLine(box->lblMessage->Caption()) << "\n";
            (box->cmdYes->Visible() ? box->cmdYes : box->cmdOK)->Click();
        } else if (auto* wizard = dynamic_cast<TfrmWelcome*>(&form)) {
            wizard->cmdExistingClick(nullptr);
            wizard->txtPath->SetText(databaseFile);
            wizard->cmdWorkConnectClick(nullptr);
            *result << "joined " << wizard->txtShowWorkgroup->Text() << "\n";
        } else if (auto* login = dynamic_cast<TfrmLogin*>(&form)) {
            login->txtUserName->SetText(loginName);
            login->txtPassword->SetText(password);
            login->cmdLoginClick(nullptr);
        }
        if (form.ModalStep()) form.SetModalResult(mrCancel);
    }
    void Popup(TPopupMenu&, int, int) override {}
    bool RunDialog(TCommonDialog&) override { return false; }

    std::string databaseFile;
};

class Silence : public SoundBackend {
public:
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Beep(UINT) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) return 2;
    setenv("DISC_REGISTRY_ROOT", argv[1], 1);
    loginName = argv[3];
    password = argv[4];
    std::ofstream out(argv[5]);
    result = &out;

    Application->Initialize();
    Clock::UseTestClock(EncodeDate(2026, 1, 5) + EncodeTime(9, 5, 0, 0));
    auto person = std::make_shared<Person>();
    person->databaseFile = argv[2];
    SetModalDriver(person);
    SetSoundBackend(std::make_shared<Silence>());
    SetDateFormat("dd/MM/yyyy");
    AppTitle = "Marnova";
    RegistryKey = "\\Software\\Trevine Software\\Marnova";
    DatabaseName = "Main";
    DatabaseFileName = "Marnova.MDB";
    TDatabase main("Main");
    main.AliasName = "Marnova";
    main.LoginPrompt = false;

    DialogResult = 0;
    (new TfrmWelcome(Application))->ShowModal();
    out << "path " << TRegIniFile(RegistryKey).ReadString("Database", "Path", "") << "\n";
    if (DialogResult != 1 || Application->Terminated()) return 1;
    (new TfrmLogin(Application))->ShowModal();
    out << "login " << (LoginOk ? 1 : 0) << "\n";
    return 0;
}
