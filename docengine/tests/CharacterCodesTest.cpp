// The character helpers of the record reader.
#include <gtest/gtest.h>

#include "docengine/CharacterCodes.h"

TEST(CharacterCodes, WideToAnsiCode)
{
    EXPECT_EQ(WideToAnsiCode(u'A'), 'A');
    EXPECT_EQ(WideToAnsiCode(0xE9), 0xE9);
    EXPECT_EQ(WideToAnsiCode(0x85), 0x85);    // below 256: as it is
    EXPECT_EQ(WideToAnsiCode(0x20AC), 0x80);  // the euro sign
    EXPECT_EQ(WideToAnsiCode(0x2014), 0x97);
    EXPECT_EQ(WideToAnsiCode(0x4E2D), 128);  // the code page lacks it
    EXPECT_FALSE(IsDbcsEnabled());
    EXPECT_EQ(WideToAnsiString(u"caf\u00E9 \u20AC"), "caf\xE9 \x80");
}

TEST(CharacterCodes, SplitCharCodeWritesOnlyWhatIsAsked)
{
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    SplitCharCode(0x1234, &high, &low);
    EXPECT_EQ(high, 0x12);
    EXPECT_EQ(low, 0x34);
    SplitCharCode(0xABCD, nullptr, &low);
    EXPECT_EQ(low, 0xCD);
    SplitCharCode(0xABCD, nullptr, nullptr);
}
