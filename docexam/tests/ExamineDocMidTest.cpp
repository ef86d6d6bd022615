// The shipped library as the mail retrieval thread uses it: loaded with dlopen, FL_ExamineDocMid
// found by name and called through DocExamMid.h with (0, 0, 44, 1, 1, text, ...), over our own
// DocLingLow beside it.
#include "docexam/DocExamMid.h"

#include <dlfcn.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Scores = std::array<int, 9>;

// Gathers every output of one call; the defaulted == compares status, all nine scores and the
// message, so one EXPECT_EQ checks a whole call.
struct Examination {
    int status = 0;
    Scores scores{};
    std::string message;
    bool operator==(const Examination&) const = default;
};

class DocExamMidLibrary : public testing::Test {
protected:
    // Loaded once for the whole suite. RTLD_NOW resolves every symbol at load time, so an
    // unresolved one fails here rather than in a test; RTLD_LOCAL keeps the library's symbols out
    // of global lookup.
    static void SetUpTestSuite()
    {
        handle = dlopen(DOCEXAMMID_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        examine = reinterpret_cast<FL_ExamineDocMidProc>(dlsym(handle, "FL_ExamineDocMid"));
        ASSERT_NE(examine, nullptr) << dlerror();
    }

    // Clearing handle after dlclose leaves no stale handle.
    static void TearDownTestSuite()
    {
        if (handle) dlclose(handle);
        handle = nullptr;
    }

    static Examination Examine(const char* text)
    {
        // 0xEE sentinels: a status or score the library fails to write shows up as 238 and breaks
        // the comparison.
        uint8_t status = 0xEE;
        std::array<uint8_t, 9> b;
        b.fill(0xEE);  // every byte must be written
        FL_ShortString message;
        // The message length gets a sentinel too, so an unwritten message does not read back as
        // empty.
        message.length = 0xEE;
        examine(0, 0, FL_LanguageEnglish, 1, FL_OptionAverageComplexity, text, &status, &b[0], &b[1], &b[2], &b[3],
                &b[4], &b[5], &b[6], &b[7], &b[8], &message);
        Examination e;
        e.status = status;
        // Bytes are widened to int so failures print as numbers rather than characters.
        for (std::size_t i = 0; i < b.size(); ++i) e.scores[i] = b[i];
        e.message.assign(message.text, message.length);
        return e;
    }

    // Static inline members are shared by every test in the suite and set up only in
    // SetUpTestSuite.
    static inline void* handle = nullptr;
    static inline FL_ExamineDocMidProc examine = nullptr;
};

TEST_F(DocExamMidLibrary, RatesOneStrongWord)
{
    // The same scores, status and message the rating test expects for "sex" over the fake word
    // classes.
    EXPECT_EQ(Examine("sex"), (Examination{FL_StatusExamined, {63, 0, 0, 0, 63, 37, 0, 0, 0}, "Ok"}));
}

TEST_F(DocExamMidLibrary, ReportsTextsWithoutWords)
{
    // A null or empty text gives the no-text status, while text with no words gives the started
    // status and a different message; the scores stay zero either way.
    EXPECT_EQ(Examine(""), (Examination{FL_StatusNoText, {}, "No content to analyse."}));
    EXPECT_EQ(Examine(nullptr), (Examination{FL_StatusNoText, {}, "No content to analyse."}));
    EXPECT_EQ(Examine("... !!! ?? ,,"), (Examination{FL_StatusStarted, {}, "No words found to analyse"}));
}

// Every score output and the message may be null and are skipped; the second call passes a null
// status as well and only has to return.
TEST_F(DocExamMidLibrary, SkipsNullOutParameters)
{
    uint8_t status = 0;
    examine(0, 0, 44, 1, 1, "sex", &status, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    EXPECT_EQ(status, FL_StatusExamined);
    examine(0, 0, 44, 1, 1, "sex", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
}

// Each accented letter and the dash are two or three bytes in UTF-8 and one byte in Windows-1252.
TEST_F(DocExamMidLibrary, ReadsUtf8AsItsWindows1252Form)
{
    // Bytes above 127 are never word characters, so each accented letter splits its word in both
    // encodings alike, and the scores, status and message are the same.
    const Examination utf8 = Examine("Le caf\xC3\xA9 est ferm\xC3\xA9. Na\xC3\xAFve sex \xE2\x80\x94 fin.");
    const Examination windows1252 = Examine("Le caf\xE9 est ferm\xE9. Na\xEFve sex \x97 fin.");
    EXPECT_EQ(utf8, windows1252);
    EXPECT_EQ(utf8.status, FL_StatusExamined);
    EXPECT_EQ(utf8.scores[0], 63);
}

// Expected results are taken one call at a time first, then four threads each make 50 rounds over
// all three texts, 600 calls in all.
TEST_F(DocExamMidLibrary, IsReentrant)
{
    const std::vector<std::string> texts = {
        "sex",
        "Dear Mr. Smith,\r\n\r\nThank you for your order. We will ship the goods on Monday.\r\n",
        "<html><body><p>A joke &amp; a pun, funny!</p><script>x = 1 < 2;</script><p>More</p></body></html>",
    };
    std::vector<Examination> expected;
    for (const std::string& text : texts) expected.push_back(Examine(text.c_str()));

    std::vector<std::thread> threads;
    std::array<int, 4> mismatches{};
    // Each thread counts into its own element of mismatches, so no two threads write the same
    // counter.
    for (int& failures : mismatches)
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                for (std::size_t i = 0; i < texts.size(); ++i)
                    if (!(Examine(texts[i].c_str()) == expected[i])) ++failures;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, (std::array<int, 4>{}));
}

}  // namespace
