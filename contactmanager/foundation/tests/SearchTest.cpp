// The text and file searches: their result convention, the edge cases the callers meet, letter
// case beyond ASCII, and the Horspool scan held against a plain search on random texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "foundation/FileSearch.h"
#include "foundation/TextSearch.h"
#include "testing/TestWorld.h"
#include "rtl/SysUtils.h"

namespace {

// What the searches must answer: the first match whose last byte lies at offset n or later (at
// m - 1 at least), as its offset + 2; -1 when there is none. Letter case by the run time's own
// lower-casing of both texts, for matches of the pattern's own length in bytes.
int PlainSearch(const std::string& text, const std::string& pattern, int n, bool caseSensitive)
{
    const int m = static_cast<int>(pattern.size());
    if (m == 0) return -1;
    const int firstStart = std::max(n, m - 1) - (m - 1);
    for (int j = firstStart; j + m <= static_cast<int>(text.size()); ++j) {
        const std::string window = text.substr(j, m);
        if (caseSensitive ? window == pattern : AnsiSameText(window, pattern)) return j + 2;
    }
    return -1;
}

struct Case {
    const char* text;
    const char* pattern;
    int from;  // -1: Find
    int result;
};

TEST(TextSearchTest, AnswersAsTheCallersCountIt)
{
    const Case cases[] = {
        {"<body>", "<BODY", -1, 2},               // found without regard to case, at offset 0 + 2
        {"<body>", ">", 2, 7},                    // the ">" at offset 5: the 1-based position after it
        {"<html><BODY bgcolor=white>", "<body", -1, 8},
        {"abcabc", "c", -1, 4},                   // one byte: its first occurrence
        {"abcabc", "c", 4, 7},                    // FindFrom(result) looks further
        {"abc", "abc", -1, 2},                    // a pattern as long as the text is the whole text
        {"abc", "ABC", -1, 2},
        {"abc", "abcd", -1, -1},                  // longer than the text
        {"abc", "xbc", -1, -1},
        {"abc", "", -1, -1},                      // empty pattern
        {"aaaa", "aa", 1, 2},                     // n below m - 1 means from the start
        {"aaaa", "aa", 2, 3},
        {"aaaa", "aa", 3, 4},
        {"aaaa", "aa", 4, -1},                    // the end and beyond find nothing
        {"aaaa", "aa", 1000, -1},
        {"xxAbAbAb", "abab", -1, 4},
        {"mississippi", "ISSIP", -1, 6},
        {"mississippi", "issi", 4, 3},            // overlapping matches: the one that ends at 4
        {"mississippi", "issi", 5, 6},
    };
    TTextSearch search(nullptr);
    for (const Case& c : cases) {
        const std::string text = c.text;
        search.SetText(text);
        search.SetPattern(c.pattern);
        EXPECT_EQ(c.from < 0 ? search.Find() : search.FindFrom(c.from), c.result)
            << '"' << c.pattern << "\" in \"" << c.text << "\" from " << c.from;
    }
}

TEST(TextSearchTest, WithoutTextNothingIsFound)
{
    TTextSearch search(nullptr);
    search.SetPattern("a");
    EXPECT_EQ(search.Find(), -1);
    const std::string empty;
    search.SetText(empty);
    EXPECT_EQ(search.Find(), -1);
    EXPECT_EQ(search.FindFrom(0), -1);
}

TEST(TextSearchTest, IgnoresTheCaseOfLettersBeyondAscii)
{
    struct Letters {
        const char* text;
        const char* pattern;
        int result;
    } cases[] = {
        {"Herr Müller schreibt", "MÜLLER", 7},
        {"Herr MÜLLER schreibt", "müller", 7},
        {"un été chaud", "ÉTÉ", 5},
        {"ΚΑΛΗΜΕΡΑ κόσμε", "καλημερα", 2},
        {"Ÿvonne", "ÿvonne", 2},                  // one letter whose two cases begin with other bytes
        {"Ê", "Ú", -1},                           // C3 8A and C3 9A: other letters, not other cases
        {"Grüße", "GRÜSSE", -1},                  // lengths differ: not a match of this search
        {"«naïve» text", "NAÏVE", 4},
        {"naïve", "NAIVE", -1},
    };
    TTextSearch search(nullptr);
    for (const Letters& c : cases) {
        const std::string text = c.text;
        search.SetText(text);
        search.SetPattern(c.pattern);
        EXPECT_EQ(search.Find(), c.result) << c.pattern << " in " << c.text;
    }
}

TEST(TextSearchTest, CaseSensitiveComparesBytesAndRebuildsItsTable)
{
    const std::string text = "Mail mail MAIL";
    TTextSearch search(nullptr);
    search.SetText(text);
    search.SetPattern("MAIL");
    EXPECT_EQ(search.Find(), 2);
    search.SetCaseSensitive(true);
    EXPECT_EQ(search.Find(), 12);
    search.SetPattern("mail");
    EXPECT_EQ(search.Find(), 7);
    search.SetCaseSensitive(false);
    EXPECT_EQ(search.FindFrom(5), 7);
}

// Small alphabets give many partial and overlapping matches, so every branch of the scan runs.
TEST(TextSearchTest, AgreesWithAPlainSearchOnRandomTexts)
{
    std::mt19937 random(20260105);
    const std::string alphabets[] = {"ab", "aAbB", "abcdefghij", "xyzXYZ.<>", "a\xC3\xA9\xC3\x89"};
    TTextSearch search(nullptr);
    for (int round = 0; round < 4000; ++round) {
        const std::string& alphabet = alphabets[round % std::size(alphabets)];
        auto pick = [&](int length) {
            std::string s;
            for (int i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
            return s;
        };
        const std::string text = pick(static_cast<int>(random() % 60));
        std::string pattern = pick(1 + static_cast<int>(random() % 6));
        if (!text.empty() && random() % 3 == 0) {
            const std::size_t start = random() % text.size();
            pattern = text.substr(start, 1 + random() % 6);
        }
        const bool caseSensitive = random() % 4 == 0;
        // The last alphabet is made of the bytes of "é" and "É", picked one by one: whole
        // letters, cut ones and stray bytes, which both searches take as they are.
        const int n = static_cast<int>(random() % 70) - 5;

        search.SetCaseSensitive(caseSensitive);
        search.SetText(text);
        search.SetPattern(pattern);
        const int expected = PlainSearch(text, pattern, n, caseSensitive);
        ASSERT_EQ(search.FindFrom(n), expected)
            << "pattern \"" << pattern << "\" text \"" << text << "\" n " << n << " case " << caseSensitive;
        ASSERT_EQ(search.Find(), PlainSearch(text, pattern, 0, caseSensitive));
    }
}

class FileSearchTest : public testing::Test {};

TEST_F(FileSearchTest, SearchesAFileLargerThanAPage)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    std::string bytes(3 * page + 123, 'x');
    bytes.replace(page - 2, 5, "<Body");             // across the first page boundary
    bytes.replace(bytes.size() - 3, 3, "END");       // the very last bytes of the file
    const std::string path = TestWorld::Path("Email/message.mvm");
    TestWorld::WriteFile(path, bytes);

    TFileSearch search(nullptr);
    search.SetFilename(path);
    EXPECT_EQ(search.Filename(), path);
    search.SetPattern("<BODY");
    EXPECT_EQ(search.Find(), static_cast<int>(page) - 2 + 2);
    search.SetPattern("end");
    EXPECT_EQ(search.Find(), static_cast<int>(bytes.size()) - 3 + 2);
    search.SetPattern("ENDX");
    EXPECT_EQ(search.Find(), -1);
}

TEST_F(FileSearchTest, FileWithoutBytesGivesNoBuffer)
{
    const std::string empty = TestWorld::Path("empty.txt");
    TestWorld::WriteFile(empty, "");
    const std::string locked = TestWorld::Path("locked.txt");
    TestWorld::WriteFile(locked, "secret words");
    ::chmod(locked.c_str(), 0);
    const bool canOpenLocked = ::access(locked.c_str(), R_OK) == 0;  // root reads it all the same
    const std::string missing = TestWorld::Path("missing.txt");
    const std::string folder = TestWorld::Path("folder/");

    const std::string good = TestWorld::Path("good.txt");
    TestWorld::WriteFile(good, "secret words");
    TFileSearch search(nullptr);
    search.SetPattern("secret");
    for (const std::string& name : {empty, missing, folder, std::string(), canOpenLocked ? empty : locked}) {
        search.SetFilename(good);
        ASSERT_EQ(search.Find(), 2);
        search.SetFilename(name);
        EXPECT_EQ(search.Filename(), "") << name;
        EXPECT_EQ(search.Find(), -1) << name;
        EXPECT_EQ(search.FindFrom(3), -1) << name;
    }
}

TEST_F(FileSearchTest, FindsFilesByTheirWindowsName)
{
    TestWorld::WriteFile(TestWorld::Path("Data/Email/Msg0001.mvm"), "Subject: Hello");
    TFileSearch search(nullptr);
    search.SetFilename(TestWorld::Folder() + "data\\EMAIL\\msg0001.MVM");
    search.SetPattern("hello");
    EXPECT_EQ(search.Find(), 11);
}

}  // namespace
