// FormatFloat's format strings: digit places, rounding, thousands, scientific, sections, quotes.
#include <gtest/gtest.h>

#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

namespace {

struct Case {
    const char* format;
    double value;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

}  // namespace

TEST(FormatFloat, DigitPlaces)
{
    ExpectAll({
        {"0", 1234.5678, "1235"},
        {"0.00", 1234.5678, "1234.57"},
        {"00000", 42, "00042"},
        {"#", 0, ""},
        {"#.##", 0.5, ".5"},
        {"#.##", 12, "12"},
        {"0.##", 12.3, "12.3"},
        {"0.0#", 12, "12.0"},
        {"0.00", 0, "0.00"},
        {".00", 12.5, "12.50"},     // whole digits without a place go before the point
        {"0", 0.5, "1"},            // half away from zero
        {"0", -0.5, "-1"},
        {"0.00", 2.675, "2.68"},    // rounded as written, not as the binary value lies
        {"0.00", 1.005, "1.01"},
        {"0.00", 999.995, "1000.00"},
        {"#0.0#", 0.049, "0.05"},
    });
}

TEST(FormatFloat, ThousandSeparators)
{
    ExpectAll({
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0", 999, "999"},
        {"#,##0", -1000, "-1,000"},
        {"0,", 1234, "1,234"},  // where the comma stands does not matter
        {"#,##0.00", 0.5, "0.50"},
    });
    FormatSettings.ThousandSeparator = '.';
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891), "1.234.567,89");
}

TEST(FormatFloat, Scientific)
{
    ExpectAll({
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E-00", 1234.5, "1.23E03"},
        {"0.00e-00", 0.00012345, "1.23e-04"},
        {"0.0E+0", 0, "0.0E+0"},
        {"00.0E+0", 1234, "12.3E+2"},
        {"0.###E+0000", 1500, "1.5E+0003"},
        {"0E+0", -25, "-3E+1"},
    });
}

TEST(FormatFloat, Sections)
{
    const char* money = "#,##0.00;(#,##0.00);\"nil\"";
    ExpectAll({
        {money, 1234.5, "1,234.50"},
        {money, -1234.5, "(1,234.50)"},
        {money, 0, "nil"},
        {money, 0.001, "nil"},   // rounds to nothing: the zero section
        {money, -0.001, "nil"},
        {"0.0;-0.0", -0.01, "0.0"},  // never "-0.0"
        {"0.00", -0.001, "0.00"},
        {"0;;\"none\"", -5, "-5"},  // an empty negative section: the first, with a minus
        {"0;\"minus\"", 0, "0"},    // two sections: zero goes with the positive numbers
        {";0", 5, "5"},             // an empty first section: general format
        {"", 1.25, "1.25"},
        {"0;(0)", -7, "(7)"},
    });
}

TEST(FormatFloat, TextAroundTheNumber)
{
    ExpectAll({
        {"\"£\"#,##0.00", 12.5, "£12.50"},
        {"'Total: '0 'items'", 3, "Total: 3 items"},
        {"0 %", 45, "45 %"},
        {"\"a;b\" 0;\"neg\"", 1, "a;b 1"},  // a semicolon in quotes splits nothing
        {"\"0.0\" 0", 7, "0.0 7"},
        {"\"Total: \"0", -5, "-Total: 5"},  // the minus leads, as the original put it
        {"0-00-00", 1234567, "123-45-67"},
        {"(000) 000-0000", 1234567890, "(123) 456-7890"},
    });
}

TEST(FormatFloat, HugeNumbersFallBackToGeneral)
{
    EXPECT_EQ(FormatFloat("0.00", 1e20), "1E20");
    EXPECT_EQ(FormatFloat("0", 123456789012345678.0), "123456789012346000");
    EXPECT_EQ(FormatFloat("0.00E+00", 1e20), "1.00E+20");
    EXPECT_EQ(FormatCurr("0.0000", 1.23456), "1.2346");
    EXPECT_EQ(FormatCurr("#,##0.00", 1234.565), "1,234.57");
}
