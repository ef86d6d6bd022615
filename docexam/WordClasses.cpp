// Short-string plumbing for the calls into the word-class library (WordClasses.h).
#include "docexam/WordClasses.h"

#include <algorithm>
#include <cstring>

namespace DocExam {

// Copies at most sizeof s.text (255) bytes and records that count as the length, so a
// 300-character word crosses the boundary as its first 255 characters.
LG_ShortString ToShortString(std::string_view text)
{
    LG_ShortString s;
    const std::size_t length = std::min<std::size_t>(text.size(), sizeof s.text);
    std::memcpy(s.text, text.data(), length);
    s.length = static_cast<uint8_t>(length);
    return s;
}

std::string WordClasses::List(ListEntry entry, int32_t languageCode) const
{
    // Zero-initialised, so an entry that fills nothing leaves length 0 and the returned list is
    // empty.
    LG_ShortString list{};
    entry(languageCode, &list);
    return std::string(ShortStringText(list));
}

void WordClasses::RootForm(int32_t languageCode, std::string_view word, std::string& root) const
{
    const LG_ShortString in = ToShortString(word);
    LG_ShortString out;
    // Set before the call so that a root the library does not write reads back as the empty
    // string.
    out.length = 0;
    LG_RootFormLo(languageCode, &in, 0, &out);
    root.assign(ShortStringText(out));
}

bool WordClasses::PotentialAbbreviation(int32_t languageCode, std::string_view word) const
{
    const LG_ShortString in = ToShortString(word);
    return LG_PotentialAbreviationLo(languageCode, &in);
}

bool WordClasses::ProbableAdjective(int32_t languageCode, std::string_view word) const
{
    const LG_ShortString in = ToShortString(word);
    return LG_ProbableAdjectiveLo(languageCode, &in);
}

bool WordClasses::IsNoiseWord(int32_t noiseMode, int32_t languageCode, std::string_view word) const
{
    const LG_ShortString in = ToShortString(word);
    return LG_IsNoiseWordLo(noiseMode, languageCode, &in);
}

}  // namespace DocExam
