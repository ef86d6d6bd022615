// Stored passwords and the expiry arithmetic: the one-way form and its check, rows of older data
// that hold the scramble of the password, and the days a password has left.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "shell/UserPasswords.h"
#include "shell/frmLogin.h"

namespace {

TEST(StoredPasswordTest, IsASaltedArgon2idHashThatOnlyTheSamePasswordMatches)
{
    // Two forms of one password must differ, yet each matches it, and neither may hold the plain
    // text.
    const std::string first = StoredPasswordForm("SECRET");
    const std::string second = StoredPasswordForm("SECRET");
    EXPECT_TRUE(first.starts_with("$argon2id$")) << first;
    EXPECT_EQ(first.find("SECRET"), std::string::npos);
    EXPECT_NE(first, second) << "each password gets its own salt";
    EXPECT_TRUE(PasswordMatches("SECRET", first));
    EXPECT_TRUE(PasswordMatches("SECRET", second));
    // A trailing space, a missing last letter and an empty entry are each refused, so the whole
    // typed text is compared, not a prefix of it.
    EXPECT_FALSE(PasswordMatches("SECRET ", first));
    EXPECT_FALSE(PasswordMatches("SECRE", first));
    EXPECT_FALSE(PasswordMatches("", first));
    // Twenty characters, the longest the boxes take, are all part of it.
    const std::string longest = StoredPasswordForm("ABCDEFGHIJKLMNOPQRST");
    EXPECT_TRUE(PasswordMatches("ABCDEFGHIJKLMNOPQRST", longest));
    EXPECT_FALSE(PasswordMatches("ABCDEFGHIJKLMNOPQRSU", longest));
}

TEST(StoredPasswordTest, OlderRowsHoldingTheScrambledPasswordStillMatch)
{
    // ScrambleText gives the form that older rows hold, and PasswordMatches has to accept it
    // beside the hash. An empty stored value, or one that only starts like a hash, matches
    // nothing.
    const std::string older = ScrambleText("OLDPASS");
    EXPECT_TRUE(PasswordMatches("OLDPASS", older));
    EXPECT_FALSE(PasswordMatches("OLDPAS", older));
    EXPECT_FALSE(PasswordMatches("OLDPASS", ""));
    EXPECT_FALSE(PasswordMatches("OLDPASS", "$argon2id$damaged"));
}

TEST(StoredPasswordTest, ATypedSecretIsWipedAndComparedWhole)
{
    TypedSecret secret(std::string("PASSWORD"));
    EXPECT_TRUE(secret == TypedSecret(std::string("PASSWORD")));
    EXPECT_FALSE(secret == TypedSecret(std::string("PASSWORDS")));
    // The pointer is taken before Wipe so the same storage can be read afterwards: all eight
    // characters of PASSWORD must then be zero bytes, not just the length cleared.
    const char* bytes = secret.Text().data();
    secret.Wipe();
    EXPECT_TRUE(secret.Empty());
    EXPECT_EQ(std::string(bytes, 8), std::string(8, '\0'));
}

class PasswordDaysTest : public ShellTest {};

TEST_F(PasswordDaysTest, CountsTheDaysLeftFromTheLastChange)
{
    // Text form of the date that many days before today, as PasswordDaysLeft receives it.
    const auto ago = [](int days) { return DateToText(Variant::FromDateTime(Date() - days)); };
    struct Case {
        std::string changed;
        int days;
        int left;
    } cases[] = {
        {ago(27), 0, 999},  {ago(400), -1, 999}, {ago(27), 30, 3}, {ago(29), 30, 1}, {ago(30), 30, 0},
        {ago(31), 30, 0},   {ago(25), 30, 5},    {ago(0), 30, 30}, {"", 30, 0},      {"", 0, 999},
    };
    // Traced: changed 27 days ago with 30 allowed leaves 30 - 27 = 3, and 31 days ago gives 0, not
    // -1. Zero or negative allowed days give 999 whatever the date. An empty change date counts as
    // expired unless days is 0.
    for (const Case& c : cases)
        EXPECT_EQ(PasswordDaysLeft(c.changed, c.days), c.left) << "changed " << c.changed << ", " << c.days << " days";
}

}  // namespace
