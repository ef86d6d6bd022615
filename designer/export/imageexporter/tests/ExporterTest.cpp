// What every writer shares: where it can open its file, and that the user's file is replaced
// only by a complete image. A failed, aborted or abandoned export, or one that runs out of room,
// leaves the file that was there before, and no half-written file beside it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RastixDouble.h"
#include "TestImages.h"
#include "imageexporter/GifExporter.h"
#include "imageexporter/JpegExporter.h"
#include "imageexporter/PngExporter.h"
#include "testing/TestWorld.h"

using namespace ImageExporter;
using TestImages::Picture;

namespace {

// Random pixels compress badly, so the files are large.
Picture Noise(int width, int height)
{
    Picture picture(width, height);
    std::mt19937 random(99);
    for (DWORD& p : picture.pixels) p = random() & 0xFFFFFF;
    return picture;
}

// Rows of a picture, up to a row where the source gives out (-1: never).
struct Rows {
    Picture* picture;
    int failAt;
    static const void* Get(void* user, int row)
    {
        const Rows& rows = *static_cast<Rows*>(user);
        if (row == rows.failAt) return nullptr;
        return rows.picture->pixels.data() + static_cast<std::size_t>(row) * rows.picture->width;
    }
};

struct WriterKind {
    const char* name;
    std::function<std::unique_ptr<Exporter>()> make;
};

const std::vector<WriterKind>& Kinds()
{
    static const std::vector<WriterKind> kinds = {
        {"GIF",
         [] {
             auto gif = std::make_unique<GifExporter>();
             return std::unique_ptr<Exporter>(std::move(gif));
         }},
        {"JPEG", [] { return std::unique_ptr<Exporter>(std::make_unique<JpegExporter>()); }},
        {"PNG",
         [] {
             auto png = std::make_unique<PngExporter>();
             png->SetBitsPerPixel(32);
             return std::unique_ptr<Exporter>(std::move(png));
         }},
    };
    return kinds;
}

// Writes the picture through a row source: true colour for JPEG and PNG, 8-bit rows of the
// picture's low bytes for GIF.
Error WriteRows(Exporter& writer, Picture& picture, int failAt)
{
    Rows rows{&picture, failAt};
    BITMAP image = picture.Bitmap();
    image.bmBits = nullptr;
    if (dynamic_cast<GifExporter*>(&writer)) {
        LOGPALETTE palette;
        palette.palVersion = PaletteVersion;
        palette.palNumEntries = 256;
        for (int i = 0; i < 256; ++i) palette.palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(i), BYTE(i), 0};
        image.bmBitsPixel = 8;  // each row of 4-byte pixels read as bytes: 4 x width indices
        image.bmWidth = picture.width * 4;
        image.bmWidthBytes = picture.width * 4;
        return writer.WriteWithPalette(image, &palette, Rows::Get, &rows);
    }
    return writer.Write(image, Rows::Get, &rows);
}

class ExporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = TestWorld::Path("export/");
        target = folder + "graphic";
        TestWorld::WriteFile(target, "the user's picture");
    }

    // The folder holds the user's file as it was, and nothing else.
    void ExpectUntouched(const char* what)
    {
        EXPECT_EQ(TestImages::ReadBytes(target), "the user's picture") << what;
        EXPECT_EQ(TestImages::FolderEntries(folder), std::vector<std::string>{"graphic"}) << what;
    }

    std::string folder, target;
    RastixContext rastix;
};

}  // namespace

TEST_F(ExporterTest, OpenRefusesPlacesThatCannotHoldTheFile)
{
    const std::string places[] = {
        folder,                          // a folder
        folder + "missing/graphic.gif",  // a folder that does not exist
        target + "/graphic.gif",         // below a file
    };
    for (const WriterKind& kind : Kinds()) {
        const auto writer = kind.make();
        for (const std::string& place : places) EXPECT_EQ(writer->Open(place), CannotOpenFile) << kind.name << " " << place;
        EXPECT_FALSE(writer->IsOpen());
    }
    ExpectUntouched("after refused opens");
}

