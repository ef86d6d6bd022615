// The small shared services on a real copy of the shipped database: occurrence search, the tiled
// background, distinct values, the activity warning, the keyed checksum and its key file, the map
// page and the drive test.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "FoundationTest.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/InstallationKey.h"
#include "foundation/NeighbourWindows.h"
#include "foundation/SharedServices.h"
#include "foundation/testing/MessageBoxTesting.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "vcl/Canvas.h"
#include "vcl/ComboBox.h"
#include "vcl/Form.h"
#include "vcl/Graphic.h"
#include "vcl/testing/FormTesting.h"

namespace {

using MarnovaTest::ExpectMessageBox;

// NthInStr gives the 1-based position of the nth find and searches again from the next character,
// so "aa" is found in "aaa" at 1 and at 2. A third find, or n = 0, gives 0.
TEST(SharedServicesTextTest, NthInStrCountsOverlappingFinds)
{
    EXPECT_EQ(NthInStr(1, "aaa", "aa"), 1);
    EXPECT_EQ(NthInStr(2, "aaa", "aa"), 2);
    EXPECT_EQ(NthInStr(3, "aaa", "aa"), 0);
    EXPECT_EQ(NthInStr(0, "aaa", "a"), 0);
    EXPECT_EQ(NthInStr(2, "\"a\",\"b\",\"c\"", ","), 8);
    // The second comma is the 4th character even though it is the 6th byte.
    EXPECT_EQ(NthInStr(2, "é,é,", ","), 4) << "positions count characters";
    EXPECT_EQ(BoolToYN(true) + BoolToYN(false), "YN");
}

// Unlike the profile tests, no key file is made here, so the checksum test can check what happens
// before one exists.
class SharedServicesTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        DataPath = TestWorld::Folder();
    }

    int AddCompany(const std::string& name)
    {
        ClearFieldList();
        AddStrField("Company_Name", name);
        EXPECT_TRUE(InsertRecord("Company"));
        return GetLastInsertKey();
    }
};

