// The small shared routines of SharedServices.h.
#include "foundation/SharedServices.h"

#include <sodium.h>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/InstallationKey.h"
#include "foundation/MessageBox.h"
#include "foundation/NeighbourWindows.h"
#include "rtl/SysUtils.h"
#include "vcl/Canvas.h"
#include "vcl/ComboBox.h"
#include "vcl/Control.h"
#include "vcl/Graphic.h"
#include "win/Drives.h"

// Each search starts one character after the last find. For example, NthInStr(2, "aaa", "aa")
// finds 1 and then 2, and returns 2.
int NthInStr(int n, const std::string& text, const std::string& sub)
{
    if (n < 1) return 0;
    int position = 0;
    for (int found = 0; found < n; ++found) {
        position = InStrPos(position + 1, text, sub);
        if (position == 0) return 0;
    }
    return position;
}

// Tiles start at each multiple of the bitmap size while below the client size; the last row and
// column are cut off at the edge.
void TileBitmap(TCustomControl& control, TBitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (width < 1 || height < 1) return;
    TCanvas& canvas = *control.Canvas();
    for (int y = 0; y < control.ClientHeight(); y += height)
        for (int x = 0; x < control.ClientWidth(); x += width) canvas.Draw(x, y, &bitmap);
}

// The table and column names go into the SQL text as given. The list is emptied even when the
// query returns no rows. BeginUpdate and EndUpdate keep the box from redrawing for each item.
void LoadDistinctValues(TComboBox& combo, const std::string& table, const std::string& column)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Distinct(" + column + ")");
    query.SQL.Add("From " + table);
    query.SQL.Add("Where " + column + " Is Not Null And " + column + " <> ''");
    query.SQL.Add("Order By " + column);
    query.Open();
    TStrings& items = *combo.Items();
    items.BeginUpdate();
    items.Clear();
    for (; !query.Eof(); query.Next()) items.Add(query.Fields(0).AsString());
    items.EndUpdate();
}

// Only the first warning row of the company is read. The flags are applied in this order: allow,
// then deny, then confirm. Each flag that is set shows its message, and the last one set decides
// the result. For example, deny and confirm together show two messages and return the user's
// answer.
bool CheckActivityWarning(int companyId)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select *");
    query.SQL.Add("From Activity_Warning");
    query.SQL.Add("Where Company_ID = " + IntToStr(companyId));
    query.Open();
    if (query.IsEmpty()) return true;

    // Created_By holds the login name; User_Detail keeps it scrambled.
    const std::string author = UnscrambleText(LookupStr(
        "Full_Name", "User_Detail",
        "User_Name = '" + DoubleQuotes(ScrambleText(NullToStr(query.FieldByName("Created_By").Value()))) + "'"));
    const std::string company = LookupStr("Company_Name", "Company", "Company_ID = " + IntToStr(companyId));
    const std::string warning = "Activity Warning For Company '" + company + "'" + " (Created By " + author + ")" +
                                "\r\r" + NullToStr(query.FieldByName("Message_Text").Value());

    bool allowed = true;
    if (NullToBool(query.FieldByName("Allow_Entry").Value())) {
        ShowMessageBox(warning, 4, 8);
        allowed = true;
    }
    if (NullToBool(query.FieldByName("Deny_Entry").Value())) {
        ShowMessageBox(warning + "\r\r" + "You Cannot Enter An Activity For This Company", 4, 8);
        allowed = false;
    }
    if (NullToBool(query.FieldByName("Confirm_Proceed").Value()))
        allowed = ShowMessageBox(warning + "\r\r" + "Are You Sure You Want To Enter An Activity?", 1, 9, 1) == 5;
    return allowed;
}

std::string BoolToYN(bool flag) { return flag ? "Y" : "N"; }

// sodium_init may be called again after a successful start. The key is read on every call. The
// static_assert ties the key size to the HMAC key size at compile time.
std::string RecordChecksum(const std::string& text)
{
    if (sodium_init() < 0) throw EFOpenError("The cryptography library cannot start");
    const std::string key = InstallationKey();
    static_assert(crypto_auth_hmacsha256_KEYBYTES == InstallationKeySize);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                           reinterpret_cast<const unsigned char*>(key.data()));
    // Two hex digits per byte plus the terminating null: 65 characters for the 32-byte MAC.
    char hex[2 * sizeof mac + 1];
    sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
    return hex;
}

// Reasons are gathered first, each ending in "\r", so one message can name every missing part. The
// country's template is looked up only when both postal code and country are present.
void ShowContactMap(const std::string& postalCode, const std::string& country)
{
    std::string reasons;
    if (IsBlank(postalCode)) reasons += "Record Has No Postal Code\r";
    if (IsBlank(country)) reasons += "Record Has No Country\r";
    std::string mapUrl;
    if (reasons.empty()) {
        mapUrl = LookupStr("Map_URL", "Country", "Country_Name = '" + DoubleQuotes(country) + "'");
        if (IsBlank(mapUrl)) reasons += "The Country (" + country + ") Has No Map Website Set-Up\r";
    }
    if (!reasons.empty()) {
        // Drops the last "\r" so the message does not end in an empty line.
        reasons.pop_back();
        ShowMessageBox("Cannot Show Map Because :\r\r" + reasons, 4, 8);
        return;
    }
    // The template's first blank is where the postal code goes; without one the code comes first.
    const std::size_t blank = mapUrl.find(' ');
    // For example, a template "abc def" with code "K1" gives "abcK1def", because the blank itself
    // is dropped. A template without a blank gives "K1" followed by the template.
    const std::string address = blank == std::string::npos
                                    ? postalCode + mapUrl
                                    : mapUrl.substr(0, blank) + postalCode + mapUrl.substr(blank + 1);
    // Nothing happens when no web page handler is set.
    if (NeighbourWindows.ShowWebPage) NeighbourWindows.ShowWebPage(address);
}

bool IsRemovableDrive(const std::string& path) { return GetDriveType(path) == DRIVE_REMOVABLE; }
