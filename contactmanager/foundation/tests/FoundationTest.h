// The fixture of the foundation's tests: the program-wide state as a new process has it, a
// day-first date format with "/", and an ordinary user logged in.
#pragma once

#include <gtest/gtest.h>

#include "foundation/Conversions.h"
#include "foundation/Globals.h"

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
