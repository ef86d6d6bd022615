/*
 * Checks the text form Variant gives each kind it holds (empty, boolean, integer, float, date,
 * date with time, time alone) and its conversions between kinds, including the ones that raise
 * EConvertError and how equality treats Null and values of different kinds.
 */
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include "rtl/DateTime.h"

TEST(VariantTest, TextFormsOfEachKind)
{
    EXPECT_EQ(Variant().AsString(), "");
    EXPECT_EQ(Variant(true).AsString(), "True");
    EXPECT_EQ(Variant(std::int64_t{-42}).AsString(), "-42");
    EXPECT_EQ(Variant(3.5).AsString(), "3.5");
    // Dates show day first: EncodeDate(2001, 2, 3) gives "03/02/2001", and AsDateTime reads that
    // form back.
    EXPECT_EQ(Variant::FromDateTime(EncodeDate(2001, 2, 3)).AsString(), "03/02/2001");
    EXPECT_EQ(Variant::FromDateTime(EncodeDate(2001, 2, 3) + EncodeTime(9, 30, 0, 0)).AsString(),
              "03/02/2001 09:30:00");
    // A time alone lies on day 0 and shows as a time.
    EXPECT_EQ(Variant::FromDateTime(EncodeTime(9, 30, 0, 0)).AsString(), "09:30:00");
}

TEST(VariantTest, ConversionsAndTheirFailures)
{
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // half to even
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_TRUE(Variant(std::int64_t{-1}).AsBoolean());
    EXPECT_DOUBLE_EQ(Variant("03/02/2001").AsDateTime(), EncodeDate(2001, 2, 3));
    EXPECT_THROW(Variant().AsInteger(), EConvertError);
    EXPECT_THROW(Variant("abc").AsFloat(), EConvertError);
    EXPECT_TRUE(Variant() == Variant::Null());
    // Equality heeds the kind, so the integer 1 and true differ.
    EXPECT_FALSE(Variant(1) == Variant(true));
}
