// The exported operations of the word-class library: each unpacks its short strings, asks the
// English word data (EnglishWords.h) and packs the answer. Every language code is answered as
// English (44). Nothing here keeps state, so the operations may be called from any thread.
#include "DocLingLow.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "EnglishWords.h"

namespace {

std::string_view Text(const LG_ShortString* s)
{
    return s ? std::string_view(s->text, s->length) : std::string_view();
}

void Fill(LG_ShortString* out, std::string_view text)
{
    if (!out) return;
    const std::size_t length = std::min<std::size_t>(text.size(), sizeof out->text);
    std::memcpy(out->text, text.data(), length);
    out->length = static_cast<uint8_t>(length);
}

}  // namespace

extern "C" {

void LG_TheWordsLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::TheWords()); }
void LG_AWordsLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::AWords()); }
void LG_NPintroducersLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::NounPhraseIntroducers()); }
void LG_AdjectiveIntroducersLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::AdjectiveIntroducers()); }
void LG_AndWordsLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::AndWords()); }
void LG_OfWordsLo(int32_t, LG_ShortString* list) { Fill(list, EnglishWords::OfWords()); }

void LG_RootFormLo(int32_t, const LG_ShortString* word, int32_t, LG_ShortString* root)
{
    Fill(root, EnglishWords::RootForm(Text(word)));
}

bool LG_PotentialAbreviationLo(int32_t, const LG_ShortString* word)
{
    return EnglishWords::IsPotentialAbbreviation(Text(word));
}

bool LG_ProbableAdjectiveLo(int32_t, const LG_ShortString* word)
{
    return EnglishWords::IsProbableAdjective(Text(word));
}

bool LG_IsNoiseWordLo(int32_t, int32_t, const LG_ShortString* word)
{
    return EnglishWords::IsNoiseWord(Text(word));
}

}  // extern "C"
