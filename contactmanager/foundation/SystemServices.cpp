// Data sources, shell, help, sounds, keyboard, time and screen; see SystemServices.h.
#include "foundation/SystemServices.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "bde/DBTables.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "rtl/Clock.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/Screen.h"
#include "win/DataSources.h"
#include "win/HtmlHelp.h"
#include "win/Shell.h"
#include "win/Sounds.h"
#include "win/SystemParameters.h"

namespace {

// Pairs a ShellExecute result code with the message shown for it.
struct ShellFailure {
    INT_PTR code;
    const char* text;
};

// The shell's result codes of 32 and below that have a text; the others show nothing.
constexpr std::array<ShellFailure, 12> ShellFailures{{
    {2, "The Specified File Was Not Found"},
    {3, "The Specified Path Was Not Found"},
    {5, "The Operating System Denied Access To The Specified File"},
    {8, "There Was Not Enough Memory To Complete The Operation"},
    {11, "The .EXE File Is Invalid (Non-Win32 .EXE or Error In .EXE Image)"},
    {26, "A Sharing Violation Occurred."},
    {27, "The Filename Association Is Incomplete Or Invalid"},
    {28, "The DDE Transaction Could Not Be Completed Because The Request Timed Out"},
    {29, "The DDE Transaction Failed"},
    {30, "The DDE Transaction Could Not Be Completed Because Other Transactions Were Being Processed"},
    {31, "There Is No Application Associated With The Given File Extension"},
    {32, "The Specified Dynamic Link Library Can Not Be Foun."},
}};

// Ties a sound's global path to its Setting column and to its default file under AppPath's Sounds
// folder.
struct EventSound {
    std::string* global;
    const char* column;
    const char* defaultFile;
};

// In the order the new Setting row holds them.
const std::array<EventSound, 7>& EventSounds()
{
    // Built on the first call. Both LoadEventSounds loops and the inserted row go through this one
    // order.
    static const std::array<EventSound, 7> sounds{{
        {&SoundReminder, "Sound_Reminder", "Marnova_Reminder.Wav"},
        {&SoundAlertReceived, "Sound_Rec_Alert", "Alert_Received.Wav"},
        {&SoundAlertSent, "Sound_Sent_Alert", "Alert_Sent.Wav"},
        {&SoundEmailReceived, "Sound_Rec_Email", "Email_Received.Wav"},
        {&SoundEmailSent, "Sound_Sent_Email", "Email_Sent.Wav"},
        {&SoundLogoff, "Sound_Logoff", "Marnova_Logoff.Wav"},
        {&SoundLogon, "Sound_Logon", "Marnova_Logon.Wav"},
    }};
    return sounds;
}

}  // namespace

// SQLConfigDataSource takes the attributes as a list of null-terminated strings ending with an
// extra null. The result is "DSN=...\0DBQ=...\0Exclusive=0\0Description=Marnova Data\0\0".
// std::string keeps the embedded nulls.
void CreateDsn(const std::string& dsnName, const std::string& databaseFile)
{
    std::string attributes;
    for (const std::string& attribute :
         {"DSN=" + dsnName, "DBQ=" + databaseFile, std::string("Exclusive=0"), std::string("Description=Marnova Data")}) {
        attributes += attribute;
        attributes += '\0';
    }
    attributes += '\0';
    // ODBC_ADD_SYS_DSN adds a system data source through the Access driver.
    if (!SQLConfigDataSource(nullptr, ODBC_ADD_SYS_DSN, AccessDriver, attributes.c_str()))
        ShowMessageBox("Failed To Create Marnova DSN, Please Contact Trevine Software", 3, 8);
}

void ShellOpen(HWND ownerWindow, const std::string& fileOrAddress)
{
    // ShellExecute returns a value above 32 on success; the working folder is c:\.
    const INT_PTR result = ShellExecute(ownerWindow, "open", fileOrAddress.c_str(), nullptr, "c:\\", SW_SHOWNORMAL);
    if (result > 32) return;
    // A code with no entry, such as 0, shows nothing.
    for (const ShellFailure& failure : ShellFailures)
        if (failure.code == result) ShowMessageBox(failure.text, 2, 8);
}

void ShowHelpTopic(const std::string& topic)
{
    // HelpFilePath is set again on each call, and the topic follows "::/" inside the compiled help
    // file.
    HelpFilePath = AppPath + "marnhelp.chm";
    HtmlHelpDisplayTopic(nullptr, HelpFilePath + "::/" + topic);
}

bool PlayWave(const std::string& path, bool wait)
{
    const std::string trimmed = Trim(path);
    // An empty, blank or "NONE" path counts as success without playing anything.
    if (trimmed.empty() || SameText(trimmed, "NONE")) return true;
    // SND_SYNC returns only after the sound ends; SND_ASYNC returns at once.
    return sndPlaySound(path.c_str(), wait ? SND_SYNC : SND_ASYNC) != FALSE;
}

// Defaults are set first, so a missing row or a Null column leaves the default file path.
void LoadEventSounds()
{
    for (const EventSound& sound : EventSounds()) *sound.global = AppPath + "Sounds\\" + sound.defaultFile;

    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Sound_Reminder, Sound_Rec_Alert, Sound_Sent_Alert, Sound_Rec_Email, Sound_Sent_Email");
    query.SQL.Add(",Sound_Logon, Sound_Logoff");
    query.SQL.Add("From Setting");
    query.SQL.Add("Where User_Detail_ID =" + IntToStr(CurrentUserId));
    query.Open();
    // The inserted row holds only the seven sound columns, in the order of EventSounds.
    if (query.IsEmpty()) {
        // A row of defaults only; the user's own Setting row, with its User_Detail_ID, is made
        // later in the start-up.
        ClearFieldList();
        for (const EventSound& sound : EventSounds()) AddStrField(sound.column, *sound.global);
        InsertRecord("Setting");
    } else {
        for (const EventSound& sound : EventSounds()) {
            const TField& field = query.FieldByName(sound.column);
            if (!field.IsNull()) *sound.global = field.AsString();
        }
    }
    query.Close();
}

// Always returns false. Messages are not pumped for a window that is being destroyed.
bool ProcessKeyMessage(TWinControl* window)
{
    if (window && !window->Destroying()) Application->ProcessMessages();
    return false;
}

void Delay(int units)
{
    if (units <= 0) return;
    // A unit is 86400 s / 100000.
    Clock::Sleep(static_cast<std::uint32_t>(units) * 864u);
}

bool IsScreenSaverRunning()
{
    BOOL running = FALSE;
    // If the call fails, running stays FALSE and the result is false.
    SystemParametersInfo(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    return running != FALSE;
}

bool IsFontInstalled(const std::string& name)
{
    const TStrings* fonts = Screen->Fonts();
    // Names are compared without regard to case.
    for (int i = 0; i < fonts->Count(); ++i)
        if (AnsiSameText(fonts->Strings(i), name)) return true;
    return false;
}

std::string GetColourDepth()
{
    // More than 8 bits per pixel, such as 16 or 32, gives "HI"; 8 or fewer gives "256".
    return Screen->ColorDepth() > 8 ? "HI" : "256";
}
