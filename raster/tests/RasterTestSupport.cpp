#include "RasterTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>

#include "raster/RastixState.h"

namespace {
int outstanding = 0;
std::uint64_t allocatedBytes = 0;
}  // namespace

void* TestAllocator::Allocate(std::uint32_t size)
{
    ++outstanding;
    allocatedBytes += size;
    return std::malloc(size);
}

void TestAllocator::Release(void* block)
{
    --outstanding;
    std::free(block);
}

int TestAllocator::Outstanding() { return outstanding; }
std::uint64_t TestAllocator::AllocatedBytes() { return allocatedBytes; }

TargetBitmap::TargetBitmap(int width, int height, int bits, std::uint32_t compression)
{
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biCompression = compression;
    stride = ((width * bits + 31) / 32) * 4;
    pixels.assign(static_cast<std::size_t>(stride) * height, 0);
}

std::uint32_t TargetBitmap::Pixel(int x, int y) const
{
    const std::uint8_t* row = Row(y);
    switch (header.biBitCount) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 15;
    case 8: return row[x];
    case 16: return row[2 * x] | row[2 * x + 1] << 8;
    default: {
        std::uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    }
}

void TargetBitmap::SetPixel(int x, int y, std::uint32_t value)
{
    std::uint8_t* row = Row(y);
    switch (header.biBitCount) {
    case 1: row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << (7 - x % 8))) | (value & 1) << (7 - x % 8)); break;
    case 4: {
        const int shift = x % 2 ? 0 : 4;
        row[x / 2] = static_cast<std::uint8_t>((row[x / 2] & ~(15 << shift)) | (value & 15) << shift);
        break;
    }
    case 8: row[x] = static_cast<std::uint8_t>(value); break;
    case 16:
        row[2 * x] = static_cast<std::uint8_t>(value);
        row[2 * x + 1] = static_cast<std::uint8_t>(value >> 8);
        break;
    default: std::memcpy(row + 4 * x, &value, 4); break;
    }
}

void TargetBitmap::Fill(std::uint32_t value)
{
    for (int y = 0; y < header.biHeight; ++y)
        for (int x = 0; x < header.biWidth; ++x) SetPixel(x, y, value);
}

void TargetBitmap::Select(std::uint32_t mode)
{
    ASSERT_EQ(RastixSetTargetDib(&header, pixels.data(), mode), 0);
    UseDeviceMatrix();
}

TestPath& TestPath::MoveTo(std::int32_t x, std::int32_t y)
{
    points.push_back({x, y});
    verbs.push_back(RastixVerbMove);
    return *this;
}

TestPath& TestPath::LineTo(std::int32_t x, std::int32_t y)
{
    points.push_back({x, y});
    verbs.push_back(RastixVerbLine);
    return *this;
}

TestPath& TestPath::CurveTo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                            std::int32_t y3)
{
    points.insert(points.end(), {{x1, y1}, {x2, y2}, {x3, y3}});
    verbs.insert(verbs.end(), {RastixVerbCurve, RastixVerbCurve, RastixVerbCurve});
    return *this;
}

TestPath& TestPath::Close()
{
    verbs.back() |= RastixVerbClose;
    return *this;
}

TestPath& TestPath::Rectangle(double x0, double y0, double x1, double y1)
{
    return MoveTo(Px(x0), Px(y0)).LineTo(Px(x1), Px(y0)).LineTo(Px(x1), Px(y1)).LineTo(Px(x0), Px(y1)).Close();
}

TestPath& TestPath::Polygon(const std::vector<std::pair<double, double>>& pixels)
{
    MoveTo(Px(pixels[0].first), Px(pixels[0].second));
    for (std::size_t i = 1; i < pixels.size(); ++i) LineTo(Px(pixels[i].first), Px(pixels[i].second));
    return Close();
}

int Fill(const TestPath& path, std::uint32_t rule)
{
    return RastixFillPath(path.points.data(), path.verbs.data(), path.Count(), rule);
}

int TestFill(const TestPath& path, std::uint32_t rule)
{
    return RastixTestFillPath(path.points.data(), path.verbs.data(), path.Count(), rule);
}

RastixMatrix DeviceMatrix() { return {0x10000, 0, 0, 0x10000, 0, 0}; }

void UseDeviceMatrix()
{
    const RastixMatrix m = DeviceMatrix();
    ASSERT_EQ(RastixSetMatrix(&m), 0);
}

RastixRect ChangedRect()
{
    RastixRect r{};
    RastixGetChangedRect(&r);
    return r;
}

RastixState CurrentState()
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(RastixGetContextSize()));
    RastixSaveContext(buffer.data());
    RastixState s;
    std::memcpy(&s, buffer.data() + 4, sizeof s);
    return s;
}

PaletteTables CurrentTables()
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(RastixGetContextSize()));
    RastixSaveContext(buffer.data());
    EXPECT_EQ(buffer.size(), RastixSavedContextLarge) << "no host palette in the context";
    PaletteTables tables{};
    if (buffer.size() == RastixSavedContextLarge)
        std::memcpy(&tables, buffer.data() + RastixSavedContextSmall, sizeof tables);
    return tables;
}

void WritePng(const std::string& path, const TargetBitmap& bitmap, int zoom)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    const int width = bitmap.header.biWidth, height = bitmap.header.biHeight;
    png_set_IHDR(png, info, width * zoom, height * zoom, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(3 * static_cast<std::size_t>(width * zoom));
    for (int y = 0; y < height * zoom; ++y) {
        for (int x = 0; x < width * zoom; ++x) {
            const std::uint32_t p = bitmap.Pixel(x / zoom, y / zoom);
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void RasterTest::SetUp()
{
    RastixSetMemoryHandlers(TestAllocator::Allocate, TestAllocator::Release);
    std::vector<std::uint8_t> fresh(RastixSavedContextSmall, 0);
    RastixRestoreContext(fresh.data());
    RastixSetGreyWeights(77, 151, 28);
    RastixSetStackSize(16384);
    RastixSetFloatPrecision(1);
    RastixClearError();
}

void RasterTest::TearDown()
{
    RastixTerminate();
    EXPECT_EQ(TestAllocator::Outstanding(), 0) << "blocks the rasteriser did not give back";
}
