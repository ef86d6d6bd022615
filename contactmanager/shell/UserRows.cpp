// Reading user rows; see UserRows.h.
#include "shell/UserRows.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/SharedServices.h"
#include "rtl/SysUtils.h"
#include "shell/UserPasswords.h"

namespace {

// Runs a select on User_Detail with the caller's Where text, which is placed in the statement as
// given, on the shared database. Each row is copied, and nulls become 0, empty or false.
std::vector<TUserRow> SelectUsers(const std::string& condition)
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select * From User_Detail");
    query.SQL.Add("Where " + condition);
    query.Open();
    std::vector<TUserRow> rows;
    // Walks to Eof, so an empty result gives an empty vector.
    for (; !query.Eof(); query.Next()) {
        const auto value = [&](const char* name) { return query.FieldByName(name).Value(); };
        TUserRow row;
        row.UserId = NullToInt(value("User_Detail_ID"));
        row.UserName = NullToStr(value("User_Name"));
        row.FullName = NullToStr(value("Full_Name"));
        row.Password = NullToStr(value("User_Password"));
        row.ProfileId = NullToInt(value("Security_Profile_ID"));
        row.Supervisor = NullToBool(value("Supervisor"));
        row.PasswordDays = NullToInt(value("Password_Days"));
        // Password_Changed becomes display text through DateToText.
        row.PasswordChanged = DateToText(value("Password_Changed"));
        row.Checksum = NullToStr(value("Checksum"));
        row.LoggedOn = NullToBool(value("Currently_Logged_On"));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string TUserRow::ExpectedChecksum() const
{
    // Recomputed from the row's stored values, so any column changed outside the program yields
    // text that no longer matches Checksum.
    return RecordChecksum(UserChecksumText(UserName, FullName, Password, ProfileId, Supervisor, PasswordDays));
}

std::vector<TUserRow> FindUsersByLoginName(const std::string& loginName)
{
    // The typed name is scrambled to match the stored form and passed through DoubleQuotes before
    // it goes between single quotes.
    return SelectUsers("User_Name = '" + DoubleQuotes(ScrambleText(loginName)) + "'");
}

bool ReadUserRow(int userId, TUserRow& row)
{
    // The id goes in as decimal text.
    std::vector<TUserRow> rows = SelectUsers("User_Detail_ID = " + IntToStr(userId));
    if (rows.empty()) return false;
    // Only the first row is taken if several share the id. The row is left untouched when none is
    // found.
    row = std::move(rows.front());
    return true;
}
