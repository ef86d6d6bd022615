// A workstation for the lock tests: a process of its own that connects to the shared database as
// one logged-in user, says when it is ready, waits for the start signal and asks for the lock on
// appointment 42. It writes "locked", or "refused" and the text of the message box it was shown.
//
//   marnova_lock_workstation <database> <user id> <login> <session id> <start file> <result file>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/RecordLocks.h"
#include "foundation/frmMessageBox.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/FlatButton.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/ModalDriver.h"
#include "win/Files.h"
#include "win/Sounds.h"

namespace {

std::string shown;

// Reads each message box and presses its OK button, as the user in front of it would.
class MessageReader : public ModalDriver {
public:
    void RunModal(TCustomForm& form) override
    {
        if (!form.ModalStep()) return;
        if (auto* box = dynamic_cast<TfrmMessageBox*>(&form)) {
            shown += box->lblMessage->Caption();
            box->cmdOK->Click();
        }
        if (form.ModalStep()) form.SetModalResult(mrCancel);
    }
    void Popup(TPopupMenu&, int, int) override {}
    bool RunDialog(TCommonDialog&) override { return false; }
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
    if (argc != 7) return 2;
    const std::string startFile = argv[5];
    const std::string resultFile = argv[6];
    Application->Initialize();
    SetModalDriver(std::make_shared<MessageReader>());
    SetSoundBackend(std::make_shared<Silence>());
    SetDateFormat("dd/MM/yyyy");
    TDatabase database("Main");
    database.Params.Add(std::string("DATABASE NAME=") + argv[1]);
    database.Open();
    DatabaseName = "Main";
    CurrentUserId = StrToInt(argv[2]);
    CurrentUserName = argv[3];
    LoginSessionId = argv[4];

    std::ofstream(resultFile + ".ready") << "ready";
    for (int waited = 0; !FileExists(startFile); ++waited) {
        if (waited > 20000) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool locked = LockRecord("Diary", "Appointment", 42);
    std::ofstream(resultFile) << (locked ? "locked" : "refused\n" + shown);
    return 0;
}
