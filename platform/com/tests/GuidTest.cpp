// The string form of GUIDs.
#include <gtest/gtest.h>

#include "com/ComApi.h"
#include "com/Guid.h"

namespace {

// A sample class id, used only as test data.
constexpr CLSID BitmapImporter = MakeGuid("{1E18CBAE-9735-11D5-8FA3-004005712A88}");

}  // namespace

TEST(Guid, TheStringFormReadsInEitherCaseAndWritesUpperCase)
{
    EXPECT_EQ(BitmapImporter.Data1, 0x1E18CBAEu);
    EXPECT_EQ(BitmapImporter.Data2, 0x9735);
    EXPECT_EQ(BitmapImporter.Data3, 0x11D5);
    // Data4 takes the last two groups byte by byte, from 0x8F through 0x88.
    EXPECT_EQ(BitmapImporter.Data4[0], 0x8F);
    EXPECT_EQ(BitmapImporter.Data4[7], 0x88);
    EXPECT_EQ(GuidString(BitmapImporter), "{1E18CBAE-9735-11D5-8FA3-004005712A88}");

    GUID read{};
    EXPECT_TRUE(GuidFromString("{1e18cbae-9735-11d5-8fa3-004005712a88}", read));
    EXPECT_EQ(read, BitmapImporter);

    OLECHAR wide[39];
    // The size counts the terminating null: 38 characters plus 1 is 39. A buffer of 38 is too
    // short and gives 0.
    EXPECT_EQ(StringFromGUID2(BitmapImporter, wide, 39), 39);
    EXPECT_EQ(std::u16string(wide), u"{1E18CBAE-9735-11D5-8FA3-004005712A88}");
    EXPECT_EQ(StringFromGUID2(BitmapImporter, wide, 38), 0);
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromString(wide, &clsid), S_OK);
    EXPECT_EQ(clsid, BitmapImporter);

    LPOLESTR made = nullptr;
    ASSERT_EQ(StringFromCLSID(BitmapImporter, &made), S_OK);
    EXPECT_EQ(std::u16string(made), u"{1E18CBAE-9735-11D5-8FA3-004005712A88}");
    CoTaskMemFree(made);
}

TEST(Guid, MalformedStringsAreRefused)
{
    for (const char* text : {
             "1E18CBAE-9735-11D5-8FA3-004005712A88",     // no braces
             "{1E18CBAE-9735-11D5-8FA3-004005712A8}",    // a digit short
             "{1E18CBAE-9735-11D5-8FA3-004005712A888}",  // one too many
             "{1E18CBAE-9735-11D5-8FA3004005712A88-}",   // a dash out of place
             "{1E18CBAG-9735-11D5-8FA3-004005712A88}",   // not hexadecimal
             "",
         }) {
        GUID guid{};
        EXPECT_FALSE(GuidFromString(text, guid)) << text;
    }
    // The output starts non-null to show that a failed parse resets it to GUID_NULL.
    CLSID clsid = BitmapImporter;
    EXPECT_EQ(CLSIDFromString(u"Brenmoor.BitmapImporter", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsid, GUID_NULL);
    IID iid{};
    // An empty brace pair is refused for an interface id with E_INVALIDARG.
    EXPECT_EQ(IIDFromString(u"{}", &iid), E_INVALIDARG);
}
