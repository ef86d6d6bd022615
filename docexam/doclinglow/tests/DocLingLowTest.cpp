// The word-class library through its exported operations, as the document examiner calls them:
// short strings in and out, language code 44 and any other code answered alike.
#include "docexam/doclinglow/DocLingLow.h"

#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The words here are short: the length is kept in one byte and the bytes are copied with no
// terminator, so the word must fit in text and Text reads back exactly length bytes.
LG_ShortString Short(std::string_view text)
{
    // Zero-initialised, so every byte past the copied word is zero.
    LG_ShortString s{};
    s.length = static_cast<uint8_t>(text.size());
    std::memcpy(s.text, text.data(), text.size());
    return s;
}

// Built from length alone, because the text buffer carries no terminator.
std::string Text(const LG_ShortString& s) { return std::string(s.text, s.length); }

// Every check runs under code 44 unless a test passes another; the first argument is always 0
// here.
bool Noise(std::string_view word, int32_t language = 44)
{
    const LG_ShortString s = Short(word);
    return LG_IsNoiseWordLo(0, language, &s);
}

bool Abbreviation(std::string_view word)
{
    const LG_ShortString s = Short(word);
    return LG_PotentialAbreviationLo(44, &s);
}

bool Adjective(std::string_view word)
{
    const LG_ShortString s = Short(word);
    return LG_ProbableAdjectiveLo(44, &s);
}

// The result starts zeroed, so Text returns an empty string if LG_RootFormLo sets no length.
std::string Root(std::string_view word)
{
    const LG_ShortString s = Short(word);
    LG_ShortString root{};
    LG_RootFormLo(44, &s, 0, &root);
    return Text(root);
}

// Lower and upper case answer alike; "DON" and "T" are stop words on their own, while content
// words, digits and the empty word are not.
TEST(DocLingLow, NoiseWordsAreStopWordsInAnyCase)
{
    struct Case { const char* word; bool noise; };
    for (const Case& c : {Case{"THE", true}, Case{"the", true}, Case{"YOURSELVES", true}, Case{"A", true},
                          Case{"DON", true}, Case{"T", true}, Case{"INVOICE", false}, Case{"CANCER", false},
                          Case{"SEX", false}, Case{"2026", false}, Case{"", false}})
        EXPECT_EQ(Noise(c.word), c.noise) << c.word;
}

// Each of these codes, negative ones included, gives the same noise answers and the same "the"
// list as 44.
TEST(DocLingLow, OtherLanguageCodesAnswerAsEnglish)
{
    for (int32_t language : {0, 1, 33, 49, -1}) {
        EXPECT_TRUE(Noise("WHICH", language)) << language;
        EXPECT_FALSE(Noise("MEETING", language)) << language;
        LG_ShortString list{};
        LG_TheWordsLo(language, &list);
        EXPECT_EQ(Text(list), "the");
    }
}

// Unlike the noise words, case matters: "No" and "Mr" pass, "no" and "mr" do not; single letters
// such as "J" and "e" count as initials.
TEST(DocLingLow, AbbreviationsKeepTheirCase)
{
    struct Case { const char* word; bool abbreviation; };
    for (const Case& c : {Case{"Mr", true}, Case{"Dr", true}, Case{"Mrs", true}, Case{"etc", true},
                          Case{"Etc", true}, Case{"J", true}, Case{"e", true}, Case{"No", true},
                          Case{"no", false}, Case{"mr", false}, Case{"Smith", false}, Case{"today", false},
                          Case{"Sept", true}, Case{"", false}})
        EXPECT_EQ(Abbreviation(c.word), c.abbreviation) << c.word;
}

TEST(DocLingLow, AdjectivesByTheirEnding)
{
    struct Case { const char* word; bool adjective; };
    for (const Case& c : {Case{"COMFORTABLE", true}, Case{"CAREFUL", true}, Case{"HOPELESS", true},
                          Case{"FAMOUS", true}, Case{"ACTIVE", true}, Case{"GIVE", false}, Case{"TABLE", false},
                          Case{"INVOICE", false}})
        EXPECT_EQ(Adjective(c.word), c.adjective) << c.word;
}

// One inflection only, with no undoubling: "SHIPPING" loses -ing and stays "SHIPP". "GLASS",
// "STATUS", "RED" and "IS" come back unchanged, and "sing" comes back only upper-cased.
TEST(DocLingLow, RootFormsStripOneInflection)
{
    struct Case { const char* word; const char* root; };
    for (const Case& c : {Case{"PARTIES", "PARTY"}, Case{"BOXES", "BOX"}, Case{"ORDERS", "ORDER"},
                          Case{"GLASS", "GLASS"}, Case{"STATUS", "STATUS"}, Case{"SHIPPING", "SHIPP"},
                          Case{"ORDERED", "ORDER"}, Case{"QUICKLY", "QUICK"}, Case{"RED", "RED"},
                          Case{"IS", "IS"}, Case{"sing", "SING"}})
        EXPECT_EQ(Root(c.word), c.root) << c.word;
}

TEST(DocLingLow, FunctionWordListsAreFilled)
{
    using List = void (*)(int32_t, LG_ShortString*);
    // All six list functions share one signature, so one loop checks that each list is non-empty
    // and has no double spaces between its words.
    for (List fill : {LG_TheWordsLo, LG_AWordsLo, LG_NPintroducersLo, LG_AdjectiveIntroducersLo, LG_AndWordsLo,
                      LG_OfWordsLo}) {
        LG_ShortString list{};
        fill(44, &list);
        const std::string words = Text(list);
        EXPECT_FALSE(words.empty());
        EXPECT_EQ(words.find("  "), std::string::npos) << words;
    }
    // Only the a-list is checked word for word.
    LG_ShortString a{};
    LG_AWordsLo(44, &a);
    EXPECT_EQ(Text(a), "a an");
}

}  // namespace
