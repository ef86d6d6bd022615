// Whole and floating-point numbers to text and back, in the format settings and never the C locale.
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"

TEST(NumberText, IntToStrAndHex)
{
    EXPECT_EQ(IntToStr(0), "0");
    // The lowest int prints without overflow, and a 64-bit value beyond double precision, 2^53 +
    // 1, keeps its last digit.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(9007199254740993LL), "9007199254740993");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    // The digit count is a minimum: a value needing more digits gets them all.
    EXPECT_EQ(IntToHex(0xABCDEF, 2), "ABCDEF");
    EXPECT_EQ(IntToHex(-1, 1), "FFFFFFFF");  // the bits of an int
    EXPECT_EQ(IntToHex(std::int64_t{-1}, 1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(0x00FF00u, 6), "00FF00");  // a colour value
}

TEST(NumberText, StrToIntReadsWhatTheOriginalRead)
{
    struct Case {
        const char* text;
        bool valid;
        int value;
    };
    // A leading blank, one sign, "$" or "0x" for hexadecimal are accepted. A hexadecimal value up
    // to 32 bits wraps into int, so "$FFFFFFFF" is -1, but a decimal past the int range fails, as
    // do trailing blanks, a tab, inner blanks and a bare sign or "$".
    const Case cases[] = {
        {"42", true, 42},          {"  42", true, 42},        {"+42", true, 42},
        {"-42", true, -42},        {"007", true, 7},          {"$FF", true, 255},
        {"$ff", true, 255},        {"0x1A", true, 26},        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},   {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},  {"$100000000", false, 0},  {"42 ", false, 0},
        {"4 2", false, 0},         {"", false, 0},            {" ", false, 0},
        {"-", false, 0},           {"$", false, 0},           {"1.5", false, 0},
        {"--1", false, 0},         {"+-1", false, 0},         {"abc", false, 0},
        {"\t42", false, 0},
    };
    // The preset -99 must survive a failed TryStrToInt, and StrToIntDef must then return its
    // default.
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(TryStrToInt(c.text, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            EXPECT_EQ(value, -99) << c.text;
            EXPECT_EQ(StrToIntDef(c.text, -5), -5) << c.text;
        }
    }
    try {
        StrToInt("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"12a\" is not a valid integer value");
    }
}

TEST(NumberText, StrToInt64TakesTheWholeRange)
{
    // The 64-bit reader takes the full int64 range, and "$FFFFFFFF" now fits as 4294967295 without
    // wrapping.
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295LL);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_EQ(StrToInt64Def("x", 7), 7);
}

TEST(NumberText, FloatToStrGivesFifteenDigitsAtMost)
{
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits are written, so 0.1 + 0.2 prints as 0.3 and 2/3 rounds to
    // ...667. From 1E15 up, and below 1E-5, the exponent form is used, with no plus sign or
    // padding.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.6, "123456789012346"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1.5e-5, "0.000015"},
        {1e-5, "0.00001"},
        {1e-6, "1E-6"},
        {-2.5e-10, "-2.5E-10"},
        {1.7976931348623157e308, "1.79769313486232E308"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text);
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(-1.5), "-1,5");
}

TEST(NumberText, FloatToStrFFormats)
{
    // For ffExponent the precision is significant digits and the digits argument the fewest
    // exponent digits: 4 and 2 give 1.235E+03, 2 and 0 give 1.2E-4. ffFixed rounds 2.675 as
    // written, drops the minus of a value that rounds to zero and falls back to general past the
    // precision.
    EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffExponent, 4, 2), "1.235E+03");
    EXPECT_EQ(FloatToStrF(0.00012, TFloatFormat::ffExponent, 2, 0), "1.2E-4");
    EXPECT_EQ(FloatToStrF(2.675, TFloatFormat::ffFixed, 15, 2), "2.68");
    EXPECT_EQ(FloatToStrF(-0.004, TFloatFormat::ffFixed, 15, 2), "0.00");  // no "-0.00"
    EXPECT_EQ(FloatToStrF(1234567.891, TFloatFormat::ffNumber, 15, 1), "1,234,567.9");
    EXPECT_EQ(FloatToStrF(1e20, TFloatFormat::ffFixed, 15, 2), "1E20");  // beyond the precision
    EXPECT_EQ(FloatToStrF(NAN, TFloatFormat::ffFixed, 15, 2), "NAN");
    EXPECT_EQ(FloatToStrF(-INFINITY, TFloatFormat::ffGeneral, 15, 0), "-INF");
}

