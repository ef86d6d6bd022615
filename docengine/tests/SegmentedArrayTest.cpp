// The document's two-level record array.
#include <vector>

#include <gtest/gtest.h>

#include "docengine/SegmentedArray.h"

TEST(SegmentedArray, ItemsKeepTheirIndicesThroughRebuilds)
{
    std::vector<int> values(5000);
    SegmentedArray<int> array;
    // Made for 4 items, the array has a shift of 1, so each block holds 1 << 1 = 2 items.
    array.Init(4);
    EXPECT_EQ(array.Shift(), 1u);  // blocks of 2 items
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Append returns null when it fails. Appending the fifth item goes past the capacity the
        // array was made for, so rebuilds start here.
        ASSERT_NE(array.Append(&values[i]), nullptr);
        // The fifth item of an array made for four, and every rebuild after it.
        for (std::size_t j = 0; j <= i; j += 1 + i / 7) ASSERT_EQ(array.Get(j), &values[j]) << i << " " << j;
    }
    EXPECT_EQ(array.Count(), values.size());
    // After rebuilds, (1 << shift) squared covers at least half the items. For 5000 that needs
    // shift 6 (4096), since shift 5 gives only 1024.
    EXPECT_GE(1u << (2 * array.Shift()), values.size() / 2);
}

TEST(SegmentedArray, ResizeAppendsNullsAndShrinks)
{
    int value = 7;
    SegmentedArray<int> array;
    array.Init(1);
    array.Append(&value);
    // Growing fills the new slots with null and keeps existing entries.
    ASSERT_TRUE(array.Resize(1000));
    EXPECT_EQ(array.Count(), 1000u);
    EXPECT_EQ(array.Get(0), &value);
    EXPECT_EQ(array.Get(999), nullptr);
    // At returns a writable slot, here set so the shrink to 501 can be seen to keep index 500.
    array.At(500) = &value;
    ASSERT_TRUE(array.Resize(501));
    EXPECT_EQ(array.Get(500), &value);
    EXPECT_EQ(array.Get(0), &value);
    ASSERT_TRUE(array.Resize(3));
    EXPECT_EQ(array.Count(), 3u);
    EXPECT_EQ(array.Get(0), &value);
}
