// TIniFile: order, case, quotes, line ends and writes that keep the rest of the file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/TestWorld.h"
#include "win/IniFile.h"

namespace {

// Copies the list into a vector so that EXPECT_EQ can compare it and print it.
std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

// A report index as the installation ships it, with CR LF line ends.
class ReportIndex : public testing::Test {
protected:
    void SetUp() override
    {
        // The file contains a comment, a second section "[company listing]" that differs from the
        // first only in case, a line with spaces around "=" and after the value, a quoted value,
        // and a section with no blank line before it.
        TestWorld::WriteFile(file, "; Marnova reports\r\n"
                                   "[Company Listing]\r\n"
                                   "type=COMPANY\r\n"
                                   "reportname=Company Listing.rtm\r\n"
                                   "\r\n"
                                   "[Diary Week]\r\n"
                                   "Type = diary \r\n"
                                   "ReportName=\"Diary Week.rtm\"\r\n"
                                   "\r\n"
                                   "[company listing]\r\n"
                                   "type=ignored\r\n"
                                   "[No Type]\r\n"
                                   "reportname=Plain.rtm\r\n");
    }

    const std::string file = TestWorld::Path("Data/Reports/Reports.Ini");
    // Members are built before SetUp writes the file, so the tests rely on TIniFile reading the
    // file after it is constructed. The name is given in Windows form, in another case.
    TIniFile ini{TestWorld::Folder() + "Data\\Reports\\reports.ini"};
};

}  // namespace

TEST_F(ReportIndex, SectionsAndNamesComeInFileOrderWithoutCase)
{
    TStringList list;
    ini.ReadSections(list);
    // The second "company listing" section is not listed, because section names that differ only
    // in case count as one.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Company Listing", "Diary Week", "No Type"}));
    ini.ReadSection("DIARY WEEK", list);
    // Key names come back as written in the file, and the section is found in upper case.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Type", "ReportName"}));

    EXPECT_EQ(ini.ReadString("company listing", "TYPE", ""), "COMPANY");  // the first section counts
    EXPECT_EQ(ini.ReadString("Diary Week", "type", ""), "diary");         // blanks trimmed
    EXPECT_EQ(ini.ReadString("Diary Week", "reportname", ""), "Diary Week.rtm");  // quotes dropped
    // The "No Type" section exists but has no type key, so the default comes back.
    EXPECT_EQ(ini.ReadString("No Type", "type", "none"), "none");
    EXPECT_EQ(ini.ReadString("Missing", "type", "none"), "none");
    EXPECT_TRUE(ini.SectionExists("no type"));
    EXPECT_TRUE(ini.ValueExists("no type", "REPORTNAME"));
    EXPECT_FALSE(ini.ValueExists("no type", "type"));
}

TEST_F(ReportIndex, WritesKeepTheRestOfTheFileAndItsLineEnds)
{
    // The key is given in upper case, but the line keeps "type" as the file wrote it.
    ini.WriteString("Company Listing", "TYPE", "compcont");  // the name keeps its written case
    // A new key goes after the last key of its section, before the blank line. A new section goes
    // at the end of the file.
    ini.WriteString("Company Listing", "Title", "Companies");
    ini.WriteString("New Report", "type", "activity");
    EXPECT_EQ(TestWorld::ReadFile(file), "; Marnova reports\r\n"
                              "[Company Listing]\r\n"
                              "type=compcont\r\n"
                              "reportname=Company Listing.rtm\r\n"
                              "Title=Companies\r\n"
                              "\r\n"
                              "[Diary Week]\r\n"
                              "Type = diary \r\n"
                              "ReportName=\"Diary Week.rtm\"\r\n"
                              "\r\n"
                              "[company listing]\r\n"
                              "type=ignored\r\n"
                              "[No Type]\r\n"
                              "reportname=Plain.rtm\r\n"
                              "[New Report]\r\n"
                              "type=activity\r\n");

    // DeleteKey finds the section and the key without case.
    ini.DeleteKey("company listing", "title");
    ini.EraseSection("Diary Week");
    TStringList list;
    ini.ReadSections(list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Company Listing", "No Type", "New Report"}));
    EXPECT_EQ(TestWorld::ReadFile(file).find("Title"), std::string::npos);

    // A value with a line break is refused with EIniFileException, and the old value stays.
    EXPECT_THROW(ini.WriteString("Company Listing", "type", "a\r\n[Injected]"), EIniFileException);
    EXPECT_EQ(ini.ReadString("Company Listing", "type", ""), "compcont");
}

TEST(IniFile, LfFilesStayLfAndNewFilesGetCrLf)
{
    const std::string unixFile = TestWorld::Path("unix.ini");
    TestWorld::WriteFile(unixFile, "[A]\nx=1\n");
    TIniFile(unixFile).WriteString("A", "y", "2");
    // Lines added to a file with LF ends get LF too.
    EXPECT_EQ(TestWorld::ReadFile(unixFile), "[A]\nx=1\ny=2\n");

    const std::string newFile = TestWorld::Path("new.ini");
    TIniFile fresh(newFile);
    // Reading a file that does not exist gives the default.
    EXPECT_EQ(fresh.ReadString("A", "x", "default"), "default");
    fresh.WriteString("A", "x", "1");
    // The first write makes the file with CR LF line ends.
    EXPECT_EQ(TestWorld::ReadFile(newFile), "[A]\r\nx=1\r\n");
    // A missing folder shows up only at the write, as EIniFileException.
    EXPECT_THROW(TIniFile(TestWorld::Folder() + "No Folder\\x.ini").WriteString("A", "x", "1"), EIniFileException);
}
