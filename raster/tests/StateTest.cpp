// The state at load, saved contexts, memory callbacks and the error word.
#include <cstring>
#include <vector>

#include "RasterTestSupport.h"
#include "raster/RastixState.h"

namespace {

using StateTest = RasterTest;

// Sizes the buffer from RastixGetContextSize at the moment of the call, so it has the small size
// until a palette is set and the large size after; the save itself must return 0.
std::vector<std::uint8_t> Save()
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(RastixGetContextSize()));
    EXPECT_EQ(RastixSaveContext(buffer.data()), 0);
    return buffer;
}

TEST_F(StateTest, ZeroedContextRestoresTheDefaults)
{
    TargetBitmap target(16, 16, 32);
    target.Select();
    RastixSetFlatness(100);
    RastixSetDitherType(5);
    RastixSetSolidColour(0x123456);
    // Restoring a zero-filled buffer of the small size resets every drawing setting checked below
    // to its default.
    std::vector<std::uint8_t> fresh(RastixSavedContextSmall, 0);
    ASSERT_EQ(RastixRestoreContext(fresh.data()), 0);

    const RastixState s = CurrentState();
    EXPECT_EQ(s.ditherType, 2);
    EXPECT_EQ(s.paletteIndex, 1);
    // 0x20000 is what RastixSetFlatness(0x4000) stores, eight times the argument, and 0xA0000 is a
    // mitre limit of 10.0 in 16.16.
    EXPECT_EQ(s.flatness, 0x20000);
    EXPECT_EQ(s.mitreLimit, 0xA0000);
    EXPECT_EQ(s.defaultTables, 0xFF);
    // Restore drops both the fill and the pixel pointer, so a colour and a target must be set
    // again before anything can be drawn.
    EXPECT_EQ(s.fillKind, FillKindNone);
    EXPECT_EQ(s.targetBits, nullptr);
    // The target's size and format, the clip and the matrix are kept.
    EXPECT_EQ(s.targetWidth, 16);
    EXPECT_EQ(s.targetFormat, TargetFormat32Bit);
    EXPECT_EQ(s.matrix.a, 0x10000);
}

TEST_F(StateTest, SaveAndRestoreCarryTheStateButNotTheFill)
{
    TargetBitmap target(16, 16, 32);
    target.Select();
    RastixSetSolidColour(0x00FF00);
    RastixSetFlatness(3);
    const std::vector<std::uint8_t> saved = Save();
    // No palette has been set yet, so only the small context is saved.
    EXPECT_EQ(saved.size(), RastixSavedContextSmall);

    TargetBitmap other(8, 8, 8);
    other.Select(1);
    ASSERT_EQ(RastixRestoreContext(saved.data()), 0);
    const RastixState s = CurrentState();
    EXPECT_EQ(s.targetWidth, 16);
    // Flatness 3 was stored as 24, eight times the argument, and the restore brings that value
    // back.
    EXPECT_EQ(s.flatness, 24);
    EXPECT_EQ(s.fillKind, FillKindNone);
    // The restore cleared the fill, so drawing fails with -1 and RastixErrorNoFill.
    EXPECT_EQ(Fill(TestPath().Rectangle(1, 1, 3, 3)), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNoFill);
}

TEST_F(StateTest, PaletteTablesEnterTheContext)
{
    EXPECT_EQ(RastixGetContextSize(), static_cast<int>(RastixSavedContextSmall));
    LOGPALETTE palette = *RastixSelectPalette(0);
    palette.palPalEntry[20] = {1, 2, 3, 0};
    ASSERT_EQ(RastixSetPalette(&palette), 0);
    // Setting a palette grows the context to the large size; the tables follow the small part,
    // which is where the comparison below reads them.
    ASSERT_EQ(RastixGetContextSize(), static_cast<int>(RastixSavedContextLarge));
    const std::vector<std::uint8_t> saved = Save();

    std::vector<std::uint8_t> fresh(RastixSavedContextSmall, 0);
    // The zeroed restore discards the tables and the size shrinks again; restoring the large
    // buffer brings the tables back byte for byte.
    RastixRestoreContext(fresh.data());
    EXPECT_EQ(RastixGetContextSize(), static_cast<int>(RastixSavedContextSmall));
    RastixRestoreContext(saved.data());
    const std::vector<std::uint8_t> again = Save();
    ASSERT_EQ(again.size(), saved.size());
    EXPECT_EQ(0, std::memcmp(again.data() + RastixSavedContextSmall, saved.data() + RastixSavedContextSmall,
                             sizeof(PaletteTables)));
}