TEST_F(SharedServicesTest, TheChecksumIsAnHmacKeyedWithTheWorkgroupsKeyFile)
{
    // Without a key file, RecordChecksum throws EFOpenError rather than returning a value.
    EXPECT_THROW(RecordChecksum("x"), EFOpenError) << "no key file, no checksum";
    ASSERT_TRUE(CreateInstallationKey(DataPath));
    const std::string file = InstallationKeyFile(DataPath);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "readable by the workgroup's users only";
    EXPECT_EQ(status.st_size, InstallationKeySize);
    // Any file left behind with the "Marnova.Key." prefix fails this check.
    for (const auto& entry : std::filesystem::directory_iterator(DataPath))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith("Marnova.Key.")))
            << "no temporary file is left beside the key";

    const std::string checksum = RecordChecksum("JSMITHFull NameY0");
    // 64 hex digits are the 32 bytes of a SHA-256 result. The checksum must be the same on every
    // call and change when a single letter of its input changes.
    EXPECT_THAT(checksum, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(RecordChecksum("JSMITHFull NameY0"), checksum);
    EXPECT_NE(RecordChecksum("JSMITHFull NameN0"), checksum);

    // RFC 4231's second HMAC-SHA-256 case: its key "Jefe" padded with zeros, as HMAC pads it.
    const std::string key = TestWorld::ReadFile(file);
    // HMAC pads a short key with zeros, so this 32-byte file acts as the key "Jefe", and the
    // published result must come out. The real key is written back afterwards.
    TestWorld::WriteFile(file, std::string("Jefe") + std::string(28, '\0'));
    EXPECT_EQ(RecordChecksum("what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    TestWorld::WriteFile(file, key);
    // A second workgroup set-up on the same data path keeps the key the rows were stamped with.
    EXPECT_FALSE(CreateInstallationKey(DataPath));
    EXPECT_EQ(TestWorld::ReadFile(file), key);

    // A key file of the wrong length, five bytes here, is refused with the same exception as a
    // missing one.
    TestWorld::WriteFile(file, "short");
    EXPECT_THROW(RecordChecksum("x"), EFOpenError);
}

TEST_F(SharedServicesTest, TheActivityWarningOfACompanyAllowsDeniesOrAsks)
{
    const int company = AddCompany("O'Neill Ltd");
    ClearFieldList();
    // The warning row's Created_By becomes JSMITH, so this user row is where the full name "John
    // Smith" in the message comes from.
    AddStrField("User_Name", ScrambleText("JSMITH"));
    AddStrField("Full_Name", ScrambleText("John Smith"));
    ASSERT_TRUE(InsertRecord("User_Detail"));
    // With no warning row for the company, the entry is allowed and no box is shown.
    EXPECT_TRUE(CheckActivityWarning(company)) << "no warning, no message";

    const std::string warning = "Activity Warning For Company 'O'Neill Ltd' (Created By John Smith)\r\rPays late";
    const std::string refusal = warning + "\r\rYou Cannot Enter An Activity For This Company";
    const std::string question = warning + "\r\rAre You Sure You Want To Enter An Activity?";
    struct Case {
        bool allow, deny, confirm;
        int answer;  // to the question
        bool result;
        std::vector<std::string> shown;
    } cases[] = {
        {true, false, false, 0, true, {warning}},
        {false, true, false, 0, false, {refusal}},
        {false, false, true, 5, true, {question}},
        {false, false, true, 6, false, {question}},
        // The last flag that acts decides: refused, then asked, and Yes lets the user go on.
        {false, true, true, 5, true, {refusal, question}},
        {true, true, false, 0, false, {warning, refusal}},
    };
    for (const Case& c : cases) {
        DeleteRecords("Activity_Warning", "");
        ClearFieldList();
        AddNumField("Company_ID", company);
        AddStrField("Message_Text", "Pays late");
        AddBoolField("Allow_Entry", c.allow);
        AddBoolField("Deny_Entry", c.deny);
        AddBoolField("Confirm_Proceed", c.confirm);
        ASSERT_TRUE(InsertRecord("Activity_Warning"));  // Created_By: JSMITH
        // The expected boxes are queued in the order shown. Only the question box takes the case's
        // answer, and the others are answered with 8.
        for (const std::string& text : c.shown) ExpectMessageBox(text, text == question ? c.answer : 8);
        EXPECT_EQ(CheckActivityWarning(company), c.result) << c.allow << c.deny << c.confirm << c.answer;
        // No dialog may be left waiting once the check has returned.
        EXPECT_EQ(FormTest::PendingModals(), 0);
    }
}

TEST_F(SharedServicesTest, TheMapPageFillsThePostalCodeIntoTheCountrysTemplate)
{
    std::vector<std::string> opened;
    // Map pages are caught here instead of being opened, so the test can compare the addresses.
    NeighbourWindows.ShowWebPage = [&](const std::string& address) { opened.push_back(address); };
    ClearFieldList();
    AddStrField("Country_Name", "United Kingdom");
    AddStrField("Map_URL", "https://maps.example/?q= &z=12");
    ASSERT_TRUE(InsertRecord("Country"));
    ClearFieldList();
    AddStrField("Country_Name", "Côte d'Ivoire");
    AddStrField("Map_URL", "https://maps.example/ci/");
    ASSERT_TRUE(InsertRecord("Country"));
    ClearFieldList();
    AddStrField("Country_Name", "Atlantis");
    ASSERT_TRUE(InsertRecord("Country"));

    ShowContactMap("SW1A 1AA", "United Kingdom");
    ShowContactMap("01 BP", "Côte d'Ivoire");
    // The postal code replaces the space in the UK template. The Ivorian template has no space,
    // and the code comes out in front of the whole address.
    EXPECT_THAT(opened, testing::ElementsAre("https://maps.example/?q=SW1A 1AA&z=12", "01 BPhttps://maps.example/ci/"));

    ExpectMessageBox("Cannot Show Map Because :\r\rRecord Has No Postal Code\rRecord Has No Country", 8);
    // A blank postal code and an empty country are both listed in the one message.
    ShowContactMap(" ", "");
    ExpectMessageBox("Cannot Show Map Because :\r\rThe Country (Atlantis) Has No Map Website Set-Up", 8);
    ShowContactMap("12345", "Atlantis");
    ExpectMessageBox("Cannot Show Map Because :\r\rThe Country (Narnia) Has No Map Website Set-Up", 8);
    // A country with a row but no Map_URL and a country with no row at all get the same message.
    ShowContactMap("12345", "Narnia");
    // No page is opened for any of the refused calls.
    EXPECT_EQ(opened.size(), 2u);
    NeighbourWindows = {};
}

TEST_F(SharedServicesTest, ADropDownOffersTheValuesAlreadyUsedOnceEachInOrder)
{
    for (const char* type : {"Word", "", "pdf", "Word", "Excel"}) {
        ClearFieldList();
        AddStrField("Description", "a file");
        if (*type) AddStrField("File_Type", type);
        ASSERT_TRUE(InsertRecord("File_Attachment"));
    }
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    combo->Items()->Add("stale");
    LoadDistinctValues(*combo, "File_Attachment", "File_Type");
    // The stale item is cleared, the empty File_Type is skipped and "Word" appears once. The order
    // Excel, pdf, Word ignores letter case, because byte order would put "pdf" last.
    ASSERT_EQ(combo->Items()->Count(), 3);
    EXPECT_EQ((*combo->Items())[0], "Excel");
    EXPECT_EQ((*combo->Items())[1], "pdf");
    EXPECT_EQ((*combo->Items())[2], "Word");
}

TEST_F(SharedServicesTest, ABitmapIsTiledOverTheWholeWindow)
{
    TBitmap tile;
    tile.SetSize(3, 2);
    tile.Canvas()->Brush()->SetColor(clRed);
    // The tile is 3×2 red with a single blue pixel at (0,0).
    tile.Canvas()->FillRect(Rect(0, 0, 3, 2));
    tile.Canvas()->Brush()->SetColor(clBlue);
    tile.Canvas()->FillRect(Rect(0, 0, 1, 1));
    TBitmap empty;
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 10, 7);
    form.SetColor(clWhite);
    TBitmap* painted = &tile;
    form.OnPaint = [&](TObject*) { TileBitmap(form, *painted); };
    form.Show();
    // Blue at the top left of every tile, red elsewhere, up to the last partial tile.
    EXPECT_EQ(FormTest::PixelAt(form, 0, 0), clBlue);
    // On the 10×7 form, tiles start at x 0, 3, 6 and 9 and at y 0, 2, 4 and 6. So (9,6) is the top
    // left of the last partial tile, while (8,5) lies at offset (2,1) inside its tile and is red.
    EXPECT_EQ(FormTest::PixelAt(form, 9, 6), clBlue);
    EXPECT_EQ(FormTest::PixelAt(form, 3, 2), clBlue);
    EXPECT_EQ(FormTest::PixelAt(form, 4, 2), clRed);
    EXPECT_EQ(FormTest::PixelAt(form, 8, 5), clRed);
    painted = &empty;
    // After switching to an empty bitmap, the form's own white colour is what remains.
    EXPECT_EQ(FormTest::PixelAt(form, 0, 0), clWhite) << "an empty bitmap paints nothing";
}

TEST_F(SharedServicesTest, TheTestFolderIsNoRemovableDrive)
{
    EXPECT_FALSE(IsRemovableDrive(TestWorld::Folder()));
    // Both an existing folder and a path that does not exist must answer false.
    EXPECT_FALSE(IsRemovableDrive(TestWorld::Folder() + "missing/"));
}

}  // namespace
