// What the rasteriser tests share: an allocator that counts what is outstanding, target bitmaps of
// every depth, a path builder in device pixels, and a fixture that gives every test the library's
// state as a process starts with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster/Rastix.h"
#include "raster/RastixState.h"

// The host's callbacks, over malloc, counting the blocks not yet given back.
namespace TestAllocator {
void* Allocate(std::uint32_t size);
void Release(void* block);
int Outstanding();
std::uint64_t AllocatedBytes();
}  // namespace TestAllocator

// A device-independent bitmap of the given depth, rows 4-byte aligned.
struct TargetBitmap {
    TargetBitmap(int width, int height, int bits, std::uint32_t compression = 0);

    BITMAPINFOHEADER header{};
    int stride = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t value);
    void Fill(std::uint32_t value);
    // Selects this bitmap as the target (RastixSetTargetDib) and the device matrix below.
    void Select(std::uint32_t mode = 0);
};

// One device pixel in 18.14.
constexpr std::int32_t Px(double pixels) { return static_cast<std::int32_t>(pixels * 16384.0); }

// A path in device coordinates (the tests set a matrix under which user units are device 18.14
// units, y down).
struct TestPath {
    std::vector<RastixPoint> points;
    std::vector<std::uint8_t> verbs;

    TestPath& MoveTo(std::int32_t x, std::int32_t y);
    TestPath& LineTo(std::int32_t x, std::int32_t y);
    TestPath& CurveTo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                      std::int32_t y3);
    TestPath& Close();
    // A closed rectangle and polygon in device pixels.
    TestPath& Rectangle(double x0, double y0, double x1, double y1);
    TestPath& Polygon(const std::vector<std::pair<double, double>>& pixels);

    std::int32_t Count() const { return static_cast<std::int32_t>(points.size()); }
};

int Fill(const TestPath& path, std::uint32_t rule = 1);
int TestFill(const TestPath& path, std::uint32_t rule = 1);

// User units = device 18.14, y down: a = d = 0x10000, no offset.
RastixMatrix DeviceMatrix();
void UseDeviceMatrix();

RastixRect ChangedRect();

// The library's state, and its palette tables, as a saved context carries them.
RastixState CurrentState();
PaletteTables CurrentTables();

// Writes a 32-bit target (0x00RRGGBB pixels) as an RGB PNG, each pixel zoom x zoom.
void WritePng(const std::string& path, const TargetBitmap& bitmap, int zoom = 1);

// Every test starts from the state at load: defaults restored, the test allocator installed, the
// process-wide settings as they start. It ends with RastixTerminate and checks that every block the
// library allocated came back.
class RasterTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
