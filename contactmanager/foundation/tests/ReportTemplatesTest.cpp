// The start's template installation on real folders: a program folder with shipped templates and
// an empty reports database, a data folder shared by the workgroup, and the user's writable folder
// where the workstation's reports database lands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FoundationTest.h"
#include "foundation/ReportTemplates.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "testing/TestWorld.h"
#include "win/Files.h"

namespace {

class ReportTemplatesTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        AppPath = TestWorld::Path("program/");
        setenv("DISC_PROGRAM_FOLDER", AppPath.c_str(), 1);
        DataPath = TestWorld::Path("data/");
        ForceDirectories(DataPath + "Reports");
        Ship("Reports/Reports.Ini", "[Company List]\r\ntype=company\r\nreportname=CompanyList.rtm\r\n");
        Ship("Reports/CompanyList.rtm", "<report/>");
        Ship("Reports/DIARY.RTM", "<report><detail/></report>");
        Ship("Reports/Notes.txt", "not a template");
        Ship("Report.Dat", "empty reports database, version 1");
    }

    // A shipped file, dated well before any copy made of it.
    void Ship(const std::string& name, const std::string& bytes)
    {
        TestWorld::WriteFile(AppPath + name, bytes);
        ASSERT_TRUE(FileSetDate(AppPath + name, EncodeDate(2025, 6, 1)));
    }

    static std::string Log() { return FileExists(DataPath + "Reports.Log") ? ReadFileBytes(DataPath + "Reports.Log") : ""; }

    // The log lines written since `before`, each without its date, time and line end.
    static std::vector<std::string> NewLines(const std::string& before)
    {
        std::vector<std::string> lines;
        const std::string added = Log().substr(before.size());
        const std::string stamp = "Date : 05/01/2026, Time : 09:00 - ";
        for (std::size_t start = 0; start < added.size();) {
            const std::size_t end = added.find("\r\n", start);
            std::string line = added.substr(start, end - start);
            EXPECT_EQ(line.substr(0, stamp.size()), stamp);
            lines.push_back(line.substr(stamp.size()));
            start = end == std::string::npos ? added.size() : end + 2;
        }
        return lines;
    }

    static void MakeNewer(const std::string& fileName, const std::string& than)
    {
        TDateTime age = 0;
        ASSERT_TRUE(FileAge(than, age));
        ASSERT_TRUE(FileSetDate(fileName, age + 1));
    }
};

TEST_F(ReportTemplatesTest, AFreshDataFolderGetsEveryTemplateAndTheWorkstationItsReportsDatabase)
{
    InstallReportTemplates();
    const std::string reports = " Did Not Exist In The Data Directory (" + DataPath + "Reports) It Was Created By JSMITH";
    EXPECT_EQ(NewLines(""), (std::vector<std::string>{"Report File : Reports.Ini" + reports,
                                                      "Report File : CompanyList.rtm" + reports,
                                                      "Report File : DIARY.RTM" + reports,
                                                      "Report.Mdb Did Not Exist In User JSMITH Reports Directory"}));
    EXPECT_EQ(ReadFileBytes(DataPath + "Reports\\DIARY.RTM"), "<report><detail/></report>");
    EXPECT_EQ(ReadFileBytes(DataPath + "Reports\\Reports.Ini").substr(0, 14), "[Company List]");
    EXPECT_FALSE(FileExists(DataPath + "Reports\\Notes.txt"));
    // The copy carries the time it was made, so that the next start sees it as up to date.
    TDateTime shipped = 0, copied = 0;
    ASSERT_TRUE(FileAge(AppPath + "Reports\\DIARY.RTM", shipped));
    ASSERT_TRUE(FileAge(DataPath + "Reports\\DIARY.RTM", copied));
    EXPECT_GT(copied, shipped);

    // The workstation's database and its note of the shipped file's age go to the user's folder;
    // the program folder stays as shipped.
    EXPECT_EQ(ReadFileBytes(AppPath + "Reports\\Report.Mdb"), "empty reports database, version 1");
    EXPECT_TRUE(std::filesystem::exists(TestWorld::Folder() + "user/Reports/Report.Mdb"));
    EXPECT_TRUE(std::filesystem::exists(TestWorld::Folder() + "user/Reports/Report.Dat"));
    EXPECT_FALSE(std::filesystem::exists(TestWorld::Folder() + "program/Reports/Report.Mdb"));
}

