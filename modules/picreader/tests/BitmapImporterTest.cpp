// The bitmap importer's handles: preparing by extension, the life of a handle, the caller's buffer,
// and the files the object holds open.
#include <dirent.h>

#include "PicReaderTest.h"
#include "TestGifs.h"
#include "TestJpegs.h"
#include "testing/WritingProcess.h"

namespace {

const std::vector<Rgb> Four = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

std::string SmallGif()
{
    return GifBytes().Header("GIF89a", 2, 2, Four).Image(2, 2, {}).LiteralData(2, {0, 1, 2, 3}).Trailer().Bytes();
}

int OpenFiles()
{
    int count = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (readdir(folder)) ++count;
        closedir(folder);
    }
    return count;
}

}  // namespace

TEST_F(PicReader, TheExtensionChoosesTheImporter)
{
    // The GIF and JPEG bytes are made once and shared by reference across the cases; each case
    // writes them under its own name, so only the name's extension differs between a GIF case and
    // a JPEG case.
    const std::string gif = SmallGif();
    const std::string jpeg = WriteJpeg(JpegKind::Colour, 4, 4);
    struct Case {
        std::string name;
        const std::string& bytes;
        HRESULT prepared;
    };
    // Matching ignores letter case (".JPG", ".NGT", ".Gif"), accepts ".jpeg" as well as ".jpg",
    // and looks only at the last dot of the final name: ".njt" files take the JPEG bytes and
    // ".ngt" files the GIF bytes, while "photo.jpg.bak" and a dotted folder with an undotted name
    // are refused.
    const Case cases[] = {
        {"photo.JPG", jpeg, S_OK},
        {"photo.jpeg", jpeg, S_OK},  // photo tools name JPEG files so too
        {"gallery/button.njt", jpeg, S_OK},
        {"gallery/button.NGT", gif, S_OK},
        {"anim.Gif", gif, S_OK},
        {"picture.png", gif, E_FAIL},
        {"pictures.d/photo", jpeg, E_FAIL},  // the folder's dot is no extension
        {"noextension", jpeg, E_FAIL},
        {"photo.jpg.bak", jpeg, E_FAIL},
    };
    for (const Case& c : cases) {
        // The handle starts non-zero, so the failing cases show that a refused prepare writes 0
        // into it.
        ULONG handle = 99;
        EXPECT_EQ(Prepare(File(c.name, c.bytes), handle), c.prepared) << c.name;
        if (FAILED(c.prepared)) {
            EXPECT_EQ(handle, 0u) << c.name;
            continue;
        }
        EXPECT_NE(handle, 0u);
        UINT width = 0, height = 0, depth = 0;
        // Details succeed only if the bytes were parsed as the kind the extension chose;
        // AbandonImport then closes each handle so none stays open across cases.
        EXPECT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), S_OK) << c.name;
        EXPECT_EQ(importer->AbandonImport(handle), S_OK);
    }
    // The kind comes from the extension, not from the contents.
    EXPECT_EQ(ImportFile(File("really-a-gif.jpg", gif)).result, E_FAIL);
}

TEST_F(PicReader, PreparingReportsTheSystemsErrorForAFileThatCannotBeOpened)
{
    ULONG handle = 7;
    // The system's error for a missing file comes back wrapped by HRESULT_FROM_WIN32, and the
    // handle is still set to 0.
    EXPECT_EQ(Prepare(TestWorld::Folder() + "missing.gif", handle), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(handle, 0u);
    // A null name or a null handle pointer is refused with E_POINTER.
    EXPECT_EQ(importer->PrepareForImport(nullptr, &handle), E_POINTER);
    Bstr name(File("a.gif", SmallGif()));
    EXPECT_EQ(importer->PrepareForImport(name.Get(), nullptr), E_POINTER);

    const std::string path = File("busy.gif", SmallGif());
    {
        // While writer lives the file is held open for writing, and preparing fails with a sharing
        // violation; once the scope ends the same path prepares and imports.
        const WritingProcess writer(path);
        EXPECT_EQ(Prepare(path, handle), HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION));
        EXPECT_EQ(handle, 0u);
    }
    EXPECT_EQ(ImportFile(path).result, S_OK);
}

