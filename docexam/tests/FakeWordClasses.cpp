// The tests' word classes (FakeWordClasses.h).
#include "FakeWordClasses.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace DocExam {

namespace {

// No terminator is written and the length is one byte; every list here is a few bytes long.
void Fill(LG_ShortString* out, std::string_view text)
{
    std::memcpy(out->text, text.data(), text.size());
    out->length = static_cast<uint8_t>(text.size());
}

// Exact byte comparison, so case matters: the noise words match only upper case, the abbreviations
// only as written.
bool OneOf(const LG_ShortString* word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, ShortStringText(*word)) != words.end();
}

void The(int32_t, LG_ShortString* list) { Fill(list, "the"); }
void A(int32_t, LG_ShortString* list) { Fill(list, "a an"); }
void NounPhrase(int32_t, LG_ShortString* list) { Fill(list, "this"); }
void Adjective(int32_t, LG_ShortString* list) { Fill(list, "very"); }
void And(int32_t, LG_ShortString* list) { Fill(list, "and"); }
void Of(int32_t, LG_ShortString* list) { Fill(list, "of"); }

// The whole short string, length and bytes, is copied as the root.
void Root(int32_t, const LG_ShortString* word, int32_t, LG_ShortString* root) { *root = *word; }

bool Abbreviation(int32_t, const LG_ShortString* word) { return OneOf(word, {"Mr", "Mrs", "Dr", "etc"}); }

// Only an upper-case "FUL" ending counts.
bool ProbableAdjective(int32_t, const LG_ShortString* word) { return ShortStringText(*word).ends_with("FUL"); }

bool Noise(int32_t, int32_t, const LG_ShortString* word)
{
    return OneOf(word, {"A",  "AN", "AND", "ARE", "AS", "AT",   "BE",   "BY",   "FOR", "I",    "IN",  "IS",   "IT",
                        "OF", "ON", "OR",  "OUR", "THAT", "THE", "THIS", "TO", "WE",  "WILL", "WITH", "YOU", "YOUR"});
}

// Aggregate initialisation is positional, so these functions must stay in the order of the
// WordClasses fields.
constexpr WordClasses fake{The, A, NounPhrase, Adjective, And, Of, Root, Abbreviation, ProbableAdjective, Noise};

}  // namespace

// Returns a reference to a namespace-scope constexpr object, which stays valid for the whole run.
const WordClasses& FakeWordClasses() { return fake; }

}  // namespace DocExam
