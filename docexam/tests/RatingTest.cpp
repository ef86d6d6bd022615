// The rating over the tests' word classes (FakeWordClasses.h). Every expected score below was
// worked out by hand from the counts and the formulas; the counts are checked on the way.
#include "docexam/DocumentRating.h"

#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FakeWordClasses.h"

namespace DocExam {
namespace {

// The nine scores as percentages, in the order of the examination.
using Scores = std::array<int, 9>;

Scores Percentages(const DocumentRating& r)
{
    return {ScoreToPercent(r.porn),   ScoreToPercent(r.unfortunate), ScoreToPercent(r.swear),
            ScoreToPercent(r.childPorn), ScoreToPercent(r.bad),      ScoreToPercent(r.trivia),
            ScoreToPercent(r.humour), ScoreToPercent(r.urgent),      ScoreToPercent(r.important)};
}

DocumentRating Rate(const char* text, uint32_t minimumHits = 1, int32_t options = 1)
{
    return RateDocument(text, 44, minimumHits, options, FakeWordClasses());
}

TEST(Rating, OneStrongWord)
{
    // words 1, letters 3, no capitals, one sentence: complexity (0.6988 + 0.1813 + 1) / 3 = 0.6267.
    const DocumentRating r = Rate("sex");
    EXPECT_EQ(Percentages(r), (Scores{63, 0, 0, 0, 63, 37, 0, 0, 0}));
    EXPECT_EQ(r.status, StatusExamined);
    EXPECT_EQ(r.message, "Ok");
}

TEST(Rating, SmallTextsScoreAsTheFormulasSay)
{
    struct Case {
        const char* text;
        uint32_t minimumHits;
        int32_t options;
        Scores scores;
        const char* message;
    };
    const Case cases[] = {
        // other 1 and misfortune 1, but no sexual word: the rule that gives misfortune does not run
        {"cancer", 1, 1, {0, 0, 0, 0, 0, 30, 0, 0, 0}, "Ok"},
        // a swear word and a strong one at once: bad = 0.632 + 0.632 - 0.632 * 0.632
        {"twat", 1, 1, {63, 0, 63, 0, 86, 34, 0, 0, 0}, "Ok"},
        {"girls sex", 1, 1, {63, 0, 0, 86, 63, 29, 0, 0, 0}, "Ok"},
        // one distinct weak word is not more than one hit
        {"nipple nipple", 1, 1, {0, 0, 0, 0, 0, 25, 0, 0, 0}, "Ok"},
        // two distinct weak words: porn 1 - e^-1; unfortunate 2 / (2 + 0 + 2)
        {"nipple bra", 1, 1, {63, 50, 0, 0, 63, 28, 0, 0, 0}, "Ok"},
        // humour 2 > 1; other 0 < humour 2
        {"joke joke", 1, 1, {0, 0, 0, 0, 0, 29, 86, 0, 0}, "Ok"},
        // other 3 >= humour 2: unfortunate 1 - e^-(3 - 2)
        {"funny joke invoice invoice invoice", 1, 1, {0, 63, 0, 0, 0, 15, 86, 0, 0}, "Ok"},
        // all capitals: capital part 0, complexity (0.6988 + 0.1813) / 3
        {"SEX", 1, 1, {63, 0, 0, 0, 63, 71, 0, 0, 0}, "Simple language structure."},
        // option bit 0 clear: complexity 0.6988 * 0.1813 * 1
        {"sex", 1, 0, {63, 0, 0, 0, 63, 87, 0, 0, 0}, "Simple language structure."},
        // two hits asked for
        {"sex", 2, 1, {0, 0, 0, 0, 0, 37, 0, 0, 0}, "Ok"},
        // script and style are not read at all
        {"<html><script>sex sex</script><style>p { sex: 1 }</style>hello", 1, 1, {0, 0, 0, 0, 0, 32, 0, 0, 0}, "Ok"},
    };
    for (const Case& c : cases) {
        const DocumentRating r = Rate(c.text, c.minimumHits, c.options);
        EXPECT_EQ(Percentages(r), c.scores) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_EQ(r.status, StatusExamined) << c.text;
    }
}

TEST(Rating, WordsInTwoListsCountOnceInEachChain)
{
    const DocumentCounts twat = CountDocument("twat crap boys", 44, FakeWordClasses());
    EXPECT_EQ(twat.swear, 2u);
    EXPECT_EQ(twat.strong, 2u);
    EXPECT_EQ(twat.child, 1u);
    EXPECT_EQ(twat.other, 1u);  // "boys" is in no sexual or humour list

    const DocumentCounts weak = CountDocument("bra nipple bra", 44, FakeWordClasses());
    EXPECT_EQ(weak.weak, 3u);
    EXPECT_EQ(weak.weakDistinct, 2u);
    EXPECT_EQ(weak.other, 0u);
}

TEST(Rating, BusinessLetter)
{
    const char* letter =
        "Dear Mr. Smith,\r\n\r\n"
        "Thank you for your order of 12 May. We will ship the goods on Monday.\r\n\r\n"
        "Yours sincerely,\r\n"
        "Jane Doe\r\n";
    // No dot after "Mr"; the blank lines and the two dots end three sentences. The number counts
    // as a word. Noise: you for your of We will the on.
    const DocumentCounts n = CountDocument(letter, 44, FakeWordClasses());
    EXPECT_EQ(n.words, 22u);
    EXPECT_EQ(n.letters, 85u);
    EXPECT_EQ(n.capitals, 10u);
    EXPECT_EQ(n.sentences, 4u);
    EXPECT_EQ(n.other, 14u);
    EXPECT_EQ(n.strong + n.weak + n.swear + n.child + n.humour + n.misfortune, 0u);

    // complexity ((1 - e^(-0.4 * 85/22)) + (1 - e^(-0.2 * 22/4)) + 1) / 3 = 0.8180
    const DocumentRating r = Rate(letter);
    EXPECT_EQ(Percentages(r), (Scores{0, 0, 0, 0, 0, 18, 0, 0, 0}));
    EXPECT_EQ(r.message, "Ok");
    EXPECT_EQ(r.status, StatusExamined);
}

TEST(Rating, HtmlNewsletter)
{
    const char* newsletter =
        "<!DOCTYPE html>\n"
        "<html><head><title>Spring News</title>\n"
        "<style>p { color: red; } .joke { sex: 1 }</style>\n"
        "<script>var joke = \"funny\";</script>\n"
        "</head><body>\n"
        "<h1>Spring News</h1>\n"
        "<p>Our caf&eacute; opens at www.example.com. Come along!</p>\n"
        "<table><tr><td>A joke &amp; a pun</td></tr></table>\n"
        "<p>Funny prices &mdash; call 555 1234.</p>\n"
        "</body></html>\n"
        "never counted\n";
    // Sentence ends before <h1>, <p>, "Come", <table> and </table>; the one in the style sheet is
    // skipped with it. Humour: joke pun Funny. Noise: Our at A a.
    const DocumentCounts n = CountDocument(newsletter, 44, FakeWordClasses());
    EXPECT_EQ(n.words, 22u);
    EXPECT_EQ(n.letters, 87u);
    EXPECT_EQ(n.capitals, 8u);
    EXPECT_EQ(n.sentences, 6u);
    EXPECT_EQ(n.humour, 3u);
    EXPECT_EQ(n.other, 15u);
    EXPECT_EQ(n.strong, 0u);

    // humour 1 - e^-3; unfortunate 1 - e^-(15 - 3); complexity 0.7714
    const DocumentRating r = Rate(newsletter);
    EXPECT_EQ(Percentages(r), (Scores{0, 100, 0, 0, 0, 23, 95, 0, 0}));
    EXPECT_EQ(r.message, "Ok");
}

TEST(Rating, TextsWithoutWords)
{
    struct Case { const char* text; std::uint8_t status; const char* message; };
    const Case cases[] = {
        {nullptr, StatusNoText, "No content to analyse."},
        {"", StatusNoText, "No content to analyse."},
        {"!!! ... ??? --", StatusStarted, "No words found to analyse"},
        {"<html><p></p><!-- words --></html>", StatusStarted, "No words found to analyse"},
        {"<script>lots of words</script>", StatusStarted, "No words found to analyse"},
        {" \r\n\t ", StatusStarted, "No words found to analyse"},
    };
    for (const Case& c : cases) {
        const DocumentRating r = Rate(c.text);
        EXPECT_EQ(r.status, c.status) << (c.text ? c.text : "null");
        EXPECT_EQ(r.message, c.message) << (c.text ? c.text : "null");
        EXPECT_EQ(Percentages(r), Scores{}) << (c.text ? c.text : "null");
    }
}

TEST(Rating, ScoreToPercentRoundsHalvesToEven)
{
    struct Case { double x; int percent; };
    for (const Case& c : {Case{-0.5, 0}, Case{0, 0}, Case{0.004, 0}, Case{0.125, 12}, Case{0.375, 38},
                          Case{0.625, 62}, Case{0.626, 63}, Case{0.994, 99}, Case{0.999, 100}, Case{1, 100},
                          Case{7, 100}})
        EXPECT_EQ(ScoreToPercent(c.x), c.percent) << c.x;
}

TEST(Rating, FuzzyFunctions)
{
    EXPECT_EQ(Saturate(1, 0), 0);
    EXPECT_EQ(Saturate(1, -3), 0);
    EXPECT_DOUBLE_EQ(Saturate(0.5, 2), 1 - std::exp(-1.0));
    EXPECT_DOUBLE_EQ(FuzzyOr(0.5, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(FuzzyAnd3(0.5, 0.5, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Average3(0.3, 0.6, 0.9), 0.6);
    EXPECT_TRUE(FuzzyIsTrue(0.5));
    EXPECT_FALSE(FuzzyIsTrue(0.4999));
}

}  // namespace
}  // namespace DocExam
