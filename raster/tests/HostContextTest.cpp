// Several drawing contexts through the one process-wide state, switched by the host's wrapper with
// saved contexts, as the document engine does per render region.
#include <vector>

#include "RasterTestSupport.h"
#include "RastixTestHost.h"
#include "raster/RastixState.h"

namespace {

using HostContextTest = RasterTest;

TEST_F(HostContextTest, InterleavedContextsKeepTheirOwnTargetsAndFills)
{
    std::vector<std::uint8_t> colourPixels(32 * 32 * 4), greyPixels(32 * 32);
    RastixTestHost colour, grey;
    ASSERT_TRUE(colour.Init());
    ASSERT_TRUE(colour.SetTargetDib(32, 32, 32, colourPixels.data(), 0, false));
    ASSERT_TRUE(colour.SetMatrix(DeviceMatrix()));
    ASSERT_TRUE(colour.SetAntialias(1));
    ASSERT_TRUE(grey.Init());
    EXPECT_EQ(colour.SavedBytes(), RastixSavedContextSmall);  // saved when grey took over
    // A new context without a saved state starts from the previous owner's state.
    ASSERT_TRUE(grey.SetTargetDib(32, 32, 8, greyPixels.data(), 1, false));
    ASSERT_TRUE(grey.SetMatrix(DeviceMatrix()));
    ASSERT_TRUE(grey.SetAntialias(0));

    const TestPath left = TestPath().Rectangle(2, 2, 10.5, 30);
    const TestPath right = TestPath().Rectangle(20, 2, 30, 30);
    ASSERT_TRUE(colour.SetColour(0x0000FF, 0));
    ASSERT_TRUE(grey.SetColour(0xFFFFFF, 0));
    // A restore selects no fill: a context sets its colour again before it draws.
    EXPECT_FALSE(colour.FillPath(left.points.data(), left.verbs.data(), left.Count(), 1));
    EXPECT_EQ(RastixGetLastError(), RastixErrorNoFill);
    ASSERT_TRUE(colour.SetColour(0x0000FF, 0));
    ASSERT_TRUE(colour.FillPath(left.points.data(), left.verbs.data(), left.Count(), 1));
    ASSERT_TRUE(grey.SetColour(0xFFFFFF, 0));
    ASSERT_TRUE(grey.FillPath(right.points.data(), right.verbs.data(), right.Count(), 1));
    ASSERT_TRUE(colour.SetColour(0x00FF00, 0));
    ASSERT_TRUE(colour.FillPath(right.points.data(), right.verbs.data(), right.Count(), 1));
    ASSERT_TRUE(grey.SetColour(0x808080, 0));
    ASSERT_TRUE(grey.FillPath(left.points.data(), left.verbs.data(), left.Count(), 1));

    auto colourAt = [&](int x, int y) {
        return colourPixels[4 * (32 * y + x)] | colourPixels[4 * (32 * y + x) + 1] << 8 |
               colourPixels[4 * (32 * y + x) + 2] << 16;
    };
    EXPECT_EQ(colourAt(5, 5), 0xFF0000);
    EXPECT_EQ(colourAt(10, 5), 0x870000);  // half covered (9/17): the colour context is anti-aliased
    EXPECT_EQ(colourAt(25, 5), 0x00FF00);
    EXPECT_EQ(greyPixels[32 * 5 + 25], 255);
    EXPECT_EQ(greyPixels[32 * 5 + 5], 128);
    EXPECT_EQ(greyPixels[32 * 5 + 10], 128);  // the grey context is not

    RastixRect changed{};
    ASSERT_TRUE(colour.GetChangedRect(&changed));
    EXPECT_EQ(changed.minX, 2);
    EXPECT_EQ(changed.maxX, 30);
    EXPECT_EQ(colour.TestFillPath(left.points.data(), left.verbs.data(), left.Count(), 1), 1);
}

}  // namespace