TEST_F(ExporterTest, AFailedWriteLeavesTheUsersFileAsItWas)
{
    for (const WriterKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Picture picture = Noise(64, 64);
        const auto writer = kind.make();
        writer->SetRastixContext(&rastix);
        ASSERT_EQ(writer->Open(target), Success);
        EXPECT_EQ(WriteRows(*writer, picture, 40), BadArgument) << "the row source gave out";
        EXPECT_EQ(writer->Close(), Success);
        ExpectUntouched(kind.name);
    }
}

TEST_F(ExporterTest, AnAbortedOrAbandonedWriteLeavesTheUsersFileAsItWas)
{
    for (const WriterKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Picture picture = Noise(32, 32);
        {
            const auto writer = kind.make();
            ASSERT_EQ(writer->Open(target), Success);
            ASSERT_EQ(WriteRows(*writer, picture, -1), Success);
            EXPECT_EQ(writer->Abort(), Success);
        }
        ExpectUntouched("aborted");
        {
            const auto writer = kind.make();
            ASSERT_EQ(writer->Open(target), Success);
            ASSERT_EQ(WriteRows(*writer, picture, -1), Success);
        }
        ExpectUntouched("destroyed while open");
        {
            const auto writer = kind.make();
            ASSERT_EQ(writer->Open(target), Success);
            EXPECT_EQ(writer->Close(), Success);
        }
        ExpectUntouched("closed without an image");
    }
}

TEST_F(ExporterTest, ACompleteImageReplacesTheFileAndKeepsItsMode)
{
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    for (const WriterKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Picture picture = Noise(16, 16);
        const auto writer = kind.make();
        ASSERT_EQ(writer->Open(target), Success);
        ASSERT_EQ(WriteRows(*writer, picture, -1), Success);
        ASSERT_EQ(writer->Close(), Success);
        EXPECT_NE(TestImages::ReadBytes(target), "the user's picture");
        EXPECT_EQ(TestImages::FolderEntries(folder), std::vector<std::string>{"graphic"});
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0640u);
    }
}

TEST_F(ExporterTest, AShortWriteFailsAndLeavesNothingBehind)
{
    // The file-size limit makes every write past 4 KiB fall short, as a full disk would.
    struct Limit {
        rlimit saved{};
        void (*handler)(int);
        Limit()
        {
            getrlimit(RLIMIT_FSIZE, &saved);
            handler = signal(SIGXFSZ, SIG_IGN);
            const rlimit small{4096, saved.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~Limit()
        {
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, handler);
        }
    };
    // libjpeg and libpng report their own failed writes; the GIF writer writes itself.
    const Error expected[] = {WriteFailure, LibraryFailure, LibraryFailure};
    for (std::size_t k = 0; k < Kinds().size(); ++k) {
        SCOPED_TRACE(Kinds()[k].name);
        Picture picture = Noise(200, 200);
        const auto writer = Kinds()[k].make();
        ASSERT_EQ(writer->Open(target), Success);
        Error result, closed;
        {
            const Limit limit;
            result = WriteRows(*writer, picture, -1);
            closed = writer->Close();
        }
        EXPECT_EQ(result, expected[k]);
        EXPECT_EQ(closed, Success);
        ExpectUntouched(Kinds()[k].name);
    }
}

TEST_F(ExporterTest, PathsInTheSystemsOwnFormReachTheFile)
{
    // Backslashes, and a folder name in another case than on disk.
    Picture picture = Noise(8, 8);
    GifExporter gif;
    gif.SetRastixContext(&rastix);
    ASSERT_EQ(gif.Open(TestWorld::Folder() + "EXPORT\\Logo.gif"), Success);
    const BITMAP bitmap = picture.Bitmap();
    ASSERT_EQ(gif.Write(bitmap, nullptr, nullptr), Success);
    ASSERT_EQ(gif.Close(), Success);
    EXPECT_EQ(TestImages::FolderEntries(folder), (std::vector<std::string>{"Logo.gif", "graphic"}));
    EXPECT_EQ(TestImages::DecodeGif(folder + "Logo.gif").width, 8);
}