TEST_F(StateTest, NullBuffersAreRefused)
{
    EXPECT_EQ(RastixSaveContext(nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
    // The code is cleared between the two calls, which shows that the second error comes from the
    // restore.
    RastixClearError();
    EXPECT_EQ(RastixRestoreContext(nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorBadArgument);
}

TEST_F(StateTest, FailuresKeepTheirCodeUntilCleared)
{
    EXPECT_EQ(RastixGetVersion(), 0x20021u);
    // The reserved entry fails with RastixErrorNotSupported; that code survives the successful
    // call below, and only RastixClearError resets it to 0.
    EXPECT_EQ(RastixReservedEntry(), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNotSupported);
    EXPECT_EQ(RastixSetFlatness(10), 0);  // success leaves the code alone
    EXPECT_EQ(RastixGetLastError(), RastixErrorNotSupported);
    EXPECT_EQ(RastixClearError(), 0);
    EXPECT_EQ(RastixGetLastError(), 0);
}

TEST_F(StateTest, WithoutCallbacksOnlyDrawingThatNeedsABufferFails)
{
    RastixTerminate();
    // Terminate has already run once, so this second call has nothing to release and still returns
    // 0; the small fill after it works without any allocator.
    EXPECT_EQ(RastixTerminate(), 0);  // nothing to do, nothing fails
    TargetBitmap target(64, 64, 32);
    target.Select();
    RastixSetSolidColour(0xFFFFFF);
    EXPECT_EQ(Fill(TestPath().Rectangle(1, 1, 10, 10)), 0);

    // A zigzag of n edges, each across many rows.
    auto zigzag = [](int edges) {
        TestPath path;
        path.MoveTo(Px(1), Px(30));
        for (int i = 1; i < edges; ++i) path.LineTo(Px(1 + 60.0 * i / edges), Px(i % 2 ? 60 : 1));
        return path.Close();
    };
    // 1,637 edges and their index array fit in the fixed edge area; one more does not.
    EXPECT_EQ(Fill(zigzag(1637)), 0);
    // One edge more than the fixed area holds needs an allocation, and with no handlers that fails
    // with RastixErrorNoAllocator.
    EXPECT_EQ(Fill(zigzag(1638)), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNoAllocator);

    // A hinted stroke copies its points into a work buffer.
    RastixSetStrokeHinting(1);
    TestPath line;
    line.MoveTo(Px(2), Px(2)).LineTo(Px(40), Px(2));
    EXPECT_EQ(RastixStrokePath(line.points.data(), line.verbs.data(), line.Count(), 0, Px(1), 0, 0, nullptr), -1);
    EXPECT_EQ(RastixGetLastError(), RastixErrorNoAllocator);
    // Without hinting, the same stroke needs no work buffer and succeeds.
    RastixSetStrokeHinting(0);
    EXPECT_EQ(RastixStrokePath(line.points.data(), line.verbs.data(), line.Count(), 0, Px(1), 0, 0, nullptr), 0);

    RastixSetMemoryHandlers(TestAllocator::Allocate, TestAllocator::Release);
    RastixClearError();
    EXPECT_EQ(Fill(zigzag(5000)), 0);
    // With the handlers installed even 5000 edges fill, and every block the allocator handed out
    // has been released when Fill returns.
    EXPECT_EQ(TestAllocator::Outstanding(), 0);
}

}  // namespace
