// The fixtures of the shell's tests: the program-wide state as start-up leaves it before the first
// dialog (title, registry key, database names, day-first dates), a program folder of the test's own
// holding the shipped Empty.Dat, and, for the dialogs that work on a workgroup, a fresh copy of the
// shipped database connected as "Main" with the workgroup's key file, the built-in profiles and
// users written as the program writes them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bde/DBTables.h"

struct TestUser {
    const char* login;
    const char* fullName;
    const char* password;
    bool supervisor = false;
    int passwordDays = 0;
    std::string passwordChanged = {};  // display date text
};

class ShellTest : public testing::Test {
protected:
    void SetUp() override;

    // The test's program folder (AppPath), with Empty.Dat.
    std::string programFolder_;
};

class ShellDatabaseTest : public ShellTest {
protected:
    void SetUp() override;

    // A user row as user maintenance writes one (stored password form, checksum), with the
    // "(Manager Default)" profile; its User_Detail_ID.
    int AddUser(const TestUser& user);
    // The display date text of the day `days` before the test clock's today.
    static std::string DaysAgo(int days);
    // One column of a user's row, as text.
    static std::string UserColumn(int userId, const std::string& column);

    std::unique_ptr<TDatabase> main_;
    int managerProfile_ = 0;
};
