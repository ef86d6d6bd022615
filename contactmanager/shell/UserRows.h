// The columns of a User_Detail row that the login, the password change and the lock window read:
// who the user is, the stored password, the log-on state and the integrity value that protects the
// row against changes made outside the program.
#pragma once

#include <string>
#include <vector>

struct TUserRow {
    int UserId = 0;
    std::string UserName;      // as stored: scrambled
    std::string FullName;      // as stored: scrambled
    std::string Password;      // the stored form (UserPasswords.h)
    int ProfileId = 0;
    bool Supervisor = false;
    int PasswordDays = 0;      // 0: the password never expires
    std::string PasswordChanged;  // display date text; empty when never recorded
    std::string Checksum;
    bool LoggedOn = false;

    // What Checksum must hold for the row's values.
    std::string ExpectedChecksum() const;
};

// The rows whose stored user name is the scramble of the typed login name. The name reaches the
// statement only as a quoted literal, so no typed character changes what it does.
std::vector<TUserRow> FindUsersByLoginName(const std::string& loginName);

// The row of that id; false when there is none.
bool ReadUserRow(int userId, TUserRow& row);