TEST_F(ReportTemplatesTest, ASecondStartWithNothingChangedWritesNothing)
{
    InstallReportTemplates();
    const std::string before = Log();
    InstallReportTemplates();
    EXPECT_EQ(Log(), before);
}

TEST_F(ReportTemplatesTest, OnlyCopiesOlderThanTheShippedFilesAreReplaced)
{
    InstallReportTemplates();
    // The data folder's company list was edited there; the diary template comes anew with the program.
    TestWorld::WriteFile(DataPath + "Reports/CompanyList.rtm", "<report><!-- edited --></report>");
    TestWorld::WriteFile(AppPath + "Reports/DIARY.RTM", "<report><header/></report>");
    MakeNewer(AppPath + "Reports/DIARY.RTM", DataPath + "Reports/DIARY.RTM");
    const std::string before = Log();
    InstallReportTemplates();
    EXPECT_EQ(NewLines(before), std::vector<std::string>{"Report File : DIARY.RTM Was Out Of Date In The Data Directory (" +
                                                         DataPath + "Reports) It Was Copied By JSMITH"});
    EXPECT_EQ(ReadFileBytes(DataPath + "Reports\\DIARY.RTM"), "<report><header/></report>");
    EXPECT_EQ(ReadFileBytes(DataPath + "Reports\\CompanyList.rtm"), "<report><!-- edited --></report>");
}

TEST_F(ReportTemplatesTest, ANewerShippedReportDatReplacesTheWorkstationsDatabase)
{
    InstallReportTemplates();
    WriteFileBytes(AppPath + "Reports\\Report.Mdb", "rows of the last printout");
    TestWorld::WriteFile(AppPath + "Report.Dat", "empty reports database, version 2");
    MakeNewer(AppPath + "Report.Dat", AppPath + "Reports/Report.Dat");
    const std::string before = Log();
    InstallReportTemplates();
    EXPECT_EQ(NewLines(before),
              std::vector<std::string>{"Report.Mdb In Report Directory Of User JSMITH Was Out Of Date So Was Replaced"});
    EXPECT_EQ(ReadFileBytes(AppPath + "Reports\\Report.Mdb"), "empty reports database, version 2");

    // A database lost since is made again from the shipped file.
    ASSERT_TRUE(DeleteFile(AppPath + "Reports\\Report.Mdb"));
    const std::string later = Log();
    InstallReportTemplates();
    EXPECT_EQ(NewLines(later), std::vector<std::string>{"Report.Mdb Did Not Exist In User JSMITH Reports Directory"});
    EXPECT_TRUE(FileExists(AppPath + "Reports\\Report.Mdb"));
}

TEST_F(ReportTemplatesTest, FilesThatCannotBeReadOrWrittenAreLoggedAndTheStartGoesOn)
{
    InstallReportTemplates();
    // The program folder no longer ships a list of its reports, whose shared copy stays.
    ASSERT_TRUE(std::filesystem::remove(AppPath + "Reports/Reports.Ini"));
    // A folder stands where the diary template's copy goes: the copy cannot be written.
    ASSERT_TRUE(DeleteFile(DataPath + "Reports\\DIARY.RTM"));
    ASSERT_TRUE(ForceDirectories(DataPath + "Reports\\DIARY.RTM"));
    const std::string before = Log();
    InstallReportTemplates();
    EXPECT_EQ(NewLines(before), (std::vector<std::string>{
                                    "Failed To Read Date Of Report File : Reports.Ini",
                                    "Report File : DIARY.RTM Did Not Exist In The Data Directory (" + DataPath +
                                        "Reports) It Was Created By JSMITH"}));
    EXPECT_TRUE(FileExists(DataPath + "Reports\\Reports.Ini"));
    EXPECT_TRUE(DirectoryExists(DataPath + "Reports\\DIARY.RTM"));
}

}  // namespace
