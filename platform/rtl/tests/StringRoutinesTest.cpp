// The string routines: 1-based pieces at their edges, case, blanks, comparison, replacing, quoting.
#include <gtest/gtest.h>

#include "rtl/SysUtils.h"

TEST(StringRoutines, CopyClipsLikeTheOriginal)
{
    struct Case {
        int index, count;
        const char* expected;
    };
    // Copy takes count characters from a 1-based index: an index below 1 acts as 1, one past the
    // end gives "", a count of zero or less gives "", and a count past the end clips, even MaxInt.
    const Case cases[] = {
        {1, 3, "abc"}, {4, 10, "def"}, {6, 1, "f"}, {7, 1, ""}, {0, 2, "ab"},
        {-5, 2, "ab"}, {2, 0, ""}, {2, -1, ""}, {1, MaxInt, "abcdef"}, {3, MaxInt, "cdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;
    EXPECT_EQ(Copy("", 1, 1), "");
}

TEST(StringRoutines, PosAndPosExCountFromOne)
{
    // Pos gives the 1-based place of the first match and 0 when absent; an empty needle also gives
    // 0.
    EXPECT_EQ(Pos("a", "banana"), 2);
    EXPECT_EQ(Pos("nan", "banana"), 3);
    EXPECT_EQ(Pos("x", "banana"), 0);
    EXPECT_EQ(Pos("", "banana"), 0);
    EXPECT_EQ(Pos("banana!", "banana"), 0);
    EXPECT_EQ(Pos("A", "banana"), 0);  // with case
    // PosEx starts searching at a 1-based offset; an offset below 1 or past the end gives 0.
    EXPECT_EQ(PosEx("a", "banana", 3), 4);
    EXPECT_EQ(PosEx("a", "banana", 6), 6);
    EXPECT_EQ(PosEx("a", "banana", 7), 0);
    EXPECT_EQ(PosEx("a", "banana", 0), 0);
}

TEST(StringRoutines, DeleteAndInsertAtTheEdges)
{
    struct DeleteCase {
        int index, count;
        const char* expected;
    };
    // Delete works in place: an index outside 1 to the length or a count of zero leaves the text
    // as it was; a count past the end removes to the end.
    const DeleteCase deletes[] = {
        {1, 1, "bcdef"}, {6, 1, "abcde"}, {6, 5, "abcde"}, {3, 2, "abef"}, {7, 1, "abcdef"},
        {0, 2, "abcdef"}, {2, 0, "abcdef"}, {2, MaxInt, "a"},
    };
    for (const DeleteCase& c : deletes) {
        std::string s = "abcdef";
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
    }

    struct InsertCase {
        int index;
        const char* expected;
    };
    // Insert clamps its index into 1 to length+1: below 1 prepends, beyond the end appends.
    const InsertCase inserts[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {0, "XYabc"}, {-3, "XYabc"}};
    for (const InsertCase& c : inserts) {
        std::string s = "abc";
        Insert("XY", s, c.index);
        EXPECT_EQ(s, c.expected) << c.index;
    }
}

TEST(StringRoutines, LeftRightMidAndStringOfChar)
{
    EXPECT_EQ(LeftStr("Marnova", 4), "Marn");
    EXPECT_EQ(LeftStr("Mar", 10), "Mar");
    // Negative or zero counts give an empty string rather than raising.
    EXPECT_EQ(LeftStr("Mar", -1), "");
    EXPECT_EQ(RightStr("Marnova", 3), "ova");
    EXPECT_EQ(RightStr("ova", 10), "ova");
    EXPECT_EQ(RightStr("ova", 0), "");
    EXPECT_EQ(MidStr("Marnova", 4, 2), "no");
    EXPECT_EQ(StringOfChar('-', 3), "---");
    EXPECT_EQ(StringOfChar('-', -3), "");
}

TEST(StringRoutines, PlainCaseIsAsciiAnsiCaseKnowsAccents)
{
    // UpperCase and LowerCase change only ASCII letters, so é, É and ß pass; the Ansi forms also
    // map accented Latin, Polish, Greek and Cyrillic letters.
    EXPECT_EQ(UpperCase("café straße"), "CAFé STRAßE");
    EXPECT_EQ(LowerCase("CAFÉ"), "cafÉ");
    EXPECT_EQ(AnsiUpperCase("café ñandú œuvre ÿ"), "CAFÉ ÑANDÚ ŒUVRE Ÿ");
    EXPECT_EQ(AnsiLowerCase("ÀÉÎÕÜ ŁÓDŹ ΑΒΓ МОСКВА"), "àéîõü łódź αβγ москва");
    EXPECT_EQ(AnsiUpperCase("straße"), "STRAßE");  // ß has no single capital: kept
    // Bytes that are not valid UTF-8 are copied through while the letters around them still
    // change.
    EXPECT_EQ(AnsiUpperCase("a\xFF" "b"), "A\xFF" "B");  // stray bytes pass unchanged
}

TEST(StringRoutines, TrimRemovesBlanksAndControlCharacters)
{
    // Blanks and control characters such as tab, CR, LF and \x01 go from both ends; inner blanks
    // stay and accented letters are kept.
    EXPECT_EQ(Trim(" \t\r\n text here \x01"), "text here");
    EXPECT_EQ(TrimLeft("  x  "), "x  ");
    EXPECT_EQ(TrimRight("  x  "), "  x");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(" é "), "é");
}

TEST(StringRoutines, Comparisons)
{
    // CompareText ignores ASCII case only and gives a sign; with equal beginnings the longer text
    // is greater.
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    EXPECT_NE(CompareText("é", "É"), 0);  // ASCII letters only
    EXPECT_TRUE(SameText("Reports.Ini", "REPORTS.INI"));
    // CompareStr heeds case by code, so "B" comes before "a".
    EXPECT_LT(CompareStr("B", "a"), 0);
    EXPECT_EQ(AnsiCompareText("école", "ÉCOLE"), 0);
    EXPECT_LT(AnsiCompareText("apple", "Banana"), 0);
    EXPECT_TRUE(AnsiSameText("Łódź", "łÓDŹ"));
    // AnsiCompareStr puts lower case before upper for the same letter, yet orders by letter first,
    // so "A" precedes "b".
    EXPECT_LT(AnsiCompareStr("a", "A"), 0);
    EXPECT_LT(AnsiCompareStr("A", "b"), 0);
    EXPECT_EQ(AnsiCompareStr("Ab", "Ab"), 0);
}

TEST(StringRoutines, TextTestsIgnoreCase)
{
    // The Text tests ignore case, accented letters included.
    EXPECT_TRUE(StartsText("mar", "Marnova"));
    EXPECT_FALSE(StartsText("nova", "Marnova"));
    EXPECT_TRUE(EndsText(".MDB", "marnova.mdb"));
    EXPECT_TRUE(ContainsText("Hôtel Émile", "ÉMILE"));
    EXPECT_FALSE(ContainsText("Hotel", "Motel"));
}

TEST(StringRoutines, StringReplaceByFlags)
{
    struct Case {
        TReplaceFlags flags;
        const char* expected;
    };
    // Without rfReplaceAll only the first match changes; rfIgnoreCase lets "A" match too, so with
    // both flags all three do.
    const Case cases[] = {
        {rfNone, "X-A-a"},
        {rfReplaceAll, "X-A-X"},
        {rfIgnoreCase, "X-A-a"},
        {rfReplaceAll | rfIgnoreCase, "X-X-X"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringReplace("a-A-a", "a", "X", c.flags), c.expected) << c.flags;
    EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");  // replaced text is not rescanned
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
    // rfIgnoreCase folds accented letters as well.
    EXPECT_EQ(StringReplace("Rue ÉMILE", "émile", "Zola", rfIgnoreCase), "Rue Zola");
    EXPECT_EQ(StringReplace("C:\\a\\b", "\\", "/", rfReplaceAll), "C:/a/b");
}

TEST(StringRoutines, QuotingBothWays)
{
    // QuotedStr wraps in single quotes and doubles each inner one.
    EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(AnsiQuotedStr("say \"hi\"", '"'), "\"say \"\"hi\"\"\"");

    struct Case {
        const char* text;
        const char* expected;
    };
    // Text not opening with the quote, or missing its closing quote, comes back unchanged; text
    // after the closing quote is dropped, so "'a'b" gives "a".
    const Case cases[] = {
        {"'O''Brien'", "O'Brien"}, {"''", ""}, {"plain", "plain"}, {"'open", "'open"},
        {"'a'b", "a"},             {"'", "'"},  {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AnsiDequotedStr(c.text, '\''), c.expected) << c.text;

    // position is the 0-based byte offset of the opening quote; after the call it lies just past
    // the closing one, 10, on the following comma.
    std::size_t position = 4;
    EXPECT_EQ(AnsiExtractQuotedStr("ab, \"c\"\"d\", e", position, '"'), "c\"d");
    EXPECT_EQ(position, 10u);
}