TEST(NumberText, MoneyPlacesSymbolAndSignAsSet)
{
    struct Case {
        int currencyFormat, negCurrFormat;
        const char* positive;
        const char* negative;
    };
    // CurrencyFormat 0 to 3 puts the symbol before or after, with or without a blank;
    // NegCurrFormat 0, 5, 12 and 15 choose parentheses or a minus and where they go.
    const Case cases[] = {
        {0, 0, "£1,234.50", "(£1,234.50)"},
        {1, 5, "1,234.50£", "-1,234.50£"},
        {2, 12, "£ 1,234.50", "£ -1,234.50"},
        {3, 15, "1,234.50 £", "(1,234.50 £)"},
    };
    for (const Case& c : cases) {
        FormatSettings.CurrencyFormat = c.currencyFormat;
        FormatSettings.NegCurrFormat = c.negCurrFormat;
        EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffCurrency, 15, 2), c.positive);
        EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffCurrency, 15, 2), c.negative);
    }
    // CurrToStr keeps four decimals: 2.00005 becomes 2.0001.
    EXPECT_EQ(CurrToStr(2.00005), "2.0001");
    EXPECT_EQ(CurrToStr(-3.5), "-3.5");
}

TEST(NumberText, StrToFloatUsesTheDecimalSeparator)
{
    struct Case {
        const char* text;
        bool valid;
        double value;
    };
    // Blanks around the number, a sign, a leading or trailing point and a signed exponent are
    // accepted. An underflow reads as 0 while an overflow fails, and "nan", "inf", hexadecimal, a
    // thousands separator, a second point or an exponent without digits all fail.
    const Case cases[] = {
        {"1.5", true, 1.5},      {" -1.5 ", true, -1.5}, {"+2", true, 2},     {".5", true, 0.5},
        {"5.", true, 5},         {"1e3", true, 1000},    {"1.5E-2", true, 0.015}, {"2e+2", true, 200},
        {"1e-400", true, 0},     {"1e400", false, 0},    {"", false, 0},      {".", false, 0},
        {"1,5", false, 0},       {"1.5.1", false, 0},    {"1e", false, 0},    {"e5", false, 0},
        {"1 000", false, 0},     {"nan", false, 0},      {"inf", false, 0},   {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TryStrToFloat(c.text, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    EXPECT_EQ(StrToFloatDef("x", 2.5), 2.5);
    try {
        StrToFloat("1,5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"1,5\" is not a valid floating point value");
    }
    // With "," as decimal separator, "1,5" reads and "1.5" no longer does.
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST(NumberText, TheCLocaleChangesNothing)
{
    // A German C locale writes and reads "1,5"; ours follows FormatSettings alone.
    const std::string folder = TestWorld::Path("locales/");
    // Builds a German locale into the test folder; where localedef cannot, the test is skipped,
    // and LOCPATH then points setlocale at the folder.
    const std::string build = "localedef -i de_DE -f UTF-8 '" + folder + "de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef could not build a German locale";
    setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    char c[16];
    // snprintf writing "1,5" proves the locale is in force before the conversions are checked.
    std::snprintf(c, sizeof c, "%.1f", 1.5);
    EXPECT_STREQ(c, "1,5");  // the locale is in force

    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
    EXPECT_EQ(Format("%.2f %n %e", 1.5, 1234.5, 2.0), "1.50 1,234.50 2.00000000000000E+000");
    // setlocale and LOCPATH are process-wide, so both are put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}
