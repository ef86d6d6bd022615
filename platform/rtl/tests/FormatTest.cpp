// Format: the original's specifiers with width, precision, index and "*", and its errors.
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

TEST(Format, WholeNumbers)
{
    EXPECT_EQ(Format("%d", 42), "42");
    EXPECT_EQ(Format("[%5d]", -42), "[  -42]");
    EXPECT_EQ(Format("[%-5d]", 42), "[42   ]");
    // A precision on %d pads the digits with zeros after the minus sign.
    EXPECT_EQ(Format("%.3d", -7), "-007");
    // 64-bit and unsigned arguments print in full. %u and %x of an int -1 show its 32 bits, while
    // %x of an int64_t -1 shows all 64.
    EXPECT_EQ(Format("%d", std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808");
    EXPECT_EQ(Format("%d", 4000000000u), "4000000000");
    EXPECT_EQ(Format("%u", -1), "4294967295");
    EXPECT_EQ(Format("%x", 255), "FF");
    EXPECT_EQ(Format("%.6x", 0xFF00), "00FF00");
    EXPECT_EQ(Format("%x", -1), "FFFFFFFF");
    EXPECT_EQ(Format("%x", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("%D items", 3), "3 items");  // the letter in either case
}

TEST(Format, Text)
{
    const std::string name = "Smith";
    EXPECT_EQ(Format("Hello %s!", name), "Hello Smith!");
    EXPECT_EQ(Format("%s/%s", "a", std::string_view("b")), "a/b");
    EXPECT_EQ(Format("[%8s]", "right"), "[   right]");
    EXPECT_EQ(Format("[%-8s]", "left"), "[left    ]");
    EXPECT_EQ(Format("%.3s", "truncated"), "tru");
    EXPECT_EQ(Format("[%6s]", "Zoë"), "[   Zoë]");      // characters count, not bytes
    EXPECT_EQ(Format("%.3s", "Zoëy"), "Zoë");
    // A char argument is taken as a one-character text.
    EXPECT_EQ(Format("%s%s", 'a', 'b'), "ab");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_EQ(Format("no specifiers"), "no specifiers");
    // A null char pointer prints as an empty text.
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "");
}

TEST(Format, FloatingPoint)
{
    // %f defaults to two places, and -0.04 rounded to one place loses its minus. %e defaults to 15
    // significant digits with a signed exponent of three digits, %g writes the exponent bare, %n
    // adds thousands separators and %m uses the currency layout from the settings.
    EXPECT_EQ(Format("%f", 3.14159), "3.14");
    EXPECT_EQ(Format("%.0f", 2.5), "3");
    EXPECT_EQ(Format("%.1f", -0.04), "0.0");
    EXPECT_EQ(Format("%8.2f|", 3.14159), "    3.14|");
    EXPECT_EQ(Format("%e", 1234.5), "1.23450000000000E+003");
    EXPECT_EQ(Format("%.3e", -0.00012345), "-1.23E-004");
    EXPECT_EQ(Format("%g", 0.5), "0.5");
    EXPECT_EQ(Format("%g", 1e20), "1E20");
    EXPECT_EQ(Format("%.3g", 1234.5), "1.23E3");
    EXPECT_EQ(Format("%n", 1234567.891), "1,234,567.89");
    EXPECT_EQ(Format("%.0n", 1234567.891), "1,234,568");
    EXPECT_EQ(Format("%m", 1234.5), "£1,234.50");
    EXPECT_EQ(Format("%m", -12.5), "-£12.50");
    EXPECT_EQ(Format("%.0m", 12.5), "£13");
    FormatSettings.DecimalSeparator = ',';
    FormatSettings.ThousandSeparator = '.';
    EXPECT_EQ(Format("%.2f %n", 1.5, 1234.5), "1,50 1.234,50");
}

TEST(Format, IndexAndStars)
{
    // An index "N:" takes argument N counted from 0, and the next unindexed specifier goes on with
    // N+1: after %1:s, %s takes argument 2, "c".
    EXPECT_EQ(Format("%1:s %0:s", "world", "hello"), "hello world");
    EXPECT_EQ(Format("%1:s %s %0:s", "a", "b", "c"), "b c a");  // counting goes on after an index
    // Each "*" takes the width or precision from the next argument, before the value itself.
    EXPECT_EQ(Format("[%*d]", 5, 42), "[   42]");
    EXPECT_EQ(Format("[%-*d]", 4, 7), "[7   ]");
    EXPECT_EQ(Format("%.*f", 3, 2.0), "2.000");
    // 2.25 to one place rounds up to 2.3, then pads to a width of 7.
    EXPECT_EQ(Format("[%*.*f]", 7, 1, 2.25), "[    2.3]");
    EXPECT_EQ(Format("%0:s-%0:s", "x"), "x-x");
}

TEST(Format, WrongOrMissingArgumentsRaise)
{
    // The argument must suit the letter: no text, double or bool for %d, no int for %f, no number
    // for %s, and only a whole number for "*". An unknown letter, a lone "%" at the end and an
    // index past the last argument raise as well.
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%d", 1.5), EConvertError);
    EXPECT_THROW(Format("%f", 1), EConvertError);
    EXPECT_THROW(Format("%s", 12), EConvertError);
    EXPECT_THROW(Format("%d", true), EConvertError);
    EXPECT_THROW(Format("%*d", "5", 1), EConvertError);
    EXPECT_THROW(Format("%q", 1), EConvertError);
    EXPECT_THROW(Format("50%"), EConvertError);
    EXPECT_THROW(Format("%2:s", "a"), EConvertError);
    // The messages quote the whole format string.
    try {
        Format("%s and %s", "one");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "No argument for format \"%s and %s\"");
    }
    try {
        Format("%d", "x");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Format \"%d\" invalid or incompatible with argument");
    }
}