TEST_F(PicReader, AHandleServesOneImport)
{
    const std::string path = File("a.gif", SmallGif());
    // 16 bytes is exactly 2 x 2 pixels x 4 bytes, the size SmallGif reports.
    std::vector<BYTE> bitmap(16);
    UINT width = 0, height = 0, depth = 0;

    ULONG handle = 0;
    ASSERT_EQ(Prepare(path, handle), S_OK);
    ASSERT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), S_OK);
    EXPECT_EQ(importer->Import(handle, 16, bitmap.data()), S_OK);
    // The first Import ended the handle, so every later call on it finds no such handle and gives
    // E_INVALIDARG.
    EXPECT_EQ(importer->Import(handle, 16, bitmap.data()), E_INVALIDARG);
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);
    EXPECT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), E_INVALIDARG);

    ASSERT_EQ(Prepare(path, handle), S_OK);
    EXPECT_EQ(importer->GetImportDetails(handle, nullptr, &height, &depth), E_POINTER);
    EXPECT_EQ(importer->Import(handle, 16, nullptr), E_POINTER);
    EXPECT_EQ(importer->AbandonImport(handle), S_OK);  // both left the handle open
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);
    EXPECT_EQ(importer->AbandonImport(0), E_INVALIDARG);

    // Details never asked for: the import fails without decoding and ends the handle.
    ASSERT_EQ(Prepare(path, handle), S_OK);
    // The 0x5A fill shows any byte that Import writes despite failing.
    std::fill(bitmap.begin(), bitmap.end(), 0x5A);
    EXPECT_EQ(importer->Import(handle, 16, bitmap.data()), E_UNEXPECTED);
    EXPECT_EQ(bitmap, std::vector<BYTE>(16, 0x5A));
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);

    // Details asked twice give the same answer.
    ASSERT_EQ(Prepare(path, handle), S_OK);
    ASSERT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), S_OK);
    // Zeroing first proves that the second call writes the size again rather than leaving the
    // first answer in place.
    width = height = 0;
    ASSERT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), S_OK);
    EXPECT_EQ(width, 2u);
    EXPECT_EQ(height, 2u);
    EXPECT_EQ(importer->Import(handle, 16, bitmap.data()), S_OK);
}

TEST_F(PicReader, AFailingDetailsCallEndsTheHandle)
{
    ULONG handle = 0;
    // Six bytes of signature alone: the file ends before the screen size, so details fail, and the
    // handle ends with them.
    ASSERT_EQ(Prepare(File("broken.gif", "GIF89a"), handle), S_OK);
    UINT width = 0, height = 0, depth = 0;
    EXPECT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), E_FAIL);
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);

    // A picture whose bitmap would not fit the 32-bit size of Import.
    const std::string huge = GifBytes().Header("GIF89a", 65535, 65535, Four).Image(65535, 65535, {}).LiteralData(2, {0}).Trailer().Bytes();
    ASSERT_EQ(Prepare(File("huge.gif", huge), handle), S_OK);
    // 65535 x 65535 x 4 is 17,179,344,900 bytes, above UINT's largest value of 4,294,967,295, so
    // details refuse with E_OUTOFMEMORY instead of reporting a size Import could not be given.
    EXPECT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), E_OUTOFMEMORY);
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);
}

TEST_F(PicReader, AShortBufferIsRefusedAndLeftUntouched)
{
    ULONG handle = 0;
    ASSERT_EQ(Prepare(File("a.gif", SmallGif()), handle), S_OK);
    UINT width = 0, height = 0, depth = 0;
    ASSERT_EQ(importer->GetImportDetails(handle, &width, &height, &depth), S_OK);
    std::vector<BYTE> bitmap(16, 0x5A);
    // 15 bytes is one short of the 16 the 2 x 2 picture needs; the refusal also ends the handle.
    EXPECT_EQ(importer->Import(handle, 15, bitmap.data()), E_INVALIDARG);
    EXPECT_EQ(bitmap, std::vector<BYTE>(16, 0x5A));
    EXPECT_EQ(importer->AbandonImport(handle), E_INVALIDARG);
}

TEST_F(PicReader, ImportsOpenAtOnceAreIndependentAndTheObjectClosesThemAtItsEnd)
{
    // Only differences from this count are checked, so the directory's own entries and any
    // descriptors open before the test cancel out.
    const int before = OpenFiles();
    const std::string gif = File("a.gif", SmallGif());
    const std::string jpeg = File("b.jpg", WriteJpeg(JpegKind::Colour, 8, 8));
    ULONG first = 0, second = 0, third = 0;
    ASSERT_EQ(Prepare(gif, first), S_OK);
    ASSERT_EQ(Prepare(jpeg, second), S_OK);
    ASSERT_EQ(Prepare(gif, third), S_OK);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // Each prepared handle holds its own file open, even when two handles name the same GIF.
    EXPECT_EQ(OpenFiles(), before + 3);

    UINT width = 0, height = 0, depth = 0;
    ASSERT_EQ(importer->GetImportDetails(second, &width, &height, &depth), S_OK);
    ASSERT_EQ(importer->GetImportDetails(first, &width, &height, &depth), S_OK);
    std::vector<BYTE> bitmap(8 * 8 * 4);
    EXPECT_EQ(importer->Import(second, static_cast<UINT>(bitmap.size()), bitmap.data()), S_OK);
    // Import closed the JPEG's file; the first handle, with details given, and the third, only
    // prepared, still hold theirs.
    EXPECT_EQ(OpenFiles(), before + 2);

    importer.Reset();  // the last reference: both open imports close their files
    EXPECT_EQ(OpenFiles(), before);
    // With the importer gone and no handle left, nothing keeps the module loaded.
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}
