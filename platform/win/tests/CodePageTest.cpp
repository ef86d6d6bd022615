// The Windows-1252 table between the designer's text and UTF-16.
#include <string>

#include <gtest/gtest.h>

#include "win/CodePage.h"

TEST(CodePage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::u16string wide = WideFromAnsi(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(AnsiFromWide(wide), all);
}

TEST(CodePage, TheTypographicBytesAreTheCodePagesOwn)
{
    struct Case {
        char ansi;
        char16_t wide;
    };
    const Case cases[] = {
        {'A', u'A'},           {'\x80', u'\u20AC'},  // euro
        {'\x85', u'\u2026'},   // ellipsis
        {'\x93', u'\u201C'},   {'\x94', u'\u201D'},  // double quotes
        {'\x99', u'\u2122'},   // trade mark
        {'\x9F', u'\u0178'},   // Y diaeresis
        {'\x81', u'\u0081'},   // unassigned: the control character of the same number
        {'\xB6', u'\u00B6'},   // the navigation bar's separator, the pilcrow
        {'\xE9', u'\u00E9'},   {'\xFF', u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideFromAnsiChar(c.ansi), c.wide) << int(static_cast<unsigned char>(c.ansi));
        EXPECT_EQ(AnsiFromWide(std::u16string(1, c.wide)), std::string(1, c.ansi));
    }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(AnsiFromWide(u"caf\u00E9 \u4E2D\u6587"), "caf\xE9 ??");
    EXPECT_EQ(AnsiFromWide(u"a\U0001F600b"), "a?b");               // a surrogate pair is one character
    EXPECT_EQ(AnsiFromWide(std::u16string{u'a', 0xD800, u'b'}), "a?b");  // a lone surrogate too
    EXPECT_EQ(AnsiFromWide(u"\u0100"), "?");                        // no best-fit letters
}
