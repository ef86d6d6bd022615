// The fixtures of the foundation's tests: the program-wide state as a new process has it, a
// day-first date format with "/", and an ordinary user logged in; and the same with a fresh copy of
// the shipped main database connected as "Main".
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "foundation/testing/TestDatabases.h"

class FoundationTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        SetDateFormat("dd/MM/yyyy");
        CurrentUserId = 3;
        CurrentUserName = "JSMITH";
    }
};

class FoundationDatabaseTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        main_ = MarnovaTest::OpenMainDatabase();
    }

    std::unique_ptr<TDatabase> main_;
};
