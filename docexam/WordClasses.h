// The operations the tokeniser and the rating ask of the word-class library DocLingLow, as a table
// of entry points: the library's own in the shipped build (ExamineDocMid.cpp), a fake in the tests,
// so that a test's results do not hang on the taste of the library's word lists. The member
// functions carry words across as short strings and cut them at 255 characters, as the library's
// callers always have.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "docexam/doclinglow/DocLingLow.h"

namespace DocExam {

struct WordClasses {
    using ListEntry = void (*)(int32_t languageCode, LG_ShortString* list);

    ListEntry LG_TheWordsLo;
    ListEntry LG_AWordsLo;
    ListEntry LG_NPintroducersLo;
    ListEntry LG_AdjectiveIntroducersLo;
    ListEntry LG_AndWordsLo;
    ListEntry LG_OfWordsLo;
    void (*LG_RootFormLo)(int32_t languageCode, const LG_ShortString* word, int32_t mode, LG_ShortString* root);
    bool (*LG_PotentialAbreviationLo)(int32_t languageCode, const LG_ShortString* word);
    bool (*LG_ProbableAdjectiveLo)(int32_t languageCode, const LG_ShortString* word);
    bool (*LG_IsNoiseWordLo)(int32_t noiseMode, int32_t languageCode, const LG_ShortString* word);

    std::string List(ListEntry entry, int32_t languageCode) const;
    void RootForm(int32_t languageCode, std::string_view word, std::string& root) const;
    bool PotentialAbbreviation(int32_t languageCode, std::string_view word) const;
    bool ProbableAdjective(int32_t languageCode, std::string_view word) const;
    bool IsNoiseWord(int32_t noiseMode, int32_t languageCode, std::string_view word) const;
};

// A short string holding `text`, cut at 255 characters.
LG_ShortString ToShortString(std::string_view text);
inline std::string_view ShortStringText(const LG_ShortString& s) { return {s.text, s.length}; }

}  // namespace DocExam
