// BSTR: its length prefix, null as the empty string, and the conversion to and from the designer's
// Windows-1252 text.
#include <cstring>

#include <gtest/gtest.h>

#include "com/Bstr.h"

TEST(Bstr, TheLengthPrefixCountsBytesAndNullCountsAsEmpty)
{
    BSTR text = SysAllocString(u"Glintra");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 7u);
    EXPECT_EQ(SysStringByteLen(text), 14u);
    std::uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<char*>(text) - 4, 4);
    EXPECT_EQ(prefix, 14u);
    EXPECT_EQ(text[7], u'\0');
    SysFreeString(text);

    // A length that cuts the text, embedded nulls, and a length without text (zeros).
    text = SysAllocStringLen(u"ab\0cd", 4);
    EXPECT_EQ(SysStringLen(text), 4u);
    EXPECT_EQ(std::u16string_view(text, 4), std::u16string_view(u"ab\0c", 4));
    SysFreeString(text);
    text = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(std::u16string_view(text, 4), std::u16string_view(u"\0\0\0\0", 4));
    SysFreeString(text);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(AnsiFromBstr(nullptr), "");
    SysFreeString(nullptr);
}

TEST(Bstr, Windows1252TextSurvivesTheRoundTrip)
{
    const std::string ansi = "Caf\xE9 \x80 5 \x93quoted\x94 \xB6 tab";
    Bstr text(ansi);
    EXPECT_EQ(text.Wide(), u"Caf\u00E9 \u20AC 5 \u201Cquoted\u201D \u00B6 tab");
    EXPECT_EQ(text.Ansi(), ansi);

    // Characters beyond the code page arrive as question marks.
    Bstr wide(std::u16string_view(u"\u4E2D x"));
    EXPECT_EQ(wide.Ansi(), "? x");

    Bstr copy = text;
    EXPECT_NE(copy.Get(), text.Get());
    EXPECT_EQ(copy.Ansi(), ansi);
    BSTR detached = copy.Detach();
    EXPECT_EQ(copy.Get(), nullptr);
    SysFreeString(detached);
}
