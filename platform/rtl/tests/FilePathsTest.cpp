// Taking Windows-form file names apart: folders, drives, names and extensions.
#include <gtest/gtest.h>

#include "rtl/SysUtils.h"

TEST(FilePaths, PartsOfAName)
{
    struct Case {
        const char* fileName;
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // "\\", "/" and a drive colon each end the folder. ExtractFilePath keeps the trailing
    // separator and ExtractFileDir drops it, except for the roots "C:\\" and "\\". The extension
    // runs from the last dot after the folder, so "a.b\\readme" has none and "archive." has "."
    // alone.
    const Case cases[] = {
        {"C:\\Marnova\\Reports\\Report.MDB", "C:\\Marnova\\Reports\\", "C:\\Marnova\\Reports", "Report.MDB", ".MDB"},
        {"C:\\Report.MDB", "C:\\", "C:\\", "Report.MDB", ".MDB"},
        {"C:Report.MDB", "C:", "C:", "Report.MDB", ".MDB"},
        {"\\Report", "\\", "\\", "Report", ""},
        {"Reports.Ini", "", "", "Reports.Ini", ".Ini"},
        {"data/notes.v2.txt", "data/", "data", "notes.v2.txt", ".txt"},
        {"Meeting Minutes\\", "Meeting Minutes\\", "Meeting Minutes", "", ""},
        {"a.b\\readme", "a.b\\", "a.b", "readme", ""},
        {"archive.", "", "", "archive.", "."},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.fileName), c.path) << c.fileName;
        EXPECT_EQ(ExtractFileDir(c.fileName), c.dir) << c.fileName;
        EXPECT_EQ(ExtractFileName(c.fileName), c.name) << c.fileName;
        EXPECT_EQ(ExtractFileExt(c.fileName), c.ext) << c.fileName;
    }
}

TEST(FilePaths, ChangeFileExt)
{
    // Only the last dot in the name is replaced, a name without one gets the extension appended,
    // and an empty extension removes the last one.
    EXPECT_EQ(ChangeFileExt("C:\\Data\\Marnova.MDB", ".ldb"), "C:\\Data\\Marnova.ldb");
    EXPECT_EQ(ChangeFileExt("Notes", ".txt"), "Notes.txt");
    EXPECT_EQ(ChangeFileExt("a.b\\Notes", ".txt"), "a.b\\Notes.txt");
    EXPECT_EQ(ChangeFileExt("x.tar.gz", ""), "x.tar");
}

TEST(FilePaths, TrailingBackslash)
{
    // A trailing "/" counts as already there, and an empty text becomes "\\"; removing from "/"
    // leaves an empty text.
    EXPECT_EQ(IncludeTrailingBackslash("C:\\Data"), "C:\\Data\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\Data\\"), "C:\\Data\\");
    EXPECT_EQ(IncludeTrailingBackslash("/home/ann/"), "/home/ann/");
    EXPECT_EQ(IncludeTrailingBackslash(""), "\\");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\Data\\"), "C:\\Data");
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\Data"), "C:\\Data");
    EXPECT_EQ(ExcludeTrailingBackslash("/"), "");
}
