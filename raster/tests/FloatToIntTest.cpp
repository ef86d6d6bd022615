// The one saturating float-to-integer conversion: the processor's result on overflow, NaN and the
// infinities, and its rounding modes.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "raster/FloatToInt.h"

namespace {

// NaN, both infinities and anything outside the range after rounding give the minimum, which is
// also the right result for -2147483648; 2147483647.4 rounds into range, and 9.3e18 is past the
// int64 limit of about 9.22e18.
TEST(FloatToIntTest, OutOfRangeGivesTheMostNegativeInteger)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {nan, inf, -inf, 2147483648.0, -2147483649.0, 1e300})
        EXPECT_EQ(FloatToInt<std::int32_t>(v), std::numeric_limits<std::int32_t>::min()) << v;
    EXPECT_EQ(FloatToInt<std::int32_t>(2147483647.0), 2147483647);
    EXPECT_EQ(FloatToInt<std::int32_t>(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(FloatToInt<std::int32_t>(2147483647.4), 2147483647);
    EXPECT_EQ(FloatToInt<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(FloatToInt<std::int64_t>(nan), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(FloatToInt<std::int64_t>(-9.2e18), static_cast<std::int64_t>(-9.2e18));
}

// The default rounds halves to even (2.5 to 2, 3.5 to 4, -2.5 to -2); Truncate goes toward zero
// and Floor toward minus infinity, so -0.4 gives 0 and -1.
TEST(FloatToIntTest, RoundsToNearestEvenOrAsAsked)
{
    struct Case {
        double v;
        std::int32_t nearest, truncated, floored;
    };
    for (const Case c : {Case{2.5, 2, 2, 2}, Case{3.5, 4, 3, 3}, Case{-2.5, -2, -2, -3}, Case{-0.4, 0, 0, -1},
                         Case{7.75, 8, 7, 7}}) {
        EXPECT_EQ(FloatToInt<std::int32_t>(c.v), c.nearest) << c.v;
        EXPECT_EQ(FloatToInt<std::int32_t>(c.v, FloatRounding::Truncate), c.truncated) << c.v;
        EXPECT_EQ(FloatToInt<std::int32_t>(c.v, FloatRounding::Floor), c.floored) << c.v;
    }
}

}  // namespace
